#include "script/IptObject.h"

#include <vector>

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
