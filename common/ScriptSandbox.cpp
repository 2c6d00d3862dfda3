#include "common/ScriptSandbox.h"

#include <QByteArray>
#include <QStringList>

#include <arpa/inet.h>

#include <array>
#include <cstdint>

namespace Globals {
namespace {

constexpr qsizetype kMaxNameBytes = 128;

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A component's stem (the text before its first ".") names a device.
bool isDeviceName(const QString& component) {
  const QString stem = component.section(u'.', 0, 0).toUpper();
  if (stem == u"CON" || stem == u"PRN" || stem == u"AUX" || stem == u"NUL") return true;
  return stem.size() == 4 && (stem.startsWith(u"COM") || stem.startsWith(u"LPT")) && stem[3] >= u'1' && stem[3] <= u'9';
}

// Steps that cut the host out of a URL: no scheme, no path, no port; an IPv6
// literal loses its brackets. Lower case, trimmed. `bracketed` tells whether
// the host was written as [literal].
QString hostOf(const QString& url, bool* bracketed) {
  QString rest = url;
  const qsizetype scheme = rest.indexOf(u"://");
  if (scheme >= 0) rest = rest.mid(scheme + 3);
  const qsizetype slash = rest.indexOf(u'/');
  if (slash >= 0) rest.truncate(slash);
  *bracketed = rest.startsWith(u'[');
  if (*bracketed) {
    const qsizetype close = rest.indexOf(u']', 1);
    // Without its closing bracket the literal names no host at all.
    rest = close < 0 ? QString() : rest.mid(1, close - 1);
  } else {
    const qsizetype colon = rest.indexOf(u':');
    if (colon >= 0) rest.truncate(colon);
  }
  return rest.toLower().trimmed();
}

// A decimal part of a dotted quad; leading zeros do not count, and any value
// above 255 matches no block, so long parts read as 256.
int quadPart(const QString& part) {
  int value = 0;
  for (const QChar c : part) {
    value = value * 10 + (c.unicode() - u'0');
    if (value > 255) return 256;
  }
  return value;
}

// The refused IPv4 blocks; only the first two parts take part.
bool isRefusedQuad(int a, int b) {
  return a == 0 || a == 10 || a == 127 || (a == 100 && b >= 64 && b <= 127) || (a == 169 && b == 254) ||
         (a == 172 && b >= 16 && b <= 31) || (a == 192 && b == 168);
}

// A dotted quad of decimal digits in a refused block. Any other form is no
// quad and is not refused here.
bool isRefusedDottedQuad(const QString& host) {
  const QStringList parts = host.split(u'.');
  if (parts.size() != 4) return false;
  for (const QString& part : parts) {
    if (part.isEmpty()) return false;
    for (const QChar c : part) {
      if (!isAsciiDigit(c)) return false;
    }
  }
  return isRefusedQuad(quadPart(parts[0]), quadPart(parts[1]));
}

// Refusal of an IPv6 literal. Returns false with `isAddress` false when the
// text is no IPv6 address.
bool refusedAsIPv6(const QString& literal, bool* isAddress) {
  // A zone ("%eth0") says which link, not which address.
  const QByteArray text = literal.section(u'%', 0, 0).toLatin1();
  std::array<std::uint8_t, 16> a{};
  *isAddress = !literal.isEmpty() && inet_pton(AF_INET6, text.constData(), a.data()) == 1;
  if (!*isAddress) return false;

  bool zeroHead = true;  // the first 15 bytes are zero
  for (int i = 0; i < 15; ++i) zeroHead = zeroHead && a[i] == 0;
  if (zeroHead && (a[15] == 0 || a[15] == 1)) return true;  // :: and ::1
  if (a[0] == 0xFE && (a[1] & 0xC0) == 0x80) return true;   // fe80::/10
  if ((a[0] & 0xFE) == 0xFC) return true;                   // fc00::/7
  bool mapped = a[10] == 0xFF && a[11] == 0xFF;             // ::ffff:a.b.c.d
  for (int i = 0; i < 10; ++i) mapped = mapped && a[i] == 0;
  return mapped && isRefusedQuad(a[12], a[13]);
}

}  // namespace

bool ValidateScriptFilename(const QString& name) {
  if (name.isEmpty()) return false;
  // Every UTF-16 unit is at least one UTF-8 byte: a longer name cannot pass,
  // and no more than the limit is ever converted and scanned.
  if (name.size() > kMaxNameBytes) return false;
  const QByteArray bytes = name.toUtf8();
  if (bytes.size() > kMaxNameBytes) return false;
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) < 32) return false;
  }
  if (name.contains(u':')) return false;
  const QChar first = name.front();
  if (first == u'/' || first == u'\\' || first == u'.') return false;

  QString path = name;
  path.replace(u'\\', u'/');
  for (const QString& component : path.split(u'/')) {
    if (component.isEmpty() || component == u".." || component.startsWith(u'.')) return false;
    if (isDeviceName(component)) return false;
  }
  return true;
}

bool IsAllowedScriptHost(const QString& url, const QString& trustedHost) {
  if (url.isEmpty()) return false;
  bool bracketed = false;
  const QString host = hostOf(url, &bracketed);
  if (host.isEmpty()) return false;

  const QString trusted = trustedHost.toLower().trimmed();
  if (!trusted.isEmpty() && trusted == host) return true;

  if (host == u"localhost" || host.endsWith(u".localhost")) return false;

  if (bracketed) {
    bool isAddress = false;
    const bool refused = refusedAsIPv6(host, &isAddress);
    if (isAddress) return !refused;
  }

  return !isRefusedDottedQuad(host);
}

}  // namespace Globals
