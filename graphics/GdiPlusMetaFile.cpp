#include "graphics/GdiPlusMetaFile.h"

#include "common/RuntimeException.h"
#include "graphics/GdiPlusMetafileHeader.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusRectF.h"
#include "platform/gdiplus/GdiPlusFlat.h"

using namespace GdiPlusFlat;

namespace {
constexpr std::int32_t kMillimetre = 6;
std::int32_t i32(std::int64_t value) { return static_cast<std::int32_t>(value); }
void* address(std::uintptr_t handle) { return reinterpret_cast<void*>(handle); }
BOOL flag(bool value) { return value ? 1 : 0; }
// A frame rectangle's block: recording needs one.
template <typename R>
const void* frameOf(const R* frame) {
  if (!frame) throw NilObjectException(QStringLiteral("Nil object: frame rectangle"));
  return static_cast<const void*>(frame->Operator_Convert().data());
}
}  // namespace

template <typename F, typename... A>
void GdiPlusMetaFile::open(const Export<F>& function, A... args) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  Native metafile = nullptr;
  record(Flat(function, args..., &metafile));
  mHandle = handleOf(metafile);
}

GdiPlusMetaFile::GdiPlusMetaFile(std::uintptr_t hemf, bool deleteEmf) {
  open(GdipCreateMetafileFromEmf, address(hemf), flag(deleteEmf));
}

GdiPlusMetaFile::GdiPlusMetaFile(std::uintptr_t referenceHdc, const GdiPlusRect* frame, std::int64_t frameUnit,
                                 std::int64_t type, const QString& description) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  bind(GdipRecordMetafileI);
  const void* block = frameOf(frame);
  const std::u16string text = wide(description);
  open(GdipRecordMetafileI, address(referenceHdc), i32(type), block, i32(frameUnit), text.c_str());
}

GdiPlusMetaFile::GdiPlusMetaFile(std::uintptr_t referenceHdc, const GdiPlusRectF* frame, std::int64_t frameUnit,
                                 std::int64_t type, const QString& description) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  bind(GdipRecordMetafile);
  const void* block = frameOf(frame);
  const std::u16string text = wide(description);
  open(GdipRecordMetafile, address(referenceHdc), i32(type), block, i32(frameUnit), text.c_str());
}

GdiPlusMetaFile::GdiPlusMetaFile(std::uintptr_t referenceHdc, std::int64_t type, const QString& description) {
  const std::u16string text = wide(description);
  open(GdipRecordMetafile, address(referenceHdc), i32(type), static_cast<const void*>(nullptr), kMillimetre,
       text.c_str());
}

GdiPlusMetaFile::GdiPlusMetaFile(std::uintptr_t hwmf, const Metafile::WmfPlaceableFileHeader& placeable,
                                 bool deleteWmf) {
  open(GdipCreateMetafileFromWmf, address(hwmf), flag(deleteWmf), static_cast<const void*>(&placeable));
}

GdiPlusMetaFile::GdiPlusMetaFile(const QString& file) {
  const std::u16string name = wide(file);
  open(GdipCreateMetafileFromFile, name.c_str());
}

GdiPlusMetaFile::GdiPlusMetaFile(const QString& file, std::uintptr_t referenceHdc, const GdiPlusRect* frame,
                                 std::int64_t frameUnit, std::int64_t type, const QString& description) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  bind(GdipRecordMetafileFileNameI);
  const void* block = frameOf(frame);
  const std::u16string name = wide(file);
  const std::u16string text = wide(description);
  open(GdipRecordMetafileFileNameI, name.c_str(), address(referenceHdc), i32(type), block, i32(frameUnit),
       text.c_str());
}

GdiPlusMetaFile::GdiPlusMetaFile(const QString& file, std::uintptr_t referenceHdc, const GdiPlusRectF* frame,
                                 std::int64_t frameUnit, std::int64_t type, const QString& description) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  bind(GdipRecordMetafileFileName);
  const void* block = frameOf(frame);
  const std::u16string name = wide(file);
  const std::u16string text = wide(description);
  open(GdipRecordMetafileFileName, name.c_str(), address(referenceHdc), i32(type), block, i32(frameUnit), text.c_str());
}

GdiPlusMetaFile::GdiPlusMetaFile(const QString& file, std::uintptr_t referenceHdc, std::int64_t type,
                                 const QString& description) {
  const std::u16string name = wide(file);
  const std::u16string text = wide(description);
  open(GdipRecordMetafileFileName, name.c_str(), address(referenceHdc), i32(type), static_cast<const void*>(nullptr),
       kMillimetre, text.c_str());
}

GdiPlusMetaFile::GdiPlusMetaFile(const QString& file, const Metafile::WmfPlaceableFileHeader& placeable) {
  const std::u16string name = wide(file);
  open(GdipCreateMetafileFromWmfFile, name.c_str(), static_cast<const void*>(&placeable));
}

GdiPlus::Status GdiPlusMetaFile::GdipGetMetafileHeaderFromMetafile(GdiPlusMetafileHeader* header) {
  if (!header) return record(kInvalidParameter);
  return call(GdiPlusFlat::GdipGetMetafileHeaderFromMetafile, static_cast<void*>(header->Operator_Convert().data()));
}

std::int64_t GdiPlusMetaFile::GetDownLevelRasterizationLimit() {
  return readValue<std::uint32_t>(GdipGetMetafileDownLevelRasterizationLimit);
}

std::uintptr_t GdiPlusMetaFile::GetHENHMETAFILE() {
  return reinterpret_cast<std::uintptr_t>(readValue<void*>(GdipGetHemfFromMetafile));
}

GdiPlus::Status GdiPlusMetaFile::PlayRecord(GdiPlus::EmfPlusRecordType recordType, std::int64_t flags,
                                            std::int64_t dataSize, const QByteArray* data) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  const bool none = !data || data->isNull();
  // GDI+ reads as many bytes as the size says: never past the record's block.
  if (!none && (dataSize < 0 || dataSize > data->size())) return record(kInvalidParameter);
  return record(Flat(GdiPlusFlat::GdipPlayMetafileRecord, native(mHandle), static_cast<std::int32_t>(recordType),
                     static_cast<std::uint32_t>(flags), none ? 0u : static_cast<std::uint32_t>(dataSize),
                     none ? nullptr : static_cast<const void*>(data->constData())));
}

GdiPlus::Status GdiPlusMetaFile::SetDownLevelRasterizationLimit(std::int64_t dpi) {
  return call(GdipSetMetafileDownLevelRasterizationLimit, static_cast<std::uint32_t>(dpi));
}

namespace {
template <typename F, typename... A>
GdiPlus::Status readHeader(const GdiPlusLibrary::Export<F>& function, GdiPlusMetafileHeader* header, A... args) {
  if (!header) return GdiPlus::Status::InvalidParameter;
  if (!GdiPlusBase::IsGdiPlusSupported()) return GdiPlus::Status::UnsupportedGdiplusVersion;
  return static_cast<GdiPlus::Status>(
      GdiPlusLibrary::Bind(function)(args..., static_cast<void*>(header->Operator_Convert().data())));
}
}  // namespace

GdiPlus::Status GdiPlusMetaFile::GetMetafileHeader(std::uintptr_t hemf, GdiPlusMetafileHeader* header) {
  return readHeader(GdipGetMetafileHeaderFromEmf, header, address(hemf));
}

GdiPlus::Status GdiPlusMetaFile::GetMetafileHeader(std::uintptr_t hwmf,
                                                   const Metafile::WmfPlaceableFileHeader& placeable,
                                                   GdiPlusMetafileHeader* header) {
  return readHeader(GdipGetMetafileHeaderFromWmf, header, address(hwmf), static_cast<const void*>(&placeable));
}

GdiPlus::Status GdiPlusMetaFile::GetMetafileHeader(const QString& file, GdiPlusMetafileHeader* header) {
  const std::u16string name = wide(file);
  return readHeader(GdipGetMetafileHeaderFromFile, header, name.c_str());
}

GdiPlus::Status GdiPlusMetaFile::EmfToWmfBits(std::uintptr_t hemf, std::uint32_t size, QByteArray* buffer,
                                              std::int64_t mapMode, std::int64_t flags) {
  if (!buffer || buffer->isNull()) return GdiPlus::Status::InvalidParameter;
  if (!IsGdiPlusSupported()) return GdiPlus::Status::UnsupportedGdiplusVersion;
  // GDI+ writes up to the size given: never past the caller's block.
  if (size > static_cast<std::uint64_t>(buffer->size())) return GdiPlus::Status::InvalidParameter;
  const std::uint32_t answer = GdiPlusLibrary::Bind(GdipEmfToWmfBits)(
      address(hemf), size, reinterpret_cast<unsigned char*>(buffer->data()), i32(mapMode), i32(flags));
  return static_cast<GdiPlus::Status>(answer);
}
