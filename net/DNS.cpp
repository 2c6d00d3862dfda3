#include "net/DNS.h"

#include "net/DNSLookup.h"

namespace DNS {

// Host names are ASCII here (isHostOrIP), so lower case is their folding.
QString NameKey(const QString& host) { return host.toLower(); }

void init() {
  if (!DNScache) DNScache.emplace();
}

std::optional<CacheEntry> getCached(const QString& host) {
  if (!DNScache) return std::nullopt;
  const auto it = DNScache->constFind(NameKey(host));
  if (it == DNScache->constEnd()) return std::nullopt;
  return *it;
}

void setCached(const QString& host, CacheEntry value) {
  init();
  // The old entry may be the last reference to a lookup whose completion is
  // running; that completion holds itself, so replacing it here is safe.
  DNScache->insert(NameKey(host), std::move(value));
}

void removeCached(const QString& host) {
  if (DNScache) DNScache->remove(NameKey(host));
}

bool isIpAddress(const QString& text) {
  // Scanned by hand: a regular expression's "$" would also accept a trailing
  // line break, and "\d" other scripts' digits.
  int runs = 0;
  qsizetype runLength = 0;
  for (const QChar c : text) {
    if (c >= u'0' && c <= u'9') {
      ++runLength;
    } else if (c == u'.' && runLength > 0 && runs < 3) {
      ++runs;
      runLength = 0;
    } else {
      return false;
    }
  }
  return runs == 3 && runLength > 0;
}

bool isHostOrIP(const QString& text) {
  if (text.isEmpty()) return false;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_' ||
                    u == u'.' || u == u'-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace DNS
