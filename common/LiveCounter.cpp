#include "common/LiveCounter.h"

#include "common/TypeName.h"

#include <cstdlib>
#include <memory>
#include <mutex>

namespace LiveObjects {
namespace {

struct Entry {
  QString name;
  const std::atomic<qint64>* live;
  LiveKind kind;
};

struct Registry {
  std::mutex lock;
  std::vector<Entry> entries;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

void Enrol(const std::type_info& type, const std::atomic<qint64>* live, LiveKind kind) {
  QString name = TypeName(type);
  auto& r = registry();
  const std::lock_guard guard(r.lock);
  r.entries.push_back({std::move(name), live, kind});
}

std::vector<ClassCount> Classes() {
  auto& r = registry();
  const std::lock_guard guard(r.lock);
  std::vector<ClassCount> out;
  out.reserve(r.entries.size());
  for (const Entry& e : r.entries) out.push_back({e.name, e.kind, e.live->load(std::memory_order_relaxed)});
  return out;
}

qint64 Live(QStringView className) {
  auto& r = registry();
  const std::lock_guard guard(r.lock);
  for (const Entry& e : r.entries)
    if (e.name == className) return e.live->load(std::memory_order_relaxed);
  return 0;
}

qint64 Total() {
  auto& r = registry();
  const std::lock_guard guard(r.lock);
  qint64 sum = 0;
  for (const Entry& e : r.entries) sum += e.live->load(std::memory_order_relaxed);
  return sum;
}

qint64 Total(LiveKind kind) {
  auto& r = registry();
  const std::lock_guard guard(r.lock);
  qint64 sum = 0;
  for (const Entry& e : r.entries)
    if (e.kind == kind) sum += e.live->load(std::memory_order_relaxed);
  return sum;
}

}  // namespace LiveObjects
