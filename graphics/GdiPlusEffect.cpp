#include "graphics/GdiPlusEffect.h"

#include "platform/gdiplus/GdiPlusFlat.h"

#include <QByteArray>

#include <bit>

using namespace GdiPlusFlat;

GdiPlus::CLSID GdiPlusEffect::makeClassId(std::uint32_t data1, std::uint16_t data2, std::uint16_t data3,
                                          const char* data4Hex) {
  GdiPlus::CLSID id;
  id.Data1 = data1;
  id.Data2 = data2;
  id.Data3 = data3;
  id.setData4(QByteArray::fromHex(data4Hex));
  return id;
}

GdiPlusEffect::GdiPlusEffect(const GdiPlus::CLSID& id) {
  if (!IsGdiPlusSupported()) {
    mLastResult = kUnsupported;
    return;
  }
  Native effect = nullptr;
  // GDI+ takes the identifier by value.
  mLastResult = Flat(GdipCreateEffect, std::bit_cast<GUID>(id), &effect);
  mHandle = handleOf(effect);
}

GdiPlusEffect::~GdiPlusEffect() { deleteNative(GdipDeleteEffect, mHandle); }

GdiPlus::Status GdiPlusEffect::setParameters(const void* record, std::uint32_t size) {
  if (mHandle == 0) return kInvalidParameter;
  return Flat(GdipSetEffectParameters, native(mHandle), record, size);
}

std::int64_t GdiPlusEffect::GetParameterSize() {
  std::int64_t size = 0;
  mLastResult = Flat(GdipGetParameterSize, native(mHandle), &size);
  return size;
}

std::int64_t GdiPlusEffect::GetAuxDataSize() {
  std::int64_t size = 0;
  mLastResult = Flat(GdipGetAuxDataSize, native(mHandle), &size);
  return size;
}

QByteArray GdiPlusEffect::GetAuxData() {
  const std::int64_t size = GetAuxDataSize();
  if (mLastResult != kOk || size <= 0) return {};
  QByteArray block(static_cast<qsizetype>(size), '\0');
  (void)Flat(GdipGetAuxData, native(mHandle), static_cast<void*>(block.data()));
  return block;
}
