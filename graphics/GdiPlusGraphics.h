#pragma once
// A native GDI+ graphics object: the drawing target of the binding, made on
// an image, a device context or a window. Every operation follows the call
// pattern of GdiPlusBase (nil arguments it tests: 2; not started: 17; then
// the flat call, whose status is stored and returned). Each operation notes
// only where it departs from that.
//
// Operations are virtual so a drawing surface deriving from this class can
// replace one; the forms that take point or rectangle objects forward to the
// number forms through these virtual operations.
//
// Arrays are the caller's; a count bounds what is read of them. A negative
// count or length gives 2 without a call, a count past an array's end raises
// OutOfBoundsException and a missing array or entry NilObjectException, both
// before GDI+ is called and with the last status unchanged.
//
// The operation's bodies are spread over files by concern:
// GdiPlusGraphics.cpp (construction, clearing, containers, callbacks),
// GdiPlusGraphicsOutline.cpp, GdiPlusGraphicsFill.cpp,
// GdiPlusGraphicsImage.cpp, GdiPlusGraphicsText.cpp (drawing and measuring
// text), GdiPlusGraphicsClip.cpp, GdiPlusGraphicsState.cpp (rendering state,
// transforms, device context) and GdiPlusGraphicsMetafile.cpp.
#include "graphics/GdiPlusBase.h"

#include <QString>
#include <QVariant>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class ByteBlock;
class GdiPlusBrush;
class GdiPlusCachedBitmap;
class GdiPlusColor;
class GdiPlusEffect;
class GdiPlusFont;
class GdiPlusGraphicsPath;
class GdiPlusImage;
class GdiPlusImageAttributes;
class GdiPlusMatrix;
class GdiPlusMetaFile;
class GdiPlusPen;
class GdiPlusPoint;
class GdiPlusPointF;
class GdiPlusRect;
class GdiPlusRectF;
class GdiPlusRegion;
class GdiPlusSizeF;
class GdiPlusStringFormat;
class ImageAborter;
class MetafileEnumerator;
class QWidget;

class GdiPlusGraphics : public GdiPlusBase {
 public:
  template <typename T>
  using Array = std::vector<std::shared_ptr<T>>;
  using Points = Array<GdiPlusPoint>;
  using PointsF = Array<GdiPlusPointF>;
  using Rects = Array<GdiPlusRect>;
  using RectsF = Array<GdiPlusRectF>;
  using Regions = Array<GdiPlusRegion>;
  using Coordinates = std::vector<std::int64_t>;

  // Constructors. Not started: no call, handle 0 and status 0. Otherwise the
  // create status is kept and the object exists whatever it was.
  // A missing image gives 2 (before the support test).
  explicit GdiPlusGraphics(const GdiPlusImage* image);
  // Only device contexts this binding handed out (GetHDC) are taken; any
  // other gives 3 (OutOfMemory), as GDI+ answers for a null one.
  explicit GdiPlusGraphics(std::uintptr_t hdc);
  GdiPlusGraphics(std::uintptr_t hdc, std::uintptr_t device);
  // A window's handle for GDI+ reads 0 here: GDI+ answers NotImplemented (6).
  // A missing window raises NilObjectException once GDI+ is started.
  GdiPlusGraphics(const QWidget* window, bool useIcm);
  // Deletes the native graphics object, nothing it was made on.
  ~GdiPlusGraphics() override;

  [[nodiscard]] std::uintptr_t Handle() const noexcept { return mHandle; }
  GdiPlus::Status GetLastStatus() noexcept;

  // Factories: a new object from the matching constructor, whatever it stored.
  [[nodiscard]] static std::shared_ptr<GdiPlusGraphics> FromHDC(std::uintptr_t hdc);
  [[nodiscard]] static std::shared_ptr<GdiPlusGraphics> FromHDC(std::uintptr_t hdc, std::uintptr_t device);
  [[nodiscard]] static std::shared_ptr<GdiPlusGraphics> FromHWND(const QWidget* window, bool useIcm);
  [[nodiscard]] static std::shared_ptr<GdiPlusGraphics> FromImage(const GdiPlusImage* image);
  // The palette GDI+ answers (0 here); 0 and no call when not started.
  [[nodiscard]] static std::uintptr_t GetHalftonePalette();

  // The routes of GDI+'s callbacks: set just before a flat call that may call
  // back and cleared after it, so one such call is served at a time in the
  // whole process (a nested one clears the outer one's).
  static inline std::shared_ptr<ImageAborter> mCurrentImageAbortCallback;
  static inline std::shared_ptr<MetafileEnumerator> mCurrentMetafileCallback;
  static inline QVariant mStupidCallbackDataHack;
  // The native callbacks, in GDI+'s shapes. No error crosses GDI+: one raised
  // by the caller's object is held, every later call answers 0, and the error
  // leaves the calling operation once GDI+ returns.
  static std::int32_t PrivateImageAbort(void* callbackData);
  static std::int32_t PrivateEnumerateMetafileProc(std::int32_t recordType, std::uint32_t flags, std::uint32_t dataSize,
                                                   const unsigned char* data, void* callbackData);

  // --- Clearing, containers, comments ---------------------------------------
  // Tests support first. A missing block passes size 0 and no data; a size
  // beyond the block (or negative) gives 2 without a call.
  virtual GdiPlus::Status AddMetafileComment(const ByteBlock* data, std::int64_t size);
  // These answer the container state (0 on 2 or 17); the status is kept.
  virtual std::uint32_t BeginContainer();
  virtual std::uint32_t BeginContainer(const GdiPlusRectF* destination, const GdiPlusRectF* source, GdiPlus::Unit unit);
  virtual std::uint32_t BeginContainerI(const GdiPlusRect* destination, const GdiPlusRect* source, GdiPlus::Unit unit);
  // A missing colour raises NilObjectException; otherwise Clear(ARGB).
  virtual GdiPlus::Status Clear(const GdiPlusColor* color);
  virtual GdiPlus::Status Clear(std::uint32_t argb);
  virtual GdiPlus::Status EndContainer(std::uint32_t state);

  // --- Outlines ---------------------------------------------------------------
  // Number forms: a missing pen gives 2. Object forms: a missing point or
  // rectangle gives 2, then they forward (the integer ones, but DrawArcI, to
  // the float number form). Array forms: missing pen 2, then 17.
  virtual GdiPlus::Status DrawArc(const GdiPlusPen* pen, const GdiPlusRectF* rect, float startAngle, float sweepAngle);
  virtual GdiPlus::Status DrawArc(const GdiPlusPen* pen, float x, float y, float width, float height, float startAngle,
                                  float sweepAngle);
  virtual GdiPlus::Status DrawArcI(const GdiPlusPen* pen, const GdiPlusRect* rect, float startAngle, float sweepAngle);
  virtual GdiPlus::Status DrawArcI(const GdiPlusPen* pen, std::int64_t x, std::int64_t y, std::int64_t width,
                                   std::int64_t height, float startAngle, float sweepAngle);
  // The Bézier object forms test support after their points.
  virtual GdiPlus::Status DrawBezier(const GdiPlusPen* pen, const GdiPlusPointF* p1, const GdiPlusPointF* p2,
                                     const GdiPlusPointF* p3, const GdiPlusPointF* p4);
  virtual GdiPlus::Status DrawBezier(const GdiPlusPen* pen, float x1, float y1, float x2, float y2, float x3, float y3,
                                     float x4, float y4);
  virtual GdiPlus::Status DrawBezierI(const GdiPlusPen* pen, const GdiPlusPoint* p1, const GdiPlusPoint* p2,
                                      const GdiPlusPoint* p3, const GdiPlusPoint* p4);
  virtual GdiPlus::Status DrawBezierI(const GdiPlusPen* pen, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                      std::int64_t y2, std::int64_t x3, std::int64_t y3, std::int64_t x4,
                                      std::int64_t y4);
  virtual GdiPlus::Status DrawBeziers(const GdiPlusPen* pen, const PointsF* points, std::int64_t count);
  virtual GdiPlus::Status DrawBeziersI(const GdiPlusPen* pen, const Points* points, std::int64_t count);
  virtual GdiPlus::Status DrawClosedCurve(const GdiPlusPen* pen, const PointsF* points, std::int64_t count);
  virtual GdiPlus::Status DrawClosedCurve(const GdiPlusPen* pen, const PointsF* points, std::int64_t count,
                                          float tension);
  virtual GdiPlus::Status DrawClosedCurveI(const GdiPlusPen* pen, const Points* points, std::int64_t count);
  virtual GdiPlus::Status DrawClosedCurveI(const GdiPlusPen* pen, const Points* points, std::int64_t count,
                                           float tension);
  virtual GdiPlus::Status DrawCurve(const GdiPlusPen* pen, const PointsF* points, std::int64_t count);
  virtual GdiPlus::Status DrawCurve(const GdiPlusPen* pen, const PointsF* points, std::int64_t count,
                                    std::int64_t offset, std::int64_t segments, float tension);
  virtual GdiPlus::Status DrawCurve(const GdiPlusPen* pen, const PointsF* points, std::int64_t count, float tension);
  virtual GdiPlus::Status DrawCurveI(const GdiPlusPen* pen, const Points* points, std::int64_t count);
  virtual GdiPlus::Status DrawCurveI(const GdiPlusPen* pen, const Points* points, std::int64_t count,
                                     std::int64_t offset, std::int64_t segments, float tension);
  virtual GdiPlus::Status DrawCurveI(const GdiPlusPen* pen, const Points* points, std::int64_t count, float tension);
  virtual GdiPlus::Status DrawEllipse(const GdiPlusPen* pen, const GdiPlusRectF* rect);
  virtual GdiPlus::Status DrawEllipse(const GdiPlusPen* pen, float x, float y, float width, float height);
  virtual GdiPlus::Status DrawEllipseI(const GdiPlusPen* pen, const GdiPlusRect* rect);
  virtual GdiPlus::Status DrawEllipseI(const GdiPlusPen* pen, std::int64_t x, std::int64_t y, std::int64_t width,
                                       std::int64_t height);
  virtual GdiPlus::Status DrawLiine(const GdiPlusPen* pen, const GdiPlusPointF* p1, const GdiPlusPointF* p2);
  virtual GdiPlus::Status DrawLiine(const GdiPlusPen* pen, float x1, float y1, float x2, float y2);
  virtual GdiPlus::Status DrawLiineI(const GdiPlusPen* pen, const GdiPlusPoint* p1, const GdiPlusPoint* p2);
  virtual GdiPlus::Status DrawLiineI(const GdiPlusPen* pen, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                     std::int64_t y2);
  virtual GdiPlus::Status DrawLiines(const GdiPlusPen* pen, const PointsF* points, std::int64_t count);
  virtual GdiPlus::Status DrawLiinesI(const GdiPlusPen* pen, const Points* points, std::int64_t count);
  // x and y alternate; the point count is the number of entries / 2.
  virtual GdiPlus::Status DrawLiinesII(const GdiPlusPen* pen, const Coordinates* coordinates);
  // Tests support first; a missing pen or path reaches GDI+ as a null handle.
  virtual GdiPlus::Status DrawPath(const GdiPlusPen* pen, const GdiPlusGraphicsPath* path);
  virtual GdiPlus::Status DrawPie(const GdiPlusPen* pen, const GdiPlusRectF* rect, float startAngle, float sweepAngle);
  virtual GdiPlus::Status DrawPie(const GdiPlusPen* pen, float x, float y, float width, float height, float startAngle,
                                  float sweepAngle);
  virtual GdiPlus::Status DrawPieI(const GdiPlusPen* pen, const GdiPlusRect* rect, float startAngle, float sweepAngle);
  virtual GdiPlus::Status DrawPieI(const GdiPlusPen* pen, std::int64_t x, std::int64_t y, std::int64_t width,
                                   std::int64_t height, float startAngle, float sweepAngle);
  virtual GdiPlus::Status DrawPoolygon(const GdiPlusPen* pen, const PointsF* points, std::int64_t count);
  virtual GdiPlus::Status DrawPoolygonI(const GdiPlusPen* pen, const Points* points, std::int64_t count);
  virtual GdiPlus::Status DrawPoolygonII(const GdiPlusPen* pen, const Coordinates* coordinates);
  virtual GdiPlus::Status DrawReectangle(const GdiPlusPen* pen, const GdiPlusRectF* rect);
  virtual GdiPlus::Status DrawReectangle(const GdiPlusPen* pen, float x, float y, float width, float height);
  virtual GdiPlus::Status DrawReectangleI(const GdiPlusPen* pen, const GdiPlusRect* rect);
  virtual GdiPlus::Status DrawReectangleI(const GdiPlusPen* pen, std::int64_t x, std::int64_t y, std::int64_t width,
                                          std::int64_t height);
  virtual GdiPlus::Status DrawReectangles(const GdiPlusPen* pen, const RectsF* rects, std::int64_t count);
  virtual GdiPlus::Status DrawReectanglesI(const GdiPlusPen* pen, const Rects* rects, std::int64_t count);

  // --- Images -------------------------------------------------------------------
  // A missing image, attributes, effect or transform reaches GDI+ as a null
  // handle. With an aborter, GDI+ asks it through PrivateImageAbort.
  virtual GdiPlus::Status DrawCachedBitmap(const GdiPlusCachedBitmap* cachedBitmap, std::int64_t x, std::int64_t y);
  // Only 3 or 4 points (else 2, before the support test).
  virtual GdiPlus::Status DrawImage(const GdiPlusImage* image, const PointsF* points, std::int64_t count);
  virtual GdiPlus::Status DrawImage(const GdiPlusImage* image, const PointsF* points, std::int64_t count, float srcX,
                                    float srcY, float srcWidth, float srcHeight, GdiPlus::Unit unit,
                                    const GdiPlusImageAttributes* attributes,
                                    const std::shared_ptr<ImageAborter>& callback, const QVariant& callbackData);
  virtual GdiPlus::Status DrawImage(const GdiPlusImage* image, const GdiPlusPointF* point);
  virtual GdiPlus::Status DrawImage(const GdiPlusImage* image, const GdiPlusRectF* rect);
  virtual GdiPlus::Status DrawImage(const GdiPlusImage* image, const GdiPlusRectF* destination, float srcX, float srcY,
                                    float srcWidth, float srcHeight, GdiPlus::Unit unit,
                                    const GdiPlusImageAttributes* attributes,
                                    const std::shared_ptr<ImageAborter>& callback, const QVariant& callbackData);
  virtual GdiPlus::Status DrawImage(const GdiPlusImage* image, float x, float y);
  virtual GdiPlus::Status DrawImage(const GdiPlusImage* image, float x, float y, float width, float height);
  virtual GdiPlus::Status DrawImage(const GdiPlusImage* image, float x, float y, float srcX, float srcY, float srcWidth,
                                    float srcHeight, GdiPlus::Unit unit);
  // A missing source rectangle gives 2. GDI+ here has no effects: the flat
  // function is missing and FunctionNotFoundException is raised.
  virtual GdiPlus::Status DrawImageFX(const GdiPlusImage* image, const GdiPlusRectF* source,
                                      const GdiPlusEffect* effect, GdiPlus::Unit unit,
                                      const GdiPlusImageAttributes* attributes, const GdiPlusMatrix* transform);
  virtual GdiPlus::Status DrawImageI(const GdiPlusImage* image, const Points* points, std::int64_t count);
  virtual GdiPlus::Status DrawImageI(const GdiPlusImage* image, const Points* points, std::int64_t count,
                                     std::int64_t srcX, std::int64_t srcY, std::int64_t srcWidth,
                                     std::int64_t srcHeight, GdiPlus::Unit unit,
                                     const GdiPlusImageAttributes* attributes,
                                     const std::shared_ptr<ImageAborter>& callback, const QVariant& callbackData);
  virtual GdiPlus::Status DrawImageI(const GdiPlusImage* image, const GdiPlusPoint* point);
  // Forwards to the float (x, y, width, height) form.
  virtual GdiPlus::Status DrawImageI(const GdiPlusImage* image, const GdiPlusRect* rect);
  virtual GdiPlus::Status DrawImageI(const GdiPlusImage* image, std::int64_t x, std::int64_t y);
  virtual GdiPlus::Status DrawImageI(const GdiPlusImage* image, std::int64_t x, std::int64_t y, std::int64_t width,
                                     std::int64_t height);
  virtual GdiPlus::Status DrawImageI(const GdiPlusImage* image, std::int64_t x, std::int64_t y, std::int64_t width,
                                     std::int64_t height, std::int64_t srcX, std::int64_t srcY, std::int64_t srcWidth,
                                     std::int64_t srcHeight, GdiPlus::Unit unit,
                                     const GdiPlusImageAttributes* attributes);
  virtual GdiPlus::Status DrawImageI(const GdiPlusImage* image, std::int64_t x, std::int64_t y, std::int64_t srcX,
                                     std::int64_t srcY, std::int64_t srcWidth, std::int64_t srcHeight,
                                     GdiPlus::Unit unit);

  // --- Text ---------------------------------------------------------------------
  // A missing font, brush, format or transform reaches GDI+ as a null handle.
  // Lengths count UTF-16 units, -1 for all: a longer one is cut to the text;
  // one below -1 gives 2.
  // 16-bit units of `text` at `positions`: a missing text or positions array
  // raises NilObjectException; fewer positions than GDI+ reads give 2.
  virtual GdiPlus::Status DrawDriverString(const ByteBlock* text, std::int64_t length, const GdiPlusFont* font,
                                           const GdiPlusBrush* brush, const PointsF* positions, std::int64_t flags,
                                           const GdiPlusMatrix* transform);
  // A missing origin or layout rectangle gives 2, before the support test.
  virtual GdiPlus::Status DrawsString(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                      const GdiPlusPointF* origin, const GdiPlusStringFormat* format,
                                      const GdiPlusBrush* brush);
  virtual GdiPlus::Status DrawsString(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                      const GdiPlusRectF* layout, const GdiPlusBrush* brush);
  virtual GdiPlus::Status DrawsString(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                      const GdiPlusRectF* layout, const GdiPlusStringFormat* format,
                                      const GdiPlusBrush* brush);

  // --- Metafile enumeration -----------------------------------------------------
  // A missing enumerator, source rectangle or single destination gives 2
  // before the support test; GDI+ hands each record to the enumerator
  // through PrivateEnumerateMetafileProc.
  virtual GdiPlus::Status EnumerateMetafile(const GdiPlusMetaFile* metafile, const PointsF* destination,
                                            std::int64_t count, const GdiPlusRectF* source, GdiPlus::Unit unit,
                                            const std::shared_ptr<MetafileEnumerator>& callback,
                                            const QVariant& callbackData, const GdiPlusImageAttributes* attributes);
  virtual GdiPlus::Status EnumerateMetafile(const GdiPlusMetaFile* metafile, const PointsF* destination,
                                            std::int64_t count, const std::shared_ptr<MetafileEnumerator>& callback,
                                            const QVariant& callbackData, const GdiPlusImageAttributes* attributes);
  virtual GdiPlus::Status EnumerateMetafile(const GdiPlusMetaFile* metafile, const GdiPlusPointF* destination,
                                            const GdiPlusRectF* source, GdiPlus::Unit unit,
                                            const std::shared_ptr<MetafileEnumerator>& callback,
                                            const QVariant& callbackData, const GdiPlusImageAttributes* attributes);
  virtual GdiPlus::Status EnumerateMetafile(const GdiPlusMetaFile* metafile, const GdiPlusPointF* destination,
                                            const std::shared_ptr<MetafileEnumerator>& callback,
                                            const QVariant& callbackData, const GdiPlusImageAttributes* attributes);
  virtual GdiPlus::Status EnumerateMetafile(const GdiPlusMetaFile* metafile, const GdiPlusRectF* destination,
                                            const GdiPlusRectF* source, GdiPlus::Unit unit,
                                            const std::shared_ptr<MetafileEnumerator>& callback,
                                            const QVariant& callbackData, const GdiPlusImageAttributes* attributes);
  virtual GdiPlus::Status EnumerateMetafile(const GdiPlusMetaFile* metafile, const GdiPlusRectF* destination,
                                            const std::shared_ptr<MetafileEnumerator>& callback,
                                            const QVariant& callbackData, const GdiPlusImageAttributes* attributes);
  virtual GdiPlus::Status EnumerateMetafileI(const GdiPlusMetaFile* metafile, const Points* destination,
                                             std::int64_t count, const GdiPlusRect* source, GdiPlus::Unit unit,
                                             const std::shared_ptr<MetafileEnumerator>& callback,
                                             const QVariant& callbackData, const GdiPlusImageAttributes* attributes);
  virtual GdiPlus::Status EnumerateMetafileI(const GdiPlusMetaFile* metafile, const Points* destination,
                                             std::int64_t count, const std::shared_ptr<MetafileEnumerator>& callback,
                                             const QVariant& callbackData, const GdiPlusImageAttributes* attributes);
  virtual GdiPlus::Status EnumerateMetafileI(const GdiPlusMetaFile* metafile, const GdiPlusPoint* destination,
                                             const GdiPlusRect* source, GdiPlus::Unit unit,
                                             const std::shared_ptr<MetafileEnumerator>& callback,
                                             const QVariant& callbackData, const GdiPlusImageAttributes* attributes);
  virtual GdiPlus::Status EnumerateMetafileI(const GdiPlusMetaFile* metafile, const GdiPlusPoint* destination,
                                             const std::shared_ptr<MetafileEnumerator>& callback,
                                             const QVariant& callbackData, const GdiPlusImageAttributes* attributes);
  virtual GdiPlus::Status EnumerateMetafileI(const GdiPlusMetaFile* metafile, const GdiPlusRect* destination,
                                             const GdiPlusRect* source, GdiPlus::Unit unit,
                                             const std::shared_ptr<MetafileEnumerator>& callback,
                                             const QVariant& callbackData, const GdiPlusImageAttributes* attributes);
  virtual GdiPlus::Status EnumerateMetafileI(const GdiPlusMetaFile* metafile, const GdiPlusRect* destination,
                                             const std::shared_ptr<MetafileEnumerator>& callback,
                                             const QVariant& callbackData, const GdiPlusImageAttributes* attributes);

  // --- Clip and visibility ------------------------------------------------------
  virtual GdiPlus::Status ExcludeClip(const GdiPlusRectF* rect);
  virtual GdiPlus::Status ExcludeClip(const GdiPlusRegion* region);
  virtual GdiPlus::Status ExcludeClipI(const GdiPlusRect* rect);

  // --- Fills --------------------------------------------------------------------
  // A missing brush gives 2 (through the number form for the object forms).
  virtual GdiPlus::Status FillClosedCurve(const GdiPlusBrush* brush, const PointsF* points, std::int64_t count);
  virtual GdiPlus::Status FillClosedCurve(const GdiPlusBrush* brush, const PointsF* points, std::int64_t count,
                                          GdiPlus::FillMode mode, float tension);
  virtual GdiPlus::Status FillClosedCurveI(const GdiPlusBrush* brush, const Points* points, std::int64_t count);
  virtual GdiPlus::Status FillClosedCurveI(const GdiPlusBrush* brush, const Points* points, std::int64_t count,
                                           GdiPlus::FillMode mode, float tension);
  virtual GdiPlus::Status FillEllipse(const GdiPlusBrush* brush, const GdiPlusRectF* rect);
  virtual GdiPlus::Status FillEllipse(const GdiPlusBrush* brush, float x, float y, float width, float height);
  virtual GdiPlus::Status FillEllipseI(const GdiPlusBrush* brush, const GdiPlusRect* rect);
  virtual GdiPlus::Status FillEllipseI(const GdiPlusBrush* brush, std::int64_t x, std::int64_t y, std::int64_t width,
                                       std::int64_t height);
  // Tests support first; a missing brush or path reaches GDI+ as a null handle.
  virtual GdiPlus::Status FillPath(const GdiPlusBrush* brush, const GdiPlusGraphicsPath* path);
  virtual GdiPlus::Status FillPie(const GdiPlusBrush* brush, const GdiPlusRectF* rect, float startAngle,
                                  float sweepAngle);
  virtual GdiPlus::Status FillPie(const GdiPlusBrush* brush, float x, float y, float width, float height,
                                  float startAngle, float sweepAngle);
  virtual GdiPlus::Status FillPieI(const GdiPlusBrush* brush, const GdiPlusRect* rect, float startAngle,
                                   float sweepAngle);
  virtual GdiPlus::Status FillPieI(const GdiPlusBrush* brush, std::int64_t x, std::int64_t y, std::int64_t width,
                                   std::int64_t height, float startAngle, float sweepAngle);
  // Without a fill mode: alternate.
  virtual GdiPlus::Status FillPoolygon(const GdiPlusBrush* brush, const PointsF* points, std::int64_t count);
  virtual GdiPlus::Status FillPoolygon(const GdiPlusBrush* brush, const PointsF* points, std::int64_t count,
                                       GdiPlus::FillMode mode);
  virtual GdiPlus::Status FillPoolygonI(const GdiPlusBrush* brush, const Points* points, std::int64_t count);
  virtual GdiPlus::Status FillPoolygonI(const GdiPlusBrush* brush, const Points* points, std::int64_t count,
                                        GdiPlus::FillMode mode);
  virtual GdiPlus::Status FillPoolygonII(const GdiPlusBrush* brush, const Coordinates* coordinates,
                                         GdiPlus::FillMode mode);
  virtual GdiPlus::Status FillReectangle(const GdiPlusBrush* brush, const GdiPlusRectF* rect);
  virtual GdiPlus::Status FillReectangle(const GdiPlusBrush* brush, float x, float y, float width, float height);
  virtual GdiPlus::Status FillReectangleI(const GdiPlusBrush* brush, const GdiPlusRect* rect);
  virtual GdiPlus::Status FillReectangleI(const GdiPlusBrush* brush, std::int64_t x, std::int64_t y, std::int64_t width,
                                          std::int64_t height);
  virtual GdiPlus::Status FillReectangles(const GdiPlusBrush* brush, const RectsF* rects, std::int64_t count);
  virtual GdiPlus::Status FillReectanglesI(const GdiPlusBrush* brush, const Rects* rects, std::int64_t count);
  // A missing brush or region gives 2.
  virtual GdiPlus::Status FillRegion(const GdiPlusBrush* brush, const GdiPlusRegion* region);

  // --- Rendering state, transforms, device context ----------------------------
  // Keeps no status; nothing at all when not started.
  virtual void Flush(GdiPlus::FlushIntention intention);
  // Getters answer what GDI+ left (their starting value when not started:
  // -1 for the interpolation, pixel offset and smoothing modes, else 0).
  virtual GdiPlus::CompositingMode GetCompositingMode();
  virtual GdiPlus::CompositingQuality GetCompositingQuality();
  virtual float GetDpiX();
  virtual float GetDpiY();
  virtual std::uintptr_t GetHDC();
  virtual GdiPlus::InterpolationMode GetInterpolationMode();
  // GDI+ writes the nearest colour back into `color` (a missing one: 2).
  virtual GdiPlus::Status GetNearestColor(GdiPlusColor* color);
  virtual float GetPageScale();
  virtual GdiPlus::Unit GetPageUnit();
  virtual GdiPlus::PixelOffsetMode GetPixelOffsetMode();
  // On Ok x and y receive the origin; otherwise they are left alone.
  virtual GdiPlus::Status GetRenderingOrigin(std::int64_t& x, std::int64_t& y);
  virtual GdiPlus::SmoothingMode GetSmoothingMode();
  virtual std::uint32_t GetTextContrast();
  virtual GdiPlus::TextRenderingHint GetTextRenderingHint();
  // GDI+ copies the world transform into the matrix's native matrix.
  virtual GdiPlus::Status GetTransform(GdiPlusMatrix* matrix);

  // --- Clip and visibility (continued) ------------------------------------------
  // GDI+ replaces the region's contents with the clip.
  virtual GdiPlus::Status GetClip(GdiPlusRegion* region);
  // GDI+ writes the bounds straight into the rectangle.
  virtual GdiPlus::Status GetClipBounds(GdiPlusRectF* rect);
  virtual GdiPlus::Status GetClipBoundsI(GdiPlusRect* rect);
  virtual GdiPlus::Status GetVisibleClipBounds(GdiPlusRectF* rect);
  virtual GdiPlus::Status GetVisibleClipBoundsI(GdiPlusRect* rect);
  virtual GdiPlus::Status IntersectClip(const GdiPlusRectF* rect);
  virtual GdiPlus::Status IntersectClip(const GdiPlusRegion* region);
  virtual GdiPlus::Status IntersectClipI(const GdiPlusRect* rect);
  // The tests answer false on 2 or 17; otherwise what GDI+ wrote.
  virtual bool IsClipEmpty();
  virtual bool IsVisible(const GdiPlusPointF* point);
  virtual bool IsVisible(const GdiPlusRectF* rect);
  virtual bool IsVisible(float x, float y);
  virtual bool IsVisible(float x, float y, float width, float height);
  virtual bool IsVisibleClipEmpty();
  // The object forms test through the float forms.
  virtual bool IsVisibleI(const GdiPlusPoint* point);
  virtual bool IsVisibleI(const GdiPlusRect* rect);
  virtual bool IsVisibleI(std::int64_t x, std::int64_t y);
  virtual bool IsVisibleI(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);

  // --- Text measurement ---------------------------------------------------------
  // Each of the first `regionCount` regions receives one character range of
  // the format. A missing layout or a negative count gives 2.
  virtual GdiPlus::Status MeasureCharacterRanges(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                                 const GdiPlusRectF* layout, const GdiPlusStringFormat* format,
                                                 std::int64_t regionCount, const Regions* regions);
  virtual GdiPlus::Status MeasureDriverString(const ByteBlock* text, std::int64_t length, const GdiPlusFont* font,
                                              const PointsF* positions, std::int64_t flags,
                                              const GdiPlusMatrix* transform, GdiPlusRectF* boundingBox);
  // 1-3: in (origin, size); a missing origin, size or box gives 2.
  virtual GdiPlus::Status MeasureString(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                        const GdiPlusPointF* origin, const GdiPlusSizeF* size,
                                        const GdiPlusStringFormat* format, GdiPlusRectF* boundingBox);
  virtual GdiPlus::Status MeasureString(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                        const GdiPlusPointF* origin, const GdiPlusSizeF* size,
                                        const GdiPlusStringFormat* format, GdiPlusRectF* boundingBox,
                                        std::int64_t& codepointsFitted);
  virtual GdiPlus::Status MeasureString(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                        const GdiPlusPointF* origin, const GdiPlusSizeF* size,
                                        const GdiPlusStringFormat* format, GdiPlusRectF* boundingBox,
                                        std::int64_t& codepointsFitted, std::int64_t& linesFilled);
  // 4: at an origin, with no support test; a missing font or format raises
  // NilObjectException.
  virtual GdiPlus::Status MeasureString(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                        const GdiPlusPointF* origin, const GdiPlusStringFormat* format,
                                        GdiPlusRectF* boundingBox);
  // 5-7: in a layout rectangle; 7 does the work and tests support first.
  virtual GdiPlus::Status MeasureString(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                        const GdiPlusRectF* layout, const GdiPlusStringFormat* format,
                                        GdiPlusRectF* boundingBox);
  virtual GdiPlus::Status MeasureString(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                        const GdiPlusRectF* layout, const GdiPlusStringFormat* format,
                                        GdiPlusRectF* boundingBox, std::int64_t& codepointsFitted);
  virtual GdiPlus::Status MeasureString(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                        const GdiPlusRectF* layout, const GdiPlusStringFormat* format,
                                        GdiPlusRectF* boundingBox, std::int64_t& codepointsFitted,
                                        std::int64_t& linesFilled);
  // 8-10: in a layout size; on Ok `size` receives the box's size.
  virtual GdiPlus::Status MeasureString(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                        const GdiPlusSizeF* layoutSize, const GdiPlusStringFormat* format,
                                        GdiPlusSizeF* size);
  virtual GdiPlus::Status MeasureString(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                        const GdiPlusSizeF* layoutSize, const GdiPlusStringFormat* format,
                                        GdiPlusSizeF* size, std::int64_t& codepointsFitted);
  virtual GdiPlus::Status MeasureString(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                        const GdiPlusSizeF* layoutSize, const GdiPlusStringFormat* format,
                                        GdiPlusSizeF* size, std::int64_t& codepointsFitted, std::int64_t& linesFilled);

  // --- Rendering state, transforms, device context (continued) ----------------
  // A missing matrix gives 2.
  virtual GdiPlus::Status MultiplyTransform(const GdiPlusMatrix* matrix, GdiPlus::MatrixOrder order);
  // Hands back a device context from GetHDC; the status is kept. Every
  // GetHDC needs one: libgdiplus frees what GetHDC made only here.
  virtual void ReleaseHDC(std::uintptr_t hdc);
  virtual GdiPlus::Status ResetClip();
  virtual GdiPlus::Status ResetTransform();
  virtual GdiPlus::Status Restore(std::uint32_t state);
  virtual GdiPlus::Status RotateTransform(float angle, GdiPlus::MatrixOrder order);
  // The token of the whole state, for Restore.
  virtual std::uint32_t Save();
  virtual GdiPlus::Status ScaleTransform(float sx, float sy, GdiPlus::MatrixOrder order);
  // Clip from another graphics object, a path, a rectangle or a region under
  // a combine mode (a missing one: 2), or a GDI region handle.
  virtual GdiPlus::Status SetClip(const GdiPlusGraphics* graphics, GdiPlus::CombineMode mode);
  virtual GdiPlus::Status SetClip(const GdiPlusGraphicsPath* path, GdiPlus::CombineMode mode);
  virtual GdiPlus::Status SetClip(const GdiPlusRect* rect, GdiPlus::CombineMode mode);
  virtual GdiPlus::Status SetClip(const GdiPlusRectF* rect, GdiPlus::CombineMode mode);
  virtual GdiPlus::Status SetClip(const GdiPlusRegion* region, GdiPlus::CombineMode mode);
  virtual GdiPlus::Status SetClip(std::uintptr_t hrgn, GdiPlus::CombineMode mode);
  virtual GdiPlus::Status SetCompositingMode(GdiPlus::CompositingMode mode);
  virtual GdiPlus::Status SetCompositingQuality(GdiPlus::CompositingQuality quality);
  virtual GdiPlus::Status SetInterpolationMode(GdiPlus::InterpolationMode mode);
  virtual GdiPlus::Status SetPageScale(float scale);
  virtual GdiPlus::Status SetPageUnit(GdiPlus::Unit unit);
  virtual GdiPlus::Status SetPixelOffsetMode(GdiPlus::PixelOffsetMode mode);
  virtual GdiPlus::Status SetRenderingOrigin(std::int64_t x, std::int64_t y);
  virtual GdiPlus::Status SetSmoothingMode(GdiPlus::SmoothingMode mode);
  virtual GdiPlus::Status SetTextContrast(std::uint32_t contrast);
  virtual GdiPlus::Status SetTextRenderingHint(GdiPlus::TextRenderingHint hint);
  // Replaces the world transform (a missing matrix: 2).
  virtual GdiPlus::Status SetTransform(const GdiPlusMatrix* matrix);
  // On Ok the array holds exactly `count` new points, mapped between the
  // spaces; otherwise it is left alone.
  virtual GdiPlus::Status TransformPoints(GdiPlus::CoordinateSpace destination, GdiPlus::CoordinateSpace source,
                                          PointsF* points, std::int64_t count);
  virtual GdiPlus::Status TransformPointsI(GdiPlus::CoordinateSpace destination, GdiPlus::CoordinateSpace source,
                                           Points* points, std::int64_t count);
  virtual GdiPlus::Status TranslateClip(float dx, float dy);
  virtual GdiPlus::Status TranslateClipI(std::int64_t dx, std::int64_t dy);
  virtual GdiPlus::Status TranslateTransform(float dx, float dy, GdiPlus::MatrixOrder order);

 protected:
  GdiPlus::Status record(GdiPlus::Status status) noexcept { return mLastResult = status; }
  // The common steps of an operation with nothing to test: 17 when not
  // started, else the call with the native graphics first; status kept.
  template <typename F, typename... A>
  GdiPlus::Status call(const Export<F>& function, A... args) {
    if (!IsGdiPlusSupported()) return record(kUnsupported);
    return record(Flat(function, native(mHandle), args...));
  }
  // Creates the native graphics through `function`, whose last argument
  // receives it; nothing at all when not started.
  template <typename F, typename... A>
  void create(const Export<F>& function, A... args) {
    if (!IsGdiPlusSupported()) return;
    Native graphics = nullptr;
    record(Flat(function, args..., &graphics));
    mHandle = handleOf(graphics);
  }

  // Reads one value of the native graphics, starting from `start`: what GDI+
  // left, whatever its status; `start` and 17 when not started.
  template <typename T>
  T read(const Reader<T>& function, T start) {
    if (!IsGdiPlusSupported()) {
      record(kUnsupported);
      return start;
    }
    T value = start;
    record(Flat(function, native(mHandle), &value));
    return value;
  }
  // A tool (pen or brush) first, then the call: a missing tool gives 2.
  template <typename Tool, typename F, typename... A>
  GdiPlus::Status toolCall(const Export<F>& function, const Tool* tool, A... args) {
    if (!tool) return record(kInvalidParameter);
    return call(function, native(tool->Handle()), args...);
  }
  // An array form: a missing tool or a negative count gives 2, then 17; the
  // first `count` values are marshalled and passed with the count, followed
  // by `trailing`.
  template <typename Tool, typename T, typename F, typename... A>
  GdiPlus::Status arrayCall(const Export<F>& function, const Tool* tool, const Array<T>* array, std::int64_t count,
                            A... trailing) {
    if (!tool || count < 0) return record(kInvalidParameter);
    if (!IsGdiPlusSupported()) return record(kUnsupported);
    const std::vector<unsigned char> block = marshal(array, count);
    return record(Flat(function, native(mHandle), native(tool->Handle()), static_cast<const void*>(block.data()),
                       low32(count), trailing...));
  }
  // A flat array of x and y values: a missing tool gives 2, then 17, then a
  // missing array raises; the point count is the number of values / 2.
  template <typename Tool, typename F, typename... A>
  GdiPlus::Status coordinateCall(const Export<F>& function, const Tool* tool, const Coordinates* coordinates,
                                 A... trailing) {
    if (!tool) return record(kInvalidParameter);
    if (!IsGdiPlusSupported()) return record(kUnsupported);
    if (!coordinates) throwNil("coordinate array");
    std::vector<std::int32_t> block(coordinates->size());
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = low32((*coordinates)[i]);
    return record(Flat(function, native(mHandle), native(tool->Handle()), static_cast<const void*>(block.data()),
                       static_cast<std::int32_t>(block.size() / 2), trailing...));
  }

  // The first `count` values of a caller's array, each value's own bytes in
  // GDI+'s layout, one after the other. A count of 0 reads nothing, not even
  // a missing array.
  template <typename T>
  static std::vector<unsigned char> marshal(const Array<T>* array, std::int64_t count) {
    constexpr std::size_t size = decltype(std::declval<const T&>().Operator_Convert())::extent;
    std::vector<unsigned char> block(static_cast<std::size_t>(count) * size);
    for (std::int64_t i = 0; i < count; ++i) {
      if (!array) throwNil("array");
      const auto bytes = objectAt(*array, i).Operator_Convert();
      std::copy(bytes.begin(), bytes.end(), block.begin() + static_cast<std::ptrdiff_t>(size * i));
    }
    return block;
  }
  // Refills `array` with `count` values read back from `block`.
  template <typename T>
  static void unmarshal(const std::vector<unsigned char>& block, Array<T>& array, std::int64_t count) {
    constexpr std::size_t size = decltype(std::declval<const T&>().Operator_Convert())::extent;
    array.clear();
    for (std::int64_t i = 0; i < count; ++i) {
      auto value = std::make_shared<T>();
      const auto from = block.begin() + static_cast<std::ptrdiff_t>(size * i);
      std::copy(from, from + static_cast<std::ptrdiff_t>(size), value->Operator_Convert().begin());
      array.push_back(std::move(value));
    }
  }
  // GDI+ takes 32-bit integers: the low 32 bits of a 64-bit value.
  [[nodiscard]] static constexpr std::int32_t low32(std::int64_t value) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  }

  // Maps the first `count` points between two coordinate spaces; on Ok the
  // array holds exactly the `count` mapped points, as new objects.
  using PointMapper = Export<FlatStatus(Native, std::int32_t, std::int32_t, void*, std::int32_t)>;
  template <typename T>
  GdiPlus::Status transform(const PointMapper& function, GdiPlus::CoordinateSpace destination,
                            GdiPlus::CoordinateSpace source, Array<T>* points, std::int64_t count);

  // A native handle of an argument that may be missing: a null handle then.
  template <typename T>
  [[nodiscard]] static Native handleOrNull(const T* object) noexcept {
    return native(object ? object->Handle() : 0);
  }
  // A container between a destination and a source rectangle (both
  // required): its state, 0 on 2 or 17.
  template <typename R>
  std::uint32_t beginContainer(
      const Export<FlatStatus(Native, const void*, const void*, std::int32_t, std::uint32_t*)>& function,
      const R* destination, const R* source, GdiPlus::Unit unit);
  // A picture on a parallelogram of 3 or 4 corners (else 2, first).
  template <typename T>
  GdiPlus::Status drawOnCorners(const Export<FlatStatus(Native, Native, const void*, std::int32_t)>& function,
                                const GdiPlusImage* image, const Array<T>* points, std::int64_t count);
  // A picture's source area on corners, with attributes and an optional
  // abort callback; `area` is the source rectangle and unit as GDI+ takes
  // them.
  template <typename T, typename F, typename... S>
  GdiPlus::Status drawAreaOnCorners(const Export<F>& function, const GdiPlusImage* image, const Array<T>* points,
                                    std::int64_t count, const GdiPlusImageAttributes* attributes,
                                    const std::shared_ptr<ImageAborter>& callback, const QVariant& callbackData,
                                    S... area);
  // An enumeration onto destination corners: a missing enumerator, a
  // negative count or (`required` false) a missing source gives 2, then 17;
  // `source` is the source rectangle and unit as GDI+ takes them, if any.
  template <typename T, typename F, typename... S>
  GdiPlus::Status enumerateOnCorners(const Export<F>& function, bool required, const GdiPlusMetaFile* metafile,
                                     const Array<T>* destination, std::int64_t count,
                                     const std::shared_ptr<MetafileEnumerator>& callback, const QVariant& callbackData,
                                     const GdiPlusImageAttributes* attributes, S... source);

  // The nearest float, as the integer object forms hand their values on.
  [[nodiscard]] static float real(std::int64_t value) noexcept { return static_cast<float>(value); }

  // Runs one flat call that may call back through the shared slots. An error
  // that the caller's object raised during it is raised here once GDI+ has
  // returned; otherwise GDI+'s status is returned. The caller stores the
  // status and clears the slots only when nothing was raised.
  static GdiPlus::Status callingBack(const std::function<GdiPlus::Status()>& flatCall);

  // An image drawing that may be stopped: with a callback, the slots are
  // filled and `flatCall(true)` must hand GDI+ PrivateImageAbort; without
  // one, `flatCall(false)` hands it no callback and the slots stay alone.
  GdiPlus::Status abortableDraw(const std::shared_ptr<ImageAborter>& callback, const QVariant& callbackData,
                                const std::function<GdiPlus::Status(bool)>& flatCall);
  // Measures in the rectangle (0, 0, layout size) through `measure`; on Ok
  // `size` receives the box's width and height. A missing size gives 2.
  GdiPlus::Status measureInSize(const GdiPlusSizeF* layoutSize, GdiPlusSizeF* size,
                                const std::function<GdiPlus::Status(const GdiPlusRectF*, GdiPlusRectF*)>& measure);
  // A metafile enumeration: the slots are filled, `flatCall` hands GDI+
  // PrivateEnumerateMetafileProc, and the slots are cleared afterwards.
  GdiPlus::Status enumerate(const std::shared_ptr<MetafileEnumerator>& callback, const QVariant& callbackData,
                            const std::function<GdiPlus::Status()>& flatCall);
  // The common steps of the enumerations: a missing enumerator (or another
  // required argument: `required` false) gives 2, then 17; GDI+ gets the
  // native graphics, the metafile, `geometry`, the native callback, no data
  // of its own and the attributes.
  template <typename F, typename... G>
  GdiPlus::Status enumerateWith(const Export<F>& function, bool required, const GdiPlusMetaFile* metafile,
                                const std::shared_ptr<MetafileEnumerator>& callback, const QVariant& callbackData,
                                const GdiPlusImageAttributes* attributes, G... geometry);

  std::uintptr_t mHandle = 0;
  GdiPlus::Status mLastResult = GdiPlus::Status::Ok;
};
