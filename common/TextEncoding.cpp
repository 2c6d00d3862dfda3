#include "common/TextEncoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// ICU would accept many more names, among them encodings that turn ASCII
// into something else (UTF-7, UTF-16, EBCDIC); a server must not be able to
// switch a connection to one of those.
constexpr const char* kOffered[] = {
    "UTF-8",        "US-ASCII",     "windows-1250", "windows-1251", "windows-1252", "windows-1253", "windows-1254",
    "windows-1255", "windows-1256", "windows-1257", "windows-1258", "ISO-8859-1",   "ISO-8859-2",   "ISO-8859-3",
    "ISO-8859-4",   "ISO-8859-5",   "ISO-8859-6",   "ISO-8859-7",   "ISO-8859-8",   "ISO-8859-9",   "ISO-8859-10",
    "ISO-8859-11",  "ISO-8859-13",  "ISO-8859-14",  "ISO-8859-15",  "ISO-8859-16",  "KOI8-R",       "KOI8-U",
    "macintosh",    "IBM437",       "IBM850",       "IBM866",       "TIS-620",      "windows-874",  "Shift_JIS",
    "EUC-JP",       "EUC-KR",       "GBK",          "GB18030",      "Big5"};

constexpr auto kFlags = QStringConverter::Flag::Stateless;

}  // namespace

TextEncoding TextEncoding::UTF8() { return TextEncoding(QStringLiteral("UTF-8")); }
TextEncoding TextEncoding::Windows1252() { return TextEncoding(QStringLiteral("windows-1252")); }

std::optional<TextEncoding> TextEncoding::FromName(QStringView name) {
  for (const char* offered : kOffered) {
    const QString candidate = QString::fromLatin1(offered);
    if (candidate.compare(name, Qt::CaseInsensitive) != 0) continue;
    if (!QStringEncoder(offered, kFlags).isValid()) return std::nullopt;
    return TextEncoding(candidate);
  }
  return std::nullopt;
}

bool TextEncoding::isUTF8() const noexcept { return mName == QLatin1String("UTF-8"); }

QByteArray TextEncoding::encode(QStringView text, bool* lost) const {
  // A fresh converter per call: ICU-backed converters keep their error flag.
  QStringEncoder encoder(mName.toLatin1().constData(), kFlags);
  QByteArray out = encoder.encode(text);
  if (lost) *lost = encoder.hasError();
  return out;
}

QString TextEncoding::decode(QByteArrayView bytes) const {
  QStringDecoder decoder(mName.toLatin1().constData(), kFlags);
  return decoder.decode(bytes);
}
