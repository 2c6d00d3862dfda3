// Text filters and regular-expression helpers of the StringUtils module.
#include "common/StringUtils.h"

#include "common/FileNamePolicy.h"
#include "common/RuntimeException.h"

#include <QRegularExpression>
#include <QRegularExpressionMatch>

namespace StringUtils {

namespace {

// The engine's default options here: case-insensitive, greedy. A bad
// pattern is the caller's error and is raised as such.
QRegularExpression compile(const QString& pattern,
                           QRegularExpression::PatternOptions options = QRegularExpression::CaseInsensitiveOption) {
  QRegularExpression re(pattern, options);
  if (!re.isValid()) {
    throw RegExSearchPatternException(QStringLiteral("%1 at offset %2 in pattern \"%3\"")
                                          .arg(re.errorString())
                                          .arg(re.patternErrorOffset())
                                          .arg(pattern));
  }
  return re;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Each %XX with two hexadecimal digits becomes the byte XX; anything else,
// a lone "%" included, passes as it is.
QByteArray percentDecode(const QByteArray& in) {
  QByteArray out;
  out.reserve(in.size());
  for (qsizetype i = 0; i < in.size(); ++i) {
    if (in[i] == '%' && i + 2 < in.size()) {
      const int hi = hexValue(in[i + 1]);
      const int lo = hexValue(in[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.append(char(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    out.append(in[i]);
  }
  return out;
}

// Blank and invisible characters: a name made only of these shows nothing.
bool isInvisible(char32_t c) {
  return c == 0x0020 || c == 0x00A0 || c == 0x00AD || c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 ||
         c == 0x17B5 || c == 0x180E || (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
         (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF ||
         c == 0xFFA0;
}

}  // namespace

void LoadAccentFilters() {
  // Pairs of (replacement, characters it replaces). Some symbols fold too:
  // "@" to a, "$" and "§" to S, "€" to E, "£" to L; "ß" becomes B.
  AccentFilters = QStringList{
      QStringLiteral("1"),  QStringLiteral("\u00B9"),
      QStringLiteral("2"),  QStringLiteral("\u00B2"),
      QStringLiteral("3"),  QStringLiteral("\u00B3"),
      QStringLiteral("a"),  QStringLiteral("\u00AA\u00E0\u00E1\u00E2\u00E3\u00E4\u00E5@"),
      QStringLiteral("A"),  QStringLiteral("\u00C1\u00C2\u00C3\u00C4\u00C5\u00C0"),
      QStringLiteral("B"),  QStringLiteral("\u00DF"),
      QStringLiteral("c"),  QStringLiteral("\u00E7\u00A9\u00A2"),
      QStringLiteral("C"),  QStringLiteral("\u00C7"),
      QStringLiteral("d"),  QStringLiteral("\u00F0"),
      QStringLiteral("D"),  QStringLiteral("\u00D0"),
      QStringLiteral("e"),  QStringLiteral("\u00E8\u00E9\u00EA\u00EB"),
      QStringLiteral("E"),  QStringLiteral("\u00C8\u00C9\u00CA\u00CB\u20AC"),
      QStringLiteral("f"),  QStringLiteral("\u0192"),
      QStringLiteral("i"),  QStringLiteral("\u00EC\u00ED\u00EE\u00EF\u00A1"),
      QStringLiteral("I"),  QStringLiteral("\u00CC\u00CD\u00CE\u00CF"),
      QStringLiteral("L"),  QStringLiteral("\u00A3"),
      QStringLiteral("n"),  QStringLiteral("\u00F1"),
      QStringLiteral("N"),  QStringLiteral("\u00D1"),
      QStringLiteral("o"),  QStringLiteral("\u00B0\u00BA\u00A4\u00F2\u00F3\u00F4\u00F5\u00F6\u00F8"),
      QStringLiteral("O"),  QStringLiteral("\u00D8\u00D2\u00D3\u00D4\u00D5\u00D6"),
      QStringLiteral("p"),  QStringLiteral("\u00FE\u00DE"),
      QStringLiteral("P"),  QStringLiteral("\u00B6"),
      QStringLiteral("r"),  QStringLiteral("\u00AE"),
      QStringLiteral("s"),  QStringLiteral("\u0161"),
      QStringLiteral("S"),  QStringLiteral("\u0160$\u00A7"),
      QStringLiteral("t"),  QStringLiteral("\u2020"),
      QStringLiteral("u"),  QStringLiteral("\u00F9\u00FA\u00FB\u00FC\u00B5"),
      QStringLiteral("U"),  QStringLiteral("\u00D9\u00DA\u00DB\u00DC"),
      QStringLiteral("y"),  QStringLiteral("\u00FD\u00FF"),
      QStringLiteral("Y"),  QStringLiteral("\u00A5\u0178\u00DD"),
      QStringLiteral("x"),  QStringLiteral("\u00D7"),
      QStringLiteral("z"),  QStringLiteral("\u017E"),
      QStringLiteral("Z"),  QStringLiteral("\u017D"),
      QStringLiteral("ae"), QStringLiteral("\u00E6"),
      QStringLiteral("AE"), QStringLiteral("\u00C6"),
      QStringLiteral("oe"), QStringLiteral("\u0153"),
      QStringLiteral("OE"), QStringLiteral("\u0152"),
      QStringLiteral("tm"), QStringLiteral("\u2122"),
  };
}

QString FilterAccents(const QString& text) {
  if (AccentFilters.isEmpty()) LoadAccentFilters();
  // Folding is per character and no replacement contains a character of any
  // pair, so one pass that looks each character up gives the same text as
  // replacing pair by pair, without compiling 38 expressions per call. The
  // pairs are searched from the last, the order a pair-by-pair pass applies
  // them in. All characters of the table are in the Basic Multilingual
  // Plane, so a surrogate never matches.
  const qsizetype pairs = AccentFilters.size() / 2;
  QString out;
  out.reserve(text.size());
  for (const QChar ch : text) {
    bool replaced = false;
    for (qsizetype k = pairs - 1; k >= 0; --k) {
      if (AccentFilters.at(2 * k + 1).contains(ch, Qt::CaseSensitive)) {
        out += AccentFilters.at(2 * k);
        replaced = true;
        break;
      }
    }
    if (!replaced) out += ch;
  }
  return out;
}

const QStringList& FileNameFilterCharacters() {
  static const QStringList kCharacters{QStringLiteral("?"),  QStringLiteral("\""), QStringLiteral("/"),
                                       QStringLiteral("\\"), QStringLiteral("<"),  QStringLiteral(">"),
                                       QStringLiteral("*"),  QStringLiteral("|"),  QStringLiteral(":")};
  return kCharacters;
}

QString stringfilter(const QString& text, const QStringList& characters, const QString& prefix) {
  QString out = text;
  for (const QString& c : characters) {
    if (c.isEmpty()) continue;
    out.replace(c, prefix + QString::fromLatin1(c.toUtf8().toHex().toUpper()), Qt::CaseSensitive);
  }
  return out;
}

QString filterMediaName(const QString& text) {
  QString name = text;
  while (!name.isEmpty() && name.back().isSpace()) name.chop(1);
  name = stringfilter(name, FileNameFilterCharacters(), QString());
  name.remove(u'.');
  return name;
}

bool isHTTPurl(const QString& text) {
  static const QRegularExpression kHttp = compile(QStringLiteral("^http(s)?://"));
  return kHttp.match(text).hasMatch();
}

std::optional<QStringList> RegExExtract(const QString& text, const QString& pattern) {
  const QRegularExpression re = compile(pattern);
  const QRegularExpressionMatch m = re.match(text);
  if (!m.hasMatch()) return std::nullopt;
  QStringList parts;
  const int count = re.captureCount() + 1;
  parts.reserve(count);
  for (int i = 0; i < count; ++i) parts.append(m.captured(i));
  return parts;
}

QString RegExReplace(const QString& text, const QString& pattern, bool all) {
  const QRegularExpression re = compile(pattern);
  QString out = text;
  if (all) {
    out.replace(re, QString());
  } else {
    const QRegularExpressionMatch m = re.match(text);
    if (m.hasMatch()) out.remove(m.capturedStart(), m.capturedLength());
  }
  return out;
}

QString RegExSearch(const QString& text, const QString& pattern, std::int64_t n) {
  const QRegularExpression re = compile(pattern);
  const QRegularExpressionMatch m = re.match(text);
  if (!m.hasMatch() || n < 0 || n > re.captureCount()) return {};
  return m.captured(int(n));
}

QString urlfilename(const QString& url) {
  // The greedy ".*" ends the match at the last slash or backslash that is
  // followed by at least one character of a name.
  static const QRegularExpression kLastSegment = compile(QStringLiteral(R"(.*[/\\]([^/?#\s]+))"));
  const QRegularExpressionMatch m = kLastSegment.match(url);
  const QString name = m.hasMatch() ? QString::fromUtf8(percentDecode(m.captured(1).toUtf8())) : url;
  // Decoding comes after the split, so "%2F", "%5C", "%2E%2E" and "%00" can
  // turn into separators, ".." or NUL; such a name must never reach a path.
  return FileNamePolicy::isSafeComponent(name) ? name : QString();
}

QString CleanUserName(const QString& name) {
  QString cleaned;
  cleaned.reserve(name.size());
  for (const QChar ch : name) {
    if (ch.unicode() >= 32 && ch.unicode() != 127) cleaned += ch;
  }
  const qsizetype len = cleaned.size();
  for (qsizetype i = 0; i < len;) {
    char32_t c = cleaned.at(i).unicode();
    qsizetype units = 1;
    if (QChar::isHighSurrogate(c) && i + 1 < len && cleaned.at(i + 1).isLowSurrogate()) {
      c = QChar::surrogateToUcs4(cleaned.at(i), cleaned.at(i + 1));
      units = 2;
    }
    // One visible character is enough; the invisible ones around it stay.
    if (!isInvisible(c)) return cleaned;
    i += units;
  }
  return {};
}

QString SanitizeChatLine(const QString& text, bool keepBreaks) {
  const QChar mark = keepBreaks ? QChar(ChatBreak) : QChar(u' ');
  QString out = text;
  out.replace(QStringLiteral("\r\n"), QString(mark));
  out.replace(u'\r', mark);
  out.replace(u'\n', mark);
  out.remove(QChar(127));
  return out;
}

QString ChatBreakToLF(const QString& text) {
  QString out = text;
  out.replace(QChar(ChatBreak), u'\n');
  return out;
}

QString ChatBreakToSpace(const QString& text) {
  QString out = text;
  out.replace(QChar(ChatBreak), u' ');
  return out;
}

}  // namespace StringUtils
