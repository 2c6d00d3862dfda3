#include "props/codec/NewPropBag.h"

namespace PropM {
namespace {

NewPropBag& bag() {
  static NewPropBag b;
  return b;
}

}  // namespace

void SetNewPropBag(NewPropBag b) { bag() = std::move(b); }

const NewPropBag& CurrentNewPropBag() { return bag(); }

}  // namespace PropM
