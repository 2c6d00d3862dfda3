#include "common/VivivuUrl.h"

#include "common/StringUtils.h"

#include <limits>

namespace VivivuUrl {

qint64 numberAtStart(QStringView text) {
  qsizetype i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  constexpr qint64 kMax = std::numeric_limits<qint64>::max();
  qint64 value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    const int digit = text[i].unicode() - u'0';
    if (value > (kMax - digit) / 10) return negative ? std::numeric_limits<qint64>::min() : kMax;
    value = value * 10 + digit;
  }
  return negative ? -value : value;
}

}  // namespace VivivuUrl

namespace Globals {

namespace {
// The first `count` characters, counting a surrogate pair as one.
QString firstCodePoints(const QString& text, int count) {
  qsizetype end = 0;
  for (int n = 0; n < count && end < text.size(); ++n)
    end += (text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate()) ? 2 : 1;
  return text.left(end);
}
}  // namespace

bool parseVivivuUrl(const QString& address, QString& host, qint64& port, QString& room) {
  static const QString scheme = QStringLiteral("vivivu://");
  host = address;
  const qsizetype at = host.indexOf(scheme, 0, Qt::CaseInsensitive);
  if (at >= 0) host.remove(at, scheme.size());

  if (host.contains(u'/')) {
    room = firstCodePoints(StringUtils::hackoffdata1(host, u"/"), VivivuUrl::MaxRoomChars);
    host = StringUtils::hackoffdata(host, u"/");
  }
  bool namesPort = false;
  if (host.contains(u':')) {
    port = VivivuUrl::numberAtStart(StringUtils::hackoffdata1(host, u":").trimmed());
    namesPort = true;
  } else {
    port = VivivuUrl::DefaultPort;
  }
  host = StringUtils::hackoffdata(host, u":").trimmed();
  return namesPort;
}

}  // namespace Globals
