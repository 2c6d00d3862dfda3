#pragma once
// A native GDI+ metafile: opened from a metafile handle or file, or recorded
// against a reference device context; its header, records and
// enhanced-metafile handle. Drawn and queried like any other image.
#include "graphics/GdiPlusImage.h"
#include "graphics/Metafile.h"

#include <QByteArray>
#include <QString>

class GdiPlusMetafileHeader;
class GdiPlusRect;
class GdiPlusRectF;

class GdiPlusMetaFile final : public GdiPlusImage {
 public:
  // Takes ownership of a native metafile, with no GDI+ call.
  GdiPlusMetaFile(std::uintptr_t handle, GdiPlus::Status status) noexcept : GdiPlusImage(handle, status) {}
  GdiPlusMetaFile(std::uintptr_t hemf, bool deleteEmf);
  // Recording. A missing frame rectangle raises NilObjectException.
  GdiPlusMetaFile(std::uintptr_t referenceHdc, const GdiPlusRect* frame, std::int64_t frameUnit, std::int64_t type,
                  const QString& description);
  GdiPlusMetaFile(std::uintptr_t referenceHdc, const GdiPlusRectF* frame, std::int64_t frameUnit, std::int64_t type,
                  const QString& description);
  // No frame: millimetres, sized by GDI+.
  GdiPlusMetaFile(std::uintptr_t referenceHdc, std::int64_t type, const QString& description);
  GdiPlusMetaFile(std::uintptr_t hwmf, const Metafile::WmfPlaceableFileHeader& placeable, bool deleteWmf);
  explicit GdiPlusMetaFile(const QString& file);
  GdiPlusMetaFile(const QString& file, std::uintptr_t referenceHdc, const GdiPlusRect* frame, std::int64_t frameUnit,
                  std::int64_t type, const QString& description);
  GdiPlusMetaFile(const QString& file, std::uintptr_t referenceHdc, const GdiPlusRectF* frame, std::int64_t frameUnit,
                  std::int64_t type, const QString& description);
  GdiPlusMetaFile(const QString& file, std::uintptr_t referenceHdc, std::int64_t type, const QString& description);
  GdiPlusMetaFile(const QString& file, const Metafile::WmfPlaceableFileHeader& placeable);

  // GDI+ writes the header into the header's block; a missing header gives 2.
  GdiPlus::Status GdipGetMetafileHeaderFromMetafile(GdiPlusMetafileHeader* header);
  [[nodiscard]] std::int64_t GetDownLevelRasterizationLimit();
  [[nodiscard]] std::uintptr_t GetHENHMETAFILE();
  // Missing data plays with no data; a size beyond the block gives 2
  // without a call.
  GdiPlus::Status PlayRecord(GdiPlus::EmfPlusRecordType recordType, std::int64_t flags, std::int64_t dataSize,
                             const QByteArray* data);
  GdiPlus::Status SetDownLevelRasterizationLimit(std::int64_t dpi);

  // Headers of metafiles without a wrapper; a missing header gives 2.
  static GdiPlus::Status GetMetafileHeader(std::uintptr_t hemf, GdiPlusMetafileHeader* header);
  static GdiPlus::Status GetMetafileHeader(std::uintptr_t hwmf, const Metafile::WmfPlaceableFileHeader& placeable,
                                           GdiPlusMetafileHeader* header);
  static GdiPlus::Status GetMetafileHeader(const QString& file, GdiPlusMetafileHeader* header);
  // GDI+'s unsigned answer as it comes; a missing buffer, or a size beyond
  // it, gives 2 without a call.
  static GdiPlus::Status EmfToWmfBits(std::uintptr_t hemf, std::uint32_t size, QByteArray* buffer, std::int64_t mapMode,
                                      std::int64_t flags);

 private:
  template <typename F, typename... A>
  void open(const Export<F>& function, A... args);
};
