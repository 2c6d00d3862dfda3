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

void IptObject::destroy(const IptObject* object) {
  // Objects whose count reaches zero while another one is being deleted wait
  // here; the outermost call deletes them in a loop.
  static bool draining = false;
  static std::vector<const IptObject*> pending;
  if (draining) {
    pending.push_back(object);
    return;
  }
  draining = true;
  delete object;
  while (!pending.empty()) {
    const IptObject* next = pending.back();
    pending.pop_back();
    delete next;
  }
  draining = false;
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
