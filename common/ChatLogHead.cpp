#include "common/ChatLogHead.h"

#include "common/FastBuffer.h"
#include "common/Pref.h"

namespace Globals {

namespace {

// The colours of the classes .c1 to .c16 that the chat-log lines use for
// user colours 1 to 16.
constexpr const char* kColourClasses[16] = {
    "#9F4F4F", "#9F6D46", "#9F8C4F", "#959F4F", "#769F4F", "#589F4F", "#4F9F64", "#4F9F82",
    "#4F9E9F", "#4F809F", "#4F629F", "#5A4F9F", "#794F9F", "#974F9F", "#9F4F8A", "#9F4F6B",
};

// The font name goes into the style sheet unquoted; these characters could
// end the value, the rule or the style element.
QString cssSafeFontName(const QString& name) {
  QString out;
  out.reserve(name.size());
  for (const QChar c : name)
    if (!QStringView(u";{}<>\"'\\").contains(c)) out.append(c);
  return out;
}

}  // namespace

QString LogToFileCSS(const QString& serverName, const QString& date) {
  FastBuffer head(1024);
  const auto line = [&head](const QByteArray& text) {
    head.AppendString(text);
    head.AppendString(QByteArrayLiteral("\r\n"));
  };
  line("<!DOCTYPE html>");
  line("<html>");
  line("<head>");
  line(R"(<meta http-equiv="Content-Type" content="text/html; charset=utf-8">)");
  line("<title>" + serverName.toHtmlEscaped().toUtf8() + " - " + date.toHtmlEscaped().toUtf8() + "</title>");
  line("<style>");
  line("body {font-family: " + cssSafeFontName(Pref::logfontmenu).toUtf8() + ";");
  line("font-size: 9pt;}");
  line("h1 {font-size: 10pt;");
  line("font: bold;");
  line("display: inline;}");
  line("h2 {font-size: 10pt;");
  line("font: bold;");
  line("display: inline;");
  line("font-style: italic;}");
  line(".t1 {font-style: italic;");
  line("color: #009600;}");
  line(".t2 {color: #A0A0A0;}");
  for (int i = 0; i < 16; ++i) line(".c" + QByteArray::number(i + 1) + " {color: " + kColourClasses[i] + ";}");
  line("[data-theme=dark] body{background:#1e1e1e;color:#e0e0e0;}");
  line("[data-theme=dark] .t1{color:#7fc97f;}");
  line("[data-theme=dark] .t2{color:#888;}");
  line("</style>");
  line("</head>");
  line("<body>");
  return QString::fromUtf8(head.StringValue());
}

}  // namespace Globals
