#include "props/codec/NewPropBag.h"

#include "props/PropM.h"
#include "props/bag/PropBagHost.h"

namespace PropM {
namespace {

// The bag store on disk, until something else is installed.
NewPropBag realBag() {
  NewPropBag b;
  b.createpropid = [](std::uint32_t checksum) { return std::int32_t(createpropid(checksum)); };
  b.PropBagWrite = [](const QByteArray& record, std::int32_t id, std::uint32_t checksum, std::int64_t flushMs) {
    return PropBagWrite(record, id, checksum, flushMs);
  };
  b.PropBagSaveAfterEdit = [](std::int32_t id, std::uint32_t checksum) { PropBagSaveAfterEdit(id, checksum); };
  b.updatepropwindow = [] { updatepropwindow(); };
  return b;
}

NewPropBag& bag() {
  static NewPropBag b = realBag();
  return b;
}

}  // namespace

void SetNewPropBag(NewPropBag b) { bag() = std::move(b); }

void UseBagStoreForNewProps() { bag() = realBag(); }

const NewPropBag& CurrentNewPropBag() { return bag(); }

}  // namespace PropM
