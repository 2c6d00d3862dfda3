#include "script/IptCollector.h"

#include "script/IptObject.h"

#include <algorithm>
#include <new>
#include <vector>

namespace IptCollector {
namespace {

// No collection falls due before this much is made (about 4 MiB).
constexpr std::int64_t kFloor = std::int64_t(1) << 16;

std::int64_t threshold = kFloor;
bool collecting = false;

// Counts down, for each container, the references that other containers
// hold to it.
class InnerReferences final : public IptReferenceVisitor {
 public:
  explicit InnerReferences(std::vector<std::int64_t>& refs) : mRefs(refs) {}
  void visit(const IptObject* object) override {
    if (object && object->isContainer()) --mRefs[object->containerSlot()];
  }

 private:
  std::vector<std::int64_t>& mRefs;
};

// Marks the containers a container refers to and queues them for a visit;
// counts what the reached containers hold.
class Reach final : public IptReferenceVisitor {
 public:
  Reach(std::vector<char>& reached, std::vector<std::uint32_t>& queue) : mReached(reached), mQueue(queue) {}
  void visit(const IptObject* object) override {
    if (!object) return;
    ++held;
    if (!object->isContainer()) return;
    const std::uint32_t slot = object->containerSlot();
    if (mReached[slot]) return;
    mReached[slot] = 1;
    mQueue.push_back(slot);
  }

  std::int64_t held = 0;

 private:
  std::vector<char>& mReached;
  std::vector<std::uint32_t>& mQueue;
};

// Frees the garbage; gives what the live containers hold (one for each
// container and each reference in one).
std::int64_t collectGarbage() {
  const std::size_t n = IptObject::containerCount();
  std::vector<std::int64_t> outside(n);
  for (std::size_t i = 0; i < n; ++i) outside[i] = IptObject::container(i)->refCount();
  InnerReferences inner(outside);
  for (std::size_t i = 0; i < n; ++i) IptObject::container(i)->visitReferences(inner);

  // Held from outside: more references than the containers account for. A
  // container with no reference at all is still being built.
  std::vector<char> reached(n);
  std::vector<std::uint32_t> queue;
  for (std::size_t i = 0; i < n; ++i) {
    if (outside[i] > 0 || IptObject::container(i)->refCount() == 0) {
      reached[i] = 1;
      queue.push_back(std::uint32_t(i));
    }
  }
  Reach reach(reached, queue);
  reach.held = std::int64_t(queue.size());
  while (!queue.empty()) {
    const std::uint32_t slot = queue.back();
    queue.pop_back();
    IptObject::container(slot)->visitReferences(reach);
  }

  // Held here while the group lets go of each other, then freed together
  // (which reorders the container list, so it is not read past this point).
  std::vector<IptRef<IptObject>> garbage;
  for (std::size_t i = 0; i < n; ++i) {
    if (!reached[i]) garbage.emplace_back(IptObject::container(i));
  }
  for (const auto& object : garbage) object->dropReferences();
  garbage.clear();
  return reach.held;
}

}  // namespace

void collect() {
  if (collecting) return;
  collecting = true;
  std::int64_t held = threshold;
  try {
    held = collectGarbage();
  } catch (const std::bad_alloc&) {
    // No room for the collector's own lists: the garbage waits for the next time.
  }
  collecting = false;
  IptObject::collected();
  threshold = std::max(kFloor, held);
}

void collectIfDue() {
  if (IptObject::madeSinceCollection() > threshold) collect();
}

void makingRoom(std::int64_t units) {
  if (IptObject::madeSinceCollection() + units > threshold) collect();
  IptObject::noteMade(units);
}

std::size_t liveContainers() { return IptObject::containerCount(); }

}  // namespace IptCollector
