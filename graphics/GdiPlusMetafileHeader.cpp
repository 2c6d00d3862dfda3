#include "graphics/GdiPlusMetafileHeader.h"

#include "graphics/GdiPlusRect.h"

#include <cstring>

namespace {
constexpr std::size_t kEmbedded = 40;
constexpr int kTypeWmf = 1;
constexpr int kTypeWmfPlaceable = 2;
constexpr int kTypeEmf = 3;
constexpr int kTypeEmfPlusOnly = 4;
constexpr int kTypeEmfPlusDual = 5;
constexpr std::uint32_t kDisplayFlag = 1;
}  // namespace

std::uint32_t GdiPlusMetafileHeader::readU32(std::size_t offset) const noexcept {
  std::uint32_t value = 0;
  std::memcpy(&value, mBacking + offset, 4);
  return value;
}
std::int32_t GdiPlusMetafileHeader::readI32(std::size_t offset) const noexcept {
  return static_cast<std::int32_t>(readU32(offset));
}
float GdiPlusMetafileHeader::readFloat(std::size_t offset) const noexcept {
  float value = 0;
  std::memcpy(&value, mBacking + offset, 4);
  return value;
}
void GdiPlusMetafileHeader::writeU32(std::size_t offset, std::uint32_t value) noexcept {
  std::memcpy(mBacking + offset, &value, 4);
}
void GdiPlusMetafileHeader::writeFloat(std::size_t offset, float value) noexcept {
  std::memcpy(mBacking + offset, &value, 4);
}

GdiPlus::MetaFileType GdiPlusMetafileHeader::Type() const noexcept {
  return static_cast<GdiPlus::MetaFileType>(readI32(0));
}
void GdiPlusMetafileHeader::setType(GdiPlus::MetaFileType value) noexcept {
  writeU32(0, static_cast<std::uint32_t>(value));
}

void GdiPlusMetafileHeader::EmfHeader(const Metafile::ENHMETAHEADER3& value) noexcept {
  std::memcpy(mBacking + kEmbedded, &value, sizeof value);
}
void GdiPlusMetafileHeader::EmfHeader(Metafile::ENHMETAHEADER3* destination) const noexcept {
  if (destination) std::memcpy(destination, mBacking + kEmbedded, sizeof *destination);
}
void GdiPlusMetafileHeader::WmfHeader(const Metafile::METAHEADER& value) noexcept {
  std::memcpy(mBacking + kEmbedded, &value, sizeof value);
}
void GdiPlusMetafileHeader::WmfHeader(Metafile::METAHEADER* destination) const noexcept {
  if (destination) std::memcpy(destination, mBacking + kEmbedded, sizeof *destination);
}

bool GdiPlusMetafileHeader::GetEmfHeader(Metafile::ENHMETAHEADER3& destination) const noexcept {
  if (!IsEmfOrEmfPlus()) return false;
  EmfHeader(&destination);
  return true;
}
bool GdiPlusMetafileHeader::GetWmfHeader(Metafile::METAHEADER& destination) const noexcept {
  if (!IsWmf()) return false;
  WmfHeader(&destination);
  return true;
}

void GdiPlusMetafileHeader::GetBounds(GdiPlusRect* rect) const {
  if (!rect) return;
  rect->setX(X());
  rect->setY(Y());
  rect->setWidth(Width());
  rect->setHeight(Height());
}

bool GdiPlusMetafileHeader::IsWmf() const noexcept {
  const int type = readI32(0);
  return type == kTypeWmf || type == kTypeWmfPlaceable;
}
bool GdiPlusMetafileHeader::IsWmfPlaceable() const noexcept { return readI32(0) == kTypeWmfPlaceable; }
bool GdiPlusMetafileHeader::IsEmf() const noexcept { return readI32(0) == kTypeEmf; }
bool GdiPlusMetafileHeader::IsEmfOrEmfPlus() const noexcept { return readI32(0) >= kTypeEmf; }
bool GdiPlusMetafileHeader::IsEmfPlus() const noexcept { return readI32(0) >= kTypeEmfPlusOnly; }
bool GdiPlusMetafileHeader::IsEmfPlusOnly() const noexcept { return readI32(0) == kTypeEmfPlusOnly; }
bool GdiPlusMetafileHeader::IsEmfPlusDual() const noexcept { return readI32(0) == kTypeEmfPlusDual; }
bool GdiPlusMetafileHeader::IsDisplay() const noexcept { return IsEmfPlus() && (EmfPlusFlags() & kDisplayFlag) != 0; }

void GdiPlusMetafileHeader::Operator_Convert(const QByteArray& block) noexcept {
  if (block.size() != static_cast<qsizetype>(kSize)) return;
  std::memcpy(mBacking, block.constData(), kSize);
}
