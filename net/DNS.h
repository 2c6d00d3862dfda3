#pragma once
// Name resolution helpers and the process-wide resolution cache.
#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <variant>

class DNSLookup;

namespace DNS {

// A cache entry: the last good dotted IPv4 address of a host, or the lookup
// in flight for it (which later sockets for the host join).
using CacheEntry = std::variant<QString, std::shared_ptr<DNSLookup>>;

// The cache, keyed by host name ignoring case. Entries never expire by
// time; they change only through setCached and removeCached. Main thread
// only.
inline std::optional<QHash<QString, CacheEntry>> DNScache;

// The form of a host name that the module's tables are keyed by: names
// compare without regard to letter case.
[[nodiscard]] QString NameKey(const QString& host);

// Creates the empty cache the first time; later calls do nothing.
void init();
// The entry for the host, none when it has none.
[[nodiscard]] std::optional<CacheEntry> getCached(const QString& host);
// Stores the entry under the host, replacing any earlier one.
void setCached(const QString& host, CacheEntry value);
// Removes the host's entry when there is one.
void removeCached(const QString& host);

// True when the whole text is four runs of decimal digits joined by points
// ("10.0.0.1", also "999.1.1.1": no range check). Names, IPv6 texts and
// anything before or after the four runs give false.
[[nodiscard]] bool isIpAddress(const QString& text);

// True when the text is one or more ASCII letters, digits, underscores,
// points or hyphens and nothing else.
[[nodiscard]] bool isHostOrIP(const QString& text);

}  // namespace DNS
