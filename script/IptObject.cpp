#include "script/IptObject.h"

#include <vector>

namespace {

// Every live container, its address stored inverted: the list must not keep
// a container alive in the eyes of a leak checker, which then still reports
// a cycle that nothing frees. Never destroyed: containers may still be freed
// while the program exits.
std::vector<std::uintptr_t>& registry() {
  static auto* all = new std::vector<std::uintptr_t>();
  return *all;
}

std::uintptr_t hidden(const IptObject* object) { return ~reinterpret_cast<std::uintptr_t>(object); }

}  // namespace

namespace {

std::vector<const IptObject*>& deferred() {
  static auto* waiting = new std::vector<const IptObject*>();
  return *waiting;
}

}  // namespace

void IptObject::defer(const IptObject* object) {
  deferred().push_back(object);
  sDeferred = true;
}

void IptObject::deleteDeferred() {
  auto& waiting = deferred();
  while (!waiting.empty()) {
    const IptObject* next = waiting.back();
    waiting.pop_back();
    delete next;
  }
  sDeferred = false;
}

std::size_t IptObject::containerCount() { return registry().size(); }

IptObject* IptObject::container(std::size_t slot) { return reinterpret_cast<IptObject*>(~registry()[slot]); }

void IptObject::trackAsContainer() {
  if (mSlot != kNoSlot) return;
  auto& all = registry();
  all.push_back(hidden(this));
  mSlot = std::uint32_t(all.size());
  noteMade(1);
}

void IptObject::forgetContainer() {
  if (mSlot == kNoSlot) return;
  // The last container takes the freed place.
  auto& all = registry();
  IptObject* last = container(all.size() - 1);
  all[containerSlot()] = hidden(last);
  last->mSlot = mSlot;
  all.pop_back();
  mSlot = kNoSlot;
}
