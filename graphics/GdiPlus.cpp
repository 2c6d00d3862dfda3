#include "graphics/GdiPlus.h"

#include "graphics/GdiPlusBase.h"
#include "platform/gdiplus/GdiPlusFlat.h"

#include <algorithm>
#include <cstring>

using namespace GdiPlusFlat;

namespace GdiPlus {

namespace {

template <typename T>
QByteArray bytesOf(const T& record) {
  return QByteArray(reinterpret_cast<const char*>(&record), sizeof(T));
}

template <typename T>
bool setBytes(T& record, const QByteArray& bytes) {
  if (bytes.size() != static_cast<qsizetype>(sizeof(T))) return false;
  std::memcpy(&record, bytes.constData(), sizeof(T));
  return true;
}

template <typename T>
void swapField(T& field) {
  auto* bytes = reinterpret_cast<unsigned char*>(&field);
  std::reverse(bytes, bytes + sizeof(T));
}

// GDI+'s start-up input record (64-bit layout, 24 bytes).
struct StartupInput {
  std::uint32_t GdiplusVersion = 1;
  std::uint32_t padding = 0;
  void* DebugEventCallback = nullptr;
  std::int32_t SuppressBackgroundThread = 0;
  std::int32_t SuppressExternalCodecs = 0;
};
static_assert(sizeof(StartupInput) == 24);

}  // namespace

void CLSID::setData4(const QByteArray& bytes) {
  std::memset(Data4, 0, sizeof Data4);
  std::memcpy(Data4, bytes.constData(), std::min<std::size_t>(sizeof Data4, bytes.size()));
}
void CLSID::EndianSwap() {
  swapField(Data1);
  swapField(Data2);
  swapField(Data3);
}
QByteArray CLSID::toBytes() const { return bytesOf(*this); }
bool CLSID::setFromBytes(const QByteArray& bytes) { return setBytes(*this, bytes); }

QByteArray BitmapData::toBytes() const { return bytesOf(*this); }
bool BitmapData::setFromBytes(const QByteArray& bytes) { return setBytes(*this, bytes); }

void BlurParams::EndianSwap() {
  swapField(radius);
  swapField(expandEdge);
}
QByteArray BlurParams::toBytes() const { return bytesOf(*this); }
bool BlurParams::setFromBytes(const QByteArray& bytes) { return setBytes(*this, bytes); }

void SharpenParams::EndianSwap() {
  swapField(radius);
  swapField(amount);
}
QByteArray SharpenParams::toBytes() const { return bytesOf(*this); }
bool SharpenParams::setFromBytes(const QByteArray& bytes) { return setBytes(*this, bytes); }

void HueSaturationLightnessParams::EndianSwap() {
  swapField(hueLevel);
  swapField(saturationLevel);
  swapField(lightnessLevel);
}
QByteArray HueSaturationLightnessParams::toBytes() const { return bytesOf(*this); }
bool HueSaturationLightnessParams::setFromBytes(const QByteArray& bytes) { return setBytes(*this, bytes); }

QByteArray ColorMap::toBytes() const { return bytesOf(*this); }
bool ColorMap::setFromBytes(const QByteArray& bytes) { return setBytes(*this, bytes); }

QByteArray ColorPalette::toBytes() const { return bytesOf(*this); }
bool ColorPalette::setFromBytes(const QByteArray& bytes) { return setBytes(*this, bytes); }

QByteArray EncoderParameter::toBytes() const { return bytesOf(*this); }
bool EncoderParameter::setFromBytes(const QByteArray& bytes) { return setBytes(*this, bytes); }

// Padding is written as zero so equal records give equal strings.
QByteArray PropertyItem::toBytes() const {
  QByteArray bytes(sizeof(PropertyItem), '\0');
  std::memcpy(bytes.data() + 0, &id, 4);
  std::memcpy(bytes.data() + 4, &length, 4);
  std::memcpy(bytes.data() + 8, &type, 2);
  std::memcpy(bytes.data() + 16, &value, 8);
  return bytes;
}
bool PropertyItem::setFromBytes(const QByteArray& bytes) { return setBytes(*this, bytes); }

bool Startup() {
  GdiPlusBase::MarkStartupCalled();
  if (!GdiPlusLibrary::Exports(GdiplusStartup.name)) return false;
  StartupInput input;
  const int status = GdiPlusLibrary::Bind(GdiplusStartup)(&Token, &input, nullptr);
  IsGdiPlus11 = GdiPlusLibrary::Exports(GdipCreateEffect.name);
  return status == 0;
}

}  // namespace GdiPlus
