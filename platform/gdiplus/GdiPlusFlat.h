#pragma once
// The GDI+ flat functions the program calls, one typed declaration each: the
// export name and the C signature (64-bit Windows sizes). A caller binds a
// function through its declaration (GdiPlusLibrary::Bind), so arguments are
// converted to these types as in a call to a declared C function, and an
// argument that cannot be (a float array where colours go, an address where
// an object goes) does not compile.
//
// Records (points, rectangles, lock records, start-up input) are passed as
// the address of their bytes in GDI+'s layout. Enumerations are INT, flags
// UINT. A new function gets its line here before its first call.
#include "platform/gdiplus/GdiPlusLibrary.h"
#include "platform/win32/Win32Types.h"

#include <cstddef>
#include <cstdint>

namespace GdiPlusFlat {

using Win32::BOOL;
using Win32::UINT;
using Status = GdiPlusLibrary::Status;
using ARGB = std::uint32_t;
using INT = std::int32_t;
using REAL = float;
using Gp = GdiPlusLibrary::Object*;

// The identifier of an effect class, passed by value.
struct GUID {
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  unsigned char Data4[8];
};
static_assert(sizeof(GUID) == 16);

#define QH_GDIPLUS(name, ...) inline constexpr GdiPlusLibrary::Export<__VA_ARGS__> name = {#name}

// Start-up and the library's allocator.
QH_GDIPLUS(GdiplusStartup, Status(std::uintptr_t* token, const void* input, void* output));
QH_GDIPLUS(GdipAlloc, void*(std::size_t size));
QH_GDIPLUS(GdipFree, void(void* block));

// Graphics. Callbacks travel as plain C function addresses.
// The abort callback of image drawing and thumbnails: nonzero stops GDI+.
using DrawImageAbort = BOOL (*)(void* callbackData);
using EnumerateMetafileProc = BOOL (*)(INT recordType, UINT flags, UINT dataSize, const unsigned char* data,
                                       void* callbackData);
QH_GDIPLUS(GdipBeginContainer, Status(Gp graphics, const void* dstRect, const void* srcRect, INT unit, UINT* state));
QH_GDIPLUS(GdipBeginContainer2, Status(Gp graphics, UINT* state));
QH_GDIPLUS(GdipBeginContainerI, Status(Gp graphics, const void* dstRect, const void* srcRect, INT unit, UINT* state));
QH_GDIPLUS(GdipComment, Status(Gp graphics, UINT sizeData, const void* data));
QH_GDIPLUS(GdipCreateFromHDC, Status(std::uintptr_t hdc, Gp* graphics));
QH_GDIPLUS(GdipCreateFromHDC2, Status(std::uintptr_t hdc, std::uintptr_t device, Gp* graphics));
QH_GDIPLUS(GdipCreateFromHWND, Status(std::uintptr_t hwnd, Gp* graphics));
QH_GDIPLUS(GdipCreateFromHWNDICM, Status(std::uintptr_t hwnd, Gp* graphics));
QH_GDIPLUS(GdipCreateHalftonePalette, std::uintptr_t());
QH_GDIPLUS(GdipDeleteGraphics, Status(Gp graphics));
QH_GDIPLUS(GdipDrawArc, Status(Gp graphics, Gp pen, REAL x, REAL y, REAL width, REAL height, REAL start, REAL sweep));
QH_GDIPLUS(GdipDrawArcI, Status(Gp graphics, Gp pen, INT x, INT y, INT width, INT height, REAL start, REAL sweep));
QH_GDIPLUS(GdipDrawBezier,
           Status(Gp graphics, Gp pen, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4));
QH_GDIPLUS(GdipDrawBezierI,
           Status(Gp graphics, Gp pen, INT x1, INT y1, INT x2, INT y2, INT x3, INT y3, INT x4, INT y4));
QH_GDIPLUS(GdipDrawBeziers, Status(Gp graphics, Gp pen, const void* points, INT count));
QH_GDIPLUS(GdipDrawBeziersI, Status(Gp graphics, Gp pen, const void* points, INT count));
QH_GDIPLUS(GdipDrawCachedBitmap, Status(Gp graphics, Gp cachedBitmap, INT x, INT y));
QH_GDIPLUS(GdipDrawClosedCurve, Status(Gp graphics, Gp pen, const void* points, INT count));
QH_GDIPLUS(GdipDrawClosedCurve2, Status(Gp graphics, Gp pen, const void* points, INT count, REAL tension));
QH_GDIPLUS(GdipDrawClosedCurve2I, Status(Gp graphics, Gp pen, const void* points, INT count, REAL tension));
QH_GDIPLUS(GdipDrawClosedCurveI, Status(Gp graphics, Gp pen, const void* points, INT count));
QH_GDIPLUS(GdipDrawCurve, Status(Gp graphics, Gp pen, const void* points, INT count));
QH_GDIPLUS(GdipDrawCurve2, Status(Gp graphics, Gp pen, const void* points, INT count, REAL tension));
QH_GDIPLUS(GdipDrawCurve2I, Status(Gp graphics, Gp pen, const void* points, INT count, REAL tension));
QH_GDIPLUS(GdipDrawCurve3,
           Status(Gp graphics, Gp pen, const void* points, INT count, INT offset, INT segments, REAL tension));
QH_GDIPLUS(GdipDrawCurve3I,
           Status(Gp graphics, Gp pen, const void* points, INT count, INT offset, INT segments, REAL tension));
QH_GDIPLUS(GdipDrawCurveI, Status(Gp graphics, Gp pen, const void* points, INT count));
QH_GDIPLUS(GdipDrawDriverString, Status(Gp graphics, const void* text, INT length, Gp font, Gp brush,
                                        const void* positions, INT flags, Gp matrix));
QH_GDIPLUS(GdipDrawEllipse, Status(Gp graphics, Gp pen, REAL x, REAL y, REAL width, REAL height));
QH_GDIPLUS(GdipDrawEllipseI, Status(Gp graphics, Gp pen, INT x, INT y, INT width, INT height));
QH_GDIPLUS(GdipDrawImage, Status(Gp graphics, Gp image, REAL x, REAL y));
QH_GDIPLUS(GdipDrawImageFX,
           Status(Gp graphics, Gp image, const void* source, Gp matrix, Gp effect, Gp attributes, INT unit));
QH_GDIPLUS(GdipDrawImageI, Status(Gp graphics, Gp image, INT x, INT y));
QH_GDIPLUS(GdipDrawImagePointRect, Status(Gp graphics, Gp image, REAL x, REAL y, REAL srcX, REAL srcY, REAL srcWidth,
                                          REAL srcHeight, INT unit));
QH_GDIPLUS(GdipDrawImagePointRectI,
           Status(Gp graphics, Gp image, INT x, INT y, INT srcX, INT srcY, INT srcWidth, INT srcHeight, INT unit));
QH_GDIPLUS(GdipDrawImagePoints, Status(Gp graphics, Gp image, const void* points, INT count));
QH_GDIPLUS(GdipDrawImagePointsI, Status(Gp graphics, Gp image, const void* points, INT count));
QH_GDIPLUS(GdipDrawImagePointsRect,
           Status(Gp graphics, Gp image, const void* points, INT count, REAL srcX, REAL srcY, REAL srcWidth,
                  REAL srcHeight, INT unit, Gp attributes, DrawImageAbort callback, void* callbackData));
QH_GDIPLUS(GdipDrawImagePointsRectI,
           Status(Gp graphics, Gp image, const void* points, INT count, INT srcX, INT srcY, INT srcWidth, INT srcHeight,
                  INT unit, Gp attributes, DrawImageAbort callback, void* callbackData));
QH_GDIPLUS(GdipDrawImageRect, Status(Gp graphics, Gp image, REAL x, REAL y, REAL width, REAL height));
QH_GDIPLUS(GdipDrawImageRectI, Status(Gp graphics, Gp image, INT x, INT y, INT width, INT height));
QH_GDIPLUS(GdipDrawImageRectRect,
           Status(Gp graphics, Gp image, REAL x, REAL y, REAL width, REAL height, REAL srcX, REAL srcY, REAL srcWidth,
                  REAL srcHeight, INT unit, Gp attributes, DrawImageAbort callback, void* callbackData));
QH_GDIPLUS(GdipDrawImageRectRectI,
           Status(Gp graphics, Gp image, INT x, INT y, INT width, INT height, INT srcX, INT srcY, INT srcWidth,
                  INT srcHeight, INT unit, Gp attributes, DrawImageAbort callback, void* callbackData));
QH_GDIPLUS(GdipDrawLine, Status(Gp graphics, Gp pen, REAL x1, REAL y1, REAL x2, REAL y2));
QH_GDIPLUS(GdipDrawLineI, Status(Gp graphics, Gp pen, INT x1, INT y1, INT x2, INT y2));
QH_GDIPLUS(GdipDrawLines, Status(Gp graphics, Gp pen, const void* points, INT count));
QH_GDIPLUS(GdipDrawLinesI, Status(Gp graphics, Gp pen, const void* points, INT count));
QH_GDIPLUS(GdipDrawPath, Status(Gp graphics, Gp pen, Gp path));
QH_GDIPLUS(GdipDrawPie, Status(Gp graphics, Gp pen, REAL x, REAL y, REAL width, REAL height, REAL start, REAL sweep));
QH_GDIPLUS(GdipDrawPieI, Status(Gp graphics, Gp pen, INT x, INT y, INT width, INT height, REAL start, REAL sweep));
QH_GDIPLUS(GdipDrawPolygon, Status(Gp graphics, Gp pen, const void* points, INT count));
QH_GDIPLUS(GdipDrawPolygonI, Status(Gp graphics, Gp pen, const void* points, INT count));
QH_GDIPLUS(GdipDrawRectangle, Status(Gp graphics, Gp pen, REAL x, REAL y, REAL width, REAL height));
QH_GDIPLUS(GdipDrawRectangleI, Status(Gp graphics, Gp pen, INT x, INT y, INT width, INT height));
QH_GDIPLUS(GdipDrawRectangles, Status(Gp graphics, Gp pen, const void* rects, INT count));
QH_GDIPLUS(GdipDrawRectanglesI, Status(Gp graphics, Gp pen, const void* rects, INT count));
QH_GDIPLUS(GdipDrawString,
           Status(Gp graphics, const char16_t* text, INT length, Gp font, const void* layoutRect, Gp format, Gp brush));
QH_GDIPLUS(GdipEndContainer, Status(Gp graphics, UINT state));
QH_GDIPLUS(GdipEnumerateMetafileDestPoint, Status(Gp graphics, Gp metafile, const void* destPoint,
                                                  EnumerateMetafileProc callback, void* callbackData, Gp attributes));
QH_GDIPLUS(GdipEnumerateMetafileDestPointI, Status(Gp graphics, Gp metafile, const void* destPoint,
                                                   EnumerateMetafileProc callback, void* callbackData, Gp attributes));
QH_GDIPLUS(GdipEnumerateMetafileDestPoints, Status(Gp graphics, Gp metafile, const void* destPoints, INT count,
                                                   EnumerateMetafileProc callback, void* callbackData, Gp attributes));
QH_GDIPLUS(GdipEnumerateMetafileDestPointsI, Status(Gp graphics, Gp metafile, const void* destPoints, INT count,
                                                    EnumerateMetafileProc callback, void* callbackData, Gp attributes));
QH_GDIPLUS(GdipEnumerateMetafileDestRect, Status(Gp graphics, Gp metafile, const void* destRect,
                                                 EnumerateMetafileProc callback, void* callbackData, Gp attributes));
QH_GDIPLUS(GdipEnumerateMetafileDestRectI, Status(Gp graphics, Gp metafile, const void* destRect,
                                                  EnumerateMetafileProc callback, void* callbackData, Gp attributes));
QH_GDIPLUS(GdipEnumerateMetafileSrcRectDestPoint,
           Status(Gp graphics, Gp metafile, const void* destPoint, const void* srcRect, INT srcUnit,
                  EnumerateMetafileProc callback, void* callbackData, Gp attributes));
QH_GDIPLUS(GdipEnumerateMetafileSrcRectDestPointI,
           Status(Gp graphics, Gp metafile, const void* destPoint, const void* srcRect, INT srcUnit,
                  EnumerateMetafileProc callback, void* callbackData, Gp attributes));
QH_GDIPLUS(GdipEnumerateMetafileSrcRectDestPoints,
           Status(Gp graphics, Gp metafile, const void* destPoints, INT count, const void* srcRect, INT srcUnit,
                  EnumerateMetafileProc callback, void* callbackData, Gp attributes));
QH_GDIPLUS(GdipEnumerateMetafileSrcRectDestPointsI,
           Status(Gp graphics, Gp metafile, const void* destPoints, INT count, const void* srcRect, INT srcUnit,
                  EnumerateMetafileProc callback, void* callbackData, Gp attributes));
QH_GDIPLUS(GdipEnumerateMetafileSrcRectDestRect,
           Status(Gp graphics, Gp metafile, const void* destRect, const void* srcRect, INT srcUnit,
                  EnumerateMetafileProc callback, void* callbackData, Gp attributes));
QH_GDIPLUS(GdipEnumerateMetafileSrcRectDestRectI,
           Status(Gp graphics, Gp metafile, const void* destRect, const void* srcRect, INT srcUnit,
                  EnumerateMetafileProc callback, void* callbackData, Gp attributes));
QH_GDIPLUS(GdipFillClosedCurve, Status(Gp graphics, Gp brush, const void* points, INT count));
QH_GDIPLUS(GdipFillClosedCurve2,
           Status(Gp graphics, Gp brush, const void* points, INT count, REAL tension, INT fillMode));
QH_GDIPLUS(GdipFillClosedCurve2I,
           Status(Gp graphics, Gp brush, const void* points, INT count, REAL tension, INT fillMode));
QH_GDIPLUS(GdipFillClosedCurveI, Status(Gp graphics, Gp brush, const void* points, INT count));
QH_GDIPLUS(GdipFillEllipse, Status(Gp graphics, Gp brush, REAL x, REAL y, REAL width, REAL height));
QH_GDIPLUS(GdipFillEllipseI, Status(Gp graphics, Gp brush, INT x, INT y, INT width, INT height));
QH_GDIPLUS(GdipFillPath, Status(Gp graphics, Gp brush, Gp path));
QH_GDIPLUS(GdipFillPie, Status(Gp graphics, Gp brush, REAL x, REAL y, REAL width, REAL height, REAL start, REAL sweep));
QH_GDIPLUS(GdipFillPieI, Status(Gp graphics, Gp brush, INT x, INT y, INT width, INT height, REAL start, REAL sweep));
QH_GDIPLUS(GdipFillPolygon, Status(Gp graphics, Gp brush, const void* points, INT count, INT fillMode));
QH_GDIPLUS(GdipFillPolygonI, Status(Gp graphics, Gp brush, const void* points, INT count, INT fillMode));
QH_GDIPLUS(GdipFillRectangle, Status(Gp graphics, Gp brush, REAL x, REAL y, REAL width, REAL height));
QH_GDIPLUS(GdipFillRectangleI, Status(Gp graphics, Gp brush, INT x, INT y, INT width, INT height));
QH_GDIPLUS(GdipFillRectangles, Status(Gp graphics, Gp brush, const void* rects, INT count));
QH_GDIPLUS(GdipFillRectanglesI, Status(Gp graphics, Gp brush, const void* rects, INT count));
QH_GDIPLUS(GdipFillRegion, Status(Gp graphics, Gp brush, Gp region));
QH_GDIPLUS(GdipFlush, Status(Gp graphics, INT intention));
QH_GDIPLUS(GdipGetClip, Status(Gp graphics, Gp region));
QH_GDIPLUS(GdipGetClipBounds, Status(Gp graphics, void* rect));
QH_GDIPLUS(GdipGetClipBoundsI, Status(Gp graphics, void* rect));
QH_GDIPLUS(GdipGetCompositingMode, Status(Gp graphics, INT* mode));
QH_GDIPLUS(GdipGetCompositingQuality, Status(Gp graphics, INT* quality));
QH_GDIPLUS(GdipGetDC, Status(Gp graphics, std::uintptr_t* hdc));
QH_GDIPLUS(GdipGetDpiX, Status(Gp graphics, REAL* dpi));
QH_GDIPLUS(GdipGetDpiY, Status(Gp graphics, REAL* dpi));
QH_GDIPLUS(GdipGetImageGraphicsContext, Status(Gp image, Gp* graphics));
QH_GDIPLUS(GdipGetInterpolationMode, Status(Gp graphics, INT* mode));
QH_GDIPLUS(GdipGetNearestColor, Status(Gp graphics, ARGB* color));
QH_GDIPLUS(GdipGetPageScale, Status(Gp graphics, REAL* scale));
QH_GDIPLUS(GdipGetPageUnit, Status(Gp graphics, INT* unit));
QH_GDIPLUS(GdipGetPixelOffsetMode, Status(Gp graphics, INT* mode));
QH_GDIPLUS(GdipGetRenderingOrigin, Status(Gp graphics, INT* x, INT* y));
QH_GDIPLUS(GdipGetSmoothingMode, Status(Gp graphics, INT* mode));
QH_GDIPLUS(GdipGetTextContrast, Status(Gp graphics, UINT* contrast));
QH_GDIPLUS(GdipGetTextRenderingHint, Status(Gp graphics, INT* hint));
QH_GDIPLUS(GdipGetVisibleClipBounds, Status(Gp graphics, void* rect));
QH_GDIPLUS(GdipGetVisibleClipBoundsI, Status(Gp graphics, void* rect));
QH_GDIPLUS(GdipGetWorldTransform, Status(Gp graphics, Gp matrix));
QH_GDIPLUS(GdipGraphicsClear, Status(Gp graphics, ARGB color));
QH_GDIPLUS(GdipIsClipEmpty, Status(Gp graphics, BOOL* result));
QH_GDIPLUS(GdipIsVisibleClipEmpty, Status(Gp graphics, BOOL* result));
QH_GDIPLUS(GdipIsVisiblePoint, Status(Gp graphics, REAL x, REAL y, BOOL* result));
QH_GDIPLUS(GdipIsVisiblePointI, Status(Gp graphics, INT x, INT y, BOOL* result));
QH_GDIPLUS(GdipIsVisibleRect, Status(Gp graphics, REAL x, REAL y, REAL width, REAL height, BOOL* result));
QH_GDIPLUS(GdipIsVisibleRectI, Status(Gp graphics, INT x, INT y, INT width, INT height, BOOL* result));
QH_GDIPLUS(GdipMeasureCharacterRanges, Status(Gp graphics, const char16_t* text, INT length, Gp font,
                                              const void* layoutRect, Gp format, INT regionCount, Gp* regions));
QH_GDIPLUS(GdipMeasureDriverString, Status(Gp graphics, const void* text, INT length, Gp font, const void* positions,
                                           INT flags, Gp matrix, void* boundingBox));
QH_GDIPLUS(GdipMeasureString, Status(Gp graphics, const char16_t* text, INT length, Gp font, const void* layoutRect,
                                     Gp format, void* boundingBox, INT* codepointsFitted, INT* linesFilled));
QH_GDIPLUS(GdipMultiplyWorldTransform, Status(Gp graphics, Gp matrix, INT order));
QH_GDIPLUS(GdipReleaseDC, Status(Gp graphics, std::uintptr_t hdc));
QH_GDIPLUS(GdipResetClip, Status(Gp graphics));
QH_GDIPLUS(GdipResetWorldTransform, Status(Gp graphics));
QH_GDIPLUS(GdipRestoreGraphics, Status(Gp graphics, UINT state));
QH_GDIPLUS(GdipRotateWorldTransform, Status(Gp graphics, REAL angle, INT order));
QH_GDIPLUS(GdipSaveGraphics, Status(Gp graphics, UINT* state));
QH_GDIPLUS(GdipScaleWorldTransform, Status(Gp graphics, REAL sx, REAL sy, INT order));
QH_GDIPLUS(GdipSetClipGraphics, Status(Gp graphics, Gp source, INT combineMode));
QH_GDIPLUS(GdipSetClipHrgn, Status(Gp graphics, std::uintptr_t hrgn, INT combineMode));
QH_GDIPLUS(GdipSetClipPath, Status(Gp graphics, Gp path, INT combineMode));
QH_GDIPLUS(GdipSetClipRect, Status(Gp graphics, REAL x, REAL y, REAL width, REAL height, INT combineMode));
QH_GDIPLUS(GdipSetClipRectI, Status(Gp graphics, INT x, INT y, INT width, INT height, INT combineMode));
QH_GDIPLUS(GdipSetClipRegion, Status(Gp graphics, Gp region, INT combineMode));
QH_GDIPLUS(GdipSetCompositingMode, Status(Gp graphics, INT mode));
QH_GDIPLUS(GdipSetCompositingQuality, Status(Gp graphics, INT quality));
QH_GDIPLUS(GdipSetInterpolationMode, Status(Gp graphics, INT mode));
QH_GDIPLUS(GdipSetPageScale, Status(Gp graphics, REAL scale));
QH_GDIPLUS(GdipSetPageUnit, Status(Gp graphics, INT unit));
QH_GDIPLUS(GdipSetPixelOffsetMode, Status(Gp graphics, INT mode));
QH_GDIPLUS(GdipSetRenderingOrigin, Status(Gp graphics, INT x, INT y));
QH_GDIPLUS(GdipSetSmoothingMode, Status(Gp graphics, INT mode));
QH_GDIPLUS(GdipSetTextContrast, Status(Gp graphics, UINT contrast));
QH_GDIPLUS(GdipSetTextRenderingHint, Status(Gp graphics, INT hint));
QH_GDIPLUS(GdipSetWorldTransform, Status(Gp graphics, Gp matrix));
QH_GDIPLUS(GdipTransformPoints, Status(Gp graphics, INT destSpace, INT srcSpace, void* points, INT count));
QH_GDIPLUS(GdipTransformPointsI, Status(Gp graphics, INT destSpace, INT srcSpace, void* points, INT count));
QH_GDIPLUS(GdipTranslateClip, Status(Gp graphics, REAL dx, REAL dy));
QH_GDIPLUS(GdipTranslateClipI, Status(Gp graphics, INT dx, INT dy));
QH_GDIPLUS(GdipTranslateWorldTransform, Status(Gp graphics, REAL dx, REAL dy, INT order));

// Images, bitmaps and image attributes.
QH_GDIPLUS(GdipBitmapLockBits, Status(Gp bitmap, const void* rect, UINT flags, INT format, void* lockedData));
QH_GDIPLUS(GdipBitmapUnlockBits, Status(Gp bitmap, void* lockedData));
QH_GDIPLUS(GdipCreateBitmapFromScan0, Status(INT width, INT height, INT stride, INT format, void* scan0, Gp* bitmap));
QH_GDIPLUS(GdipCreateImageAttributes, Status(Gp* attributes));
QH_GDIPLUS(GdipDisposeImage, Status(Gp image));
QH_GDIPLUS(GdipDisposeImageAttributes, Status(Gp attributes));
QH_GDIPLUS(GdipGetImageHeight, Status(Gp image, UINT* height));
QH_GDIPLUS(GdipGetImageWidth, Status(Gp image, UINT* width));

// Images.
QH_GDIPLUS(GdipCloneImage, Status(Gp image, Gp* copy));
QH_GDIPLUS(GdipGetAllPropertyItems, Status(Gp image, UINT totalSize, UINT count, void* items));
QH_GDIPLUS(GdipGetEncoderParameterList, Status(Gp image, const void* encoder, UINT size, void* parameters));
QH_GDIPLUS(GdipGetEncoderParameterListSize, Status(Gp image, const void* encoder, UINT* size));
QH_GDIPLUS(GdipGetImageBounds, Status(Gp image, void* rect, INT* unit));
QH_GDIPLUS(GdipGetImageDimension, Status(Gp image, REAL* width, REAL* height));
QH_GDIPLUS(GdipGetImageFlags, Status(Gp image, UINT* flags));
QH_GDIPLUS(GdipGetImageHorizontalResolution, Status(Gp image, REAL* resolution));
QH_GDIPLUS(GdipGetImagePalette, Status(Gp image, void* palette, INT size));
QH_GDIPLUS(GdipGetImagePaletteSize, Status(Gp image, INT* size));
QH_GDIPLUS(GdipGetImagePixelFormat, Status(Gp image, INT* format));
QH_GDIPLUS(GdipGetImageRawFormat, Status(Gp image, void* format));
QH_GDIPLUS(GdipGetImageThumbnail,
           Status(Gp image, UINT width, UINT height, Gp* thumbnail, DrawImageAbort abort, void* data));
QH_GDIPLUS(GdipGetImageType, Status(Gp image, INT* type));
QH_GDIPLUS(GdipGetImageVerticalResolution, Status(Gp image, REAL* resolution));
QH_GDIPLUS(GdipGetPropertyCount, Status(Gp image, UINT* count));
QH_GDIPLUS(GdipGetPropertyIdList, Status(Gp image, UINT count, UINT* ids));
QH_GDIPLUS(GdipGetPropertyItem, Status(Gp image, UINT id, UINT size, void* item));
QH_GDIPLUS(GdipGetPropertyItemSize, Status(Gp image, UINT id, UINT* size));
QH_GDIPLUS(GdipGetPropertySize, Status(Gp image, UINT* totalSize, UINT* count));
QH_GDIPLUS(GdipImageGetFrameCount, Status(Gp image, const void* dimension, UINT* count));
QH_GDIPLUS(GdipImageGetFrameDimensionsCount, Status(Gp image, UINT* count));
QH_GDIPLUS(GdipImageGetFrameDimensionsList, Status(Gp image, void* dimensions, UINT count));
QH_GDIPLUS(GdipImageRotateFlip, Status(Gp image, INT kind));
QH_GDIPLUS(GdipImageSelectActiveFrame, Status(Gp image, const void* dimension, UINT index));
QH_GDIPLUS(GdipLoadImageFromFile, Status(const char16_t* file, Gp* image));
QH_GDIPLUS(GdipLoadImageFromFileICM, Status(const char16_t* file, Gp* image));
QH_GDIPLUS(GdipRemovePropertyItem, Status(Gp image, UINT id));
QH_GDIPLUS(GdipSaveAdd, Status(Gp image, const void* parameters));
QH_GDIPLUS(GdipSaveAddImage, Status(Gp image, Gp added, const void* parameters));
QH_GDIPLUS(GdipSaveImageToFile, Status(Gp image, const char16_t* file, const void* encoder, const void* parameters));
QH_GDIPLUS(GdipSetImagePalette, Status(Gp image, const void* palette));
QH_GDIPLUS(GdipSetPropertyItem, Status(Gp image, const void* item));

// Bitmaps and cached bitmaps. GDI bitmap, icon, palette and module handles
// are addresses.
QH_GDIPLUS(GdipBitmapApplyEffect,
           Status(Gp bitmap, Gp effect, const void* rect, BOOL useAuxData, void** auxData, INT* auxDataSize));
QH_GDIPLUS(GdipBitmapCreateApplyEffect, Status(Gp* inputs, INT count, Gp effect, const void* rect, void* outputRect,
                                               Gp* output, BOOL useAuxData, void** auxData, INT* auxDataSize));
QH_GDIPLUS(GdipBitmapGetPixel, Status(Gp bitmap, INT x, INT y, ARGB* color));
QH_GDIPLUS(GdipBitmapSetPixel, Status(Gp bitmap, INT x, INT y, ARGB color));
QH_GDIPLUS(GdipBitmapSetResolution, Status(Gp bitmap, REAL horizontal, REAL vertical));
QH_GDIPLUS(GdipCloneBitmapAreaI, Status(INT x, INT y, INT width, INT height, INT format, Gp source, Gp* copy));
QH_GDIPLUS(GdipCreateBitmapFromFile, Status(const char16_t* file, Gp* bitmap));
QH_GDIPLUS(GdipCreateBitmapFromFileICM, Status(const char16_t* file, Gp* bitmap));
QH_GDIPLUS(GdipCreateBitmapFromGraphics, Status(INT width, INT height, Gp graphics, Gp* bitmap));
QH_GDIPLUS(GdipCreateBitmapFromHBITMAP, Status(void* hbitmap, void* hpalette, Gp* bitmap));
QH_GDIPLUS(GdipCreateBitmapFromHICON, Status(void* hicon, Gp* bitmap));
QH_GDIPLUS(GdipCreateBitmapFromResource, Status(void* module, const char16_t* name, Gp* bitmap));
QH_GDIPLUS(GdipCreateCachedBitmap, Status(Gp bitmap, Gp graphics, Gp* cached));
QH_GDIPLUS(GdipCreateHBITMAPFromBitmap, Status(Gp bitmap, void** hbitmap, ARGB background));
QH_GDIPLUS(GdipCreateHICONFromBitmap, Status(Gp bitmap, void** hicon));
QH_GDIPLUS(GdipDeleteCachedBitmap, Status(Gp cached));

// Metafiles. Metafile and device-context handles are addresses; the
// header argument is GDI+'s 140-byte MetafileHeader.
QH_GDIPLUS(GdipCreateMetafileFromEmf, Status(void* hemf, BOOL deleteEmf, Gp* metafile));
QH_GDIPLUS(GdipCreateMetafileFromFile, Status(const char16_t* file, Gp* metafile));
QH_GDIPLUS(GdipCreateMetafileFromWmf, Status(void* hwmf, BOOL deleteWmf, const void* placeable, Gp* metafile));
QH_GDIPLUS(GdipCreateMetafileFromWmfFile, Status(const char16_t* file, const void* placeable, Gp* metafile));
QH_GDIPLUS(GdipEmfToWmfBits, UINT(void* hemf, UINT size, unsigned char* buffer, INT mapMode, INT flags));
QH_GDIPLUS(GdipGetHemfFromMetafile, Status(Gp metafile, void** hemf));
QH_GDIPLUS(GdipGetMetafileDownLevelRasterizationLimit, Status(Gp metafile, UINT* dpi));
QH_GDIPLUS(GdipGetMetafileHeaderFromEmf, Status(void* hemf, void* header));
QH_GDIPLUS(GdipGetMetafileHeaderFromFile, Status(const char16_t* file, void* header));
QH_GDIPLUS(GdipGetMetafileHeaderFromMetafile, Status(Gp metafile, void* header));
QH_GDIPLUS(GdipGetMetafileHeaderFromWmf, Status(void* hwmf, const void* placeable, void* header));
QH_GDIPLUS(GdipPlayMetafileRecord, Status(Gp metafile, INT recordType, UINT flags, UINT size, const void* data));
QH_GDIPLUS(GdipRecordMetafile,
           Status(void* hdc, INT type, const void* frame, INT frameUnit, const char16_t* description, Gp* metafile));
QH_GDIPLUS(GdipRecordMetafileFileName, Status(const char16_t* file, void* hdc, INT type, const void* frame,
                                              INT frameUnit, const char16_t* description, Gp* metafile));
QH_GDIPLUS(GdipRecordMetafileFileNameI, Status(const char16_t* file, void* hdc, INT type, const void* frame,
                                               INT frameUnit, const char16_t* description, Gp* metafile));
QH_GDIPLUS(GdipRecordMetafileI,
           Status(void* hdc, INT type, const void* frame, INT frameUnit, const char16_t* description, Gp* metafile));
QH_GDIPLUS(GdipSetMetafileDownLevelRasterizationLimit, Status(Gp metafile, UINT dpi));

// Image attributes.
QH_GDIPLUS(GdipCloneImageAttributes, Status(Gp attributes, Gp* copy));
QH_GDIPLUS(GdipGetImageAttributesAdjustedPalette, Status(Gp attributes, void* palette, INT type));
QH_GDIPLUS(GdipResetImageAttributes, Status(Gp attributes, INT type));
QH_GDIPLUS(GdipSetImageAttributesColorKeys, Status(Gp attributes, INT type, BOOL enable, ARGB low, ARGB high));
QH_GDIPLUS(GdipSetImageAttributesColorMatrix,
           Status(Gp attributes, INT type, BOOL enable, const void* matrix, const void* grayMatrix, INT flags));
QH_GDIPLUS(GdipSetImageAttributesGamma, Status(Gp attributes, INT type, BOOL enable, REAL gamma));
QH_GDIPLUS(GdipSetImageAttributesNoOp, Status(Gp attributes, INT type, BOOL enable));
QH_GDIPLUS(GdipSetImageAttributesOutputChannel, Status(Gp attributes, INT type, BOOL enable, INT channel));
QH_GDIPLUS(GdipSetImageAttributesOutputChannelColorProfile,
           Status(Gp attributes, INT type, BOOL enable, const char16_t* profile));
QH_GDIPLUS(GdipSetImageAttributesRemapTable, Status(Gp attributes, INT type, BOOL enable, UINT count, const void* map));
QH_GDIPLUS(GdipSetImageAttributesThreshold, Status(Gp attributes, INT type, BOOL enable, REAL threshold));
QH_GDIPLUS(GdipSetImageAttributesToIdentity, Status(Gp attributes, INT type));
QH_GDIPLUS(GdipSetImageAttributesWrapMode, Status(Gp attributes, INT wrapMode, ARGB color, BOOL clamp));

// Paths. Point arrays are 8 bytes a point (floats, or 32-bit integers in the
// I forms), rectangle arrays 16 bytes a rectangle.
QH_GDIPLUS(GdipAddPathArc, Status(Gp path, REAL x, REAL y, REAL width, REAL height, REAL start, REAL sweep));
QH_GDIPLUS(GdipAddPathArcI, Status(Gp path, INT x, INT y, INT width, INT height, REAL start, REAL sweep));
QH_GDIPLUS(GdipAddPathBezier, Status(Gp path, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4));
QH_GDIPLUS(GdipAddPathBezierI, Status(Gp path, INT x1, INT y1, INT x2, INT y2, INT x3, INT y3, INT x4, INT y4));
QH_GDIPLUS(GdipAddPathBeziers, Status(Gp path, const void* points, INT count));
QH_GDIPLUS(GdipAddPathBeziersI, Status(Gp path, const void* points, INT count));
QH_GDIPLUS(GdipAddPathClosedCurve, Status(Gp path, const void* points, INT count));
QH_GDIPLUS(GdipAddPathClosedCurve2, Status(Gp path, const void* points, INT count, REAL tension));
QH_GDIPLUS(GdipAddPathClosedCurve2I, Status(Gp path, const void* points, INT count, REAL tension));
QH_GDIPLUS(GdipAddPathClosedCurveI, Status(Gp path, const void* points, INT count));
QH_GDIPLUS(GdipAddPathCurve, Status(Gp path, const void* points, INT count));
QH_GDIPLUS(GdipAddPathCurve2, Status(Gp path, const void* points, INT count, REAL tension));
QH_GDIPLUS(GdipAddPathCurve2I, Status(Gp path, const void* points, INT count, REAL tension));
QH_GDIPLUS(GdipAddPathCurve3, Status(Gp path, const void* points, INT count, INT offset, INT segments, REAL tension));
QH_GDIPLUS(GdipAddPathCurve3I, Status(Gp path, const void* points, INT count, INT offset, INT segments, REAL tension));
QH_GDIPLUS(GdipAddPathCurveI, Status(Gp path, const void* points, INT count));
QH_GDIPLUS(GdipAddPathEllipse, Status(Gp path, REAL x, REAL y, REAL width, REAL height));
QH_GDIPLUS(GdipAddPathEllipseI, Status(Gp path, INT x, INT y, INT width, INT height));
QH_GDIPLUS(GdipAddPathLine, Status(Gp path, REAL x1, REAL y1, REAL x2, REAL y2));
QH_GDIPLUS(GdipAddPathLine2, Status(Gp path, const void* points, INT count));
QH_GDIPLUS(GdipAddPathLine2I, Status(Gp path, const void* points, INT count));
QH_GDIPLUS(GdipAddPathLineI, Status(Gp path, INT x1, INT y1, INT x2, INT y2));
QH_GDIPLUS(GdipAddPathPath, Status(Gp path, Gp added, BOOL connect));
QH_GDIPLUS(GdipAddPathPie, Status(Gp path, REAL x, REAL y, REAL width, REAL height, REAL start, REAL sweep));
QH_GDIPLUS(GdipAddPathPieI, Status(Gp path, INT x, INT y, INT width, INT height, REAL start, REAL sweep));
QH_GDIPLUS(GdipAddPathPolygon, Status(Gp path, const void* points, INT count));
QH_GDIPLUS(GdipAddPathPolygonI, Status(Gp path, const void* points, INT count));
QH_GDIPLUS(GdipAddPathRectangle, Status(Gp path, REAL x, REAL y, REAL width, REAL height));
QH_GDIPLUS(GdipAddPathRectangleI, Status(Gp path, INT x, INT y, INT width, INT height));
QH_GDIPLUS(GdipAddPathRectangles, Status(Gp path, const void* rects, INT count));
QH_GDIPLUS(GdipAddPathRectanglesI, Status(Gp path, const void* rects, INT count));
QH_GDIPLUS(GdipAddPathString, Status(Gp path, const char16_t* text, INT length, Gp family, INT style, REAL size,
                                     const void* layout, Gp format));
QH_GDIPLUS(GdipAddPathStringI, Status(Gp path, const char16_t* text, INT length, Gp family, INT style, REAL size,
                                      const void* layout, Gp format));
QH_GDIPLUS(GdipClearPathMarkers, Status(Gp path));
QH_GDIPLUS(GdipClonePath, Status(Gp path, Gp* copy));
QH_GDIPLUS(GdipClosePathFigure, Status(Gp path));
QH_GDIPLUS(GdipClosePathFigures, Status(Gp path));
QH_GDIPLUS(GdipCreatePath, Status(INT fillMode, Gp* path));
QH_GDIPLUS(GdipCreatePath2, Status(const void* points, const void* types, INT count, INT fillMode, Gp* path));
QH_GDIPLUS(GdipCreatePath2I, Status(const void* points, const void* types, INT count, INT fillMode, Gp* path));
QH_GDIPLUS(GdipDeletePath, Status(Gp path));
QH_GDIPLUS(GdipFlattenPath, Status(Gp path, Gp matrix, REAL flatness));
QH_GDIPLUS(GdipGetPathData, Status(Gp path, void* data));
QH_GDIPLUS(GdipGetPathFillMode, Status(Gp path, INT* fillMode));
QH_GDIPLUS(GdipGetPathLastPoint, Status(Gp path, void* point));
QH_GDIPLUS(GdipGetPathPoints, Status(Gp path, void* points, INT count));
QH_GDIPLUS(GdipGetPathPointsI, Status(Gp path, void* points, INT count));
QH_GDIPLUS(GdipGetPathTypes, Status(Gp path, void* types, INT count));
QH_GDIPLUS(GdipGetPathWorldBounds, Status(Gp path, void* bounds, Gp matrix, Gp pen));
QH_GDIPLUS(GdipGetPathWorldBoundsI, Status(Gp path, void* bounds, Gp matrix, Gp pen));
QH_GDIPLUS(GdipGetPointCount, Status(Gp path, INT* count));
QH_GDIPLUS(GdipIsOutlineVisiblePathPoint, Status(Gp path, REAL x, REAL y, Gp pen, Gp graphics, BOOL* visible));
QH_GDIPLUS(GdipIsOutlineVisiblePathPointI, Status(Gp path, INT x, INT y, Gp pen, Gp graphics, BOOL* visible));
QH_GDIPLUS(GdipIsVisiblePathPoint, Status(Gp path, REAL x, REAL y, Gp graphics, BOOL* visible));
QH_GDIPLUS(GdipIsVisiblePathPointI, Status(Gp path, INT x, INT y, Gp graphics, BOOL* visible));
QH_GDIPLUS(GdipResetPath, Status(Gp path));
QH_GDIPLUS(GdipReversePath, Status(Gp path));
QH_GDIPLUS(GdipSetPathFillMode, Status(Gp path, INT fillMode));
QH_GDIPLUS(GdipSetPathMarker, Status(Gp path));
QH_GDIPLUS(GdipStartPathFigure, Status(Gp path));
QH_GDIPLUS(GdipTransformPath, Status(Gp path, Gp matrix));
QH_GDIPLUS(GdipWarpPath, Status(Gp path, Gp matrix, const void* points, INT count, REAL x, REAL y, REAL width,
                                REAL height, INT warpMode, REAL flatness));
QH_GDIPLUS(GdipWidenPath, Status(Gp path, Gp pen, Gp matrix, REAL flatness));
QH_GDIPLUS(GdipWindingModeOutline, Status(Gp path, Gp matrix, REAL flatness));

// Fonts, font families and font collections. Family names are at most 32
// UTF-16 units with the ending zero.
QH_GDIPLUS(GdipCloneFont, Status(Gp font, Gp* copy));
QH_GDIPLUS(GdipCloneFontFamily, Status(Gp family, Gp* copy));
QH_GDIPLUS(GdipCreateFont, Status(Gp family, REAL size, INT style, INT unit, Gp* font));
QH_GDIPLUS(GdipCreateFontFamilyFromName, Status(const char16_t* name, Gp collection, Gp* family));
QH_GDIPLUS(GdipCreateFontFromDC, Status(void* hdc, Gp* font));
QH_GDIPLUS(GdipCreateFontFromLogfontA, Status(void* hdc, const void* logfont, Gp* font));
QH_GDIPLUS(GdipDeleteFont, Status(Gp font));
QH_GDIPLUS(GdipDeleteFontFamily, Status(Gp family));
QH_GDIPLUS(GdipDeletePrivateFontCollection, Status(Gp* collection));
QH_GDIPLUS(GdipGetCellAscent, Status(Gp family, INT style, std::uint16_t* ascent));
QH_GDIPLUS(GdipGetCellDescent, Status(Gp family, INT style, std::uint16_t* descent));
QH_GDIPLUS(GdipGetEmHeight, Status(Gp family, INT style, std::uint16_t* height));
QH_GDIPLUS(GdipGetFamily, Status(Gp font, Gp* family));
QH_GDIPLUS(GdipGetFamilyName, Status(Gp family, char16_t* name, std::uint16_t language));
QH_GDIPLUS(GdipGetFontCollectionFamilyCount, Status(Gp collection, INT* count));
QH_GDIPLUS(GdipGetFontCollectionFamilyList, Status(Gp collection, INT count, Gp* families, INT* found));
QH_GDIPLUS(GdipGetFontHeight, Status(Gp font, Gp graphics, REAL* height));
QH_GDIPLUS(GdipGetFontHeightGivenDPI, Status(Gp font, REAL dpi, REAL* height));
QH_GDIPLUS(GdipGetFontSize, Status(Gp font, REAL* size));
QH_GDIPLUS(GdipGetFontStyle, Status(Gp font, INT* style));
QH_GDIPLUS(GdipGetFontUnit, Status(Gp font, INT* unit));
QH_GDIPLUS(GdipGetGenericFontFamilyMonospace, Status(Gp* family));
QH_GDIPLUS(GdipGetGenericFontFamilySansSerif, Status(Gp* family));
QH_GDIPLUS(GdipGetGenericFontFamilySerif, Status(Gp* family));
QH_GDIPLUS(GdipGetLineSpacing, Status(Gp family, INT style, std::uint16_t* spacing));
QH_GDIPLUS(GdipGetLogFontW, Status(Gp font, Gp graphics, void* logfont));
QH_GDIPLUS(GdipIsStyleAvailable, Status(Gp family, INT style, BOOL* available));
QH_GDIPLUS(GdipNewInstalledFontCollection, Status(Gp* collection));
QH_GDIPLUS(GdipNewPrivateFontCollection, Status(Gp* collection));
QH_GDIPLUS(GdipPrivateAddFontFile, Status(Gp collection, const char16_t* file));
QH_GDIPLUS(GdipPrivateAddMemoryFont, Status(Gp collection, const void* memory, INT length));

// Regions. GDI region handles are addresses.
QH_GDIPLUS(GdipCloneRegion, Status(Gp region, Gp* copy));
QH_GDIPLUS(GdipCombineRegionPath, Status(Gp region, Gp path, INT mode));
QH_GDIPLUS(GdipCombineRegionRect, Status(Gp region, const void* rect, INT mode));
QH_GDIPLUS(GdipCombineRegionRectI, Status(Gp region, const void* rect, INT mode));
QH_GDIPLUS(GdipCombineRegionRegion, Status(Gp region, Gp other, INT mode));
QH_GDIPLUS(GdipCreateRegion, Status(Gp* region));
QH_GDIPLUS(GdipCreateRegionHrgn, Status(void* hrgn, Gp* region));
QH_GDIPLUS(GdipCreateRegionPath, Status(Gp path, Gp* region));
QH_GDIPLUS(GdipCreateRegionRect, Status(const void* rect, Gp* region));
QH_GDIPLUS(GdipCreateRegionRectI, Status(const void* rect, Gp* region));
QH_GDIPLUS(GdipCreateRegionRgnData, Status(const void* data, INT size, Gp* region));
QH_GDIPLUS(GdipDeleteRegion, Status(Gp region));
QH_GDIPLUS(GdipGetRegionBounds, Status(Gp region, Gp graphics, void* rect));
QH_GDIPLUS(GdipGetRegionBoundsI, Status(Gp region, Gp graphics, void* rect));
QH_GDIPLUS(GdipGetRegionData, Status(Gp region, void* buffer, UINT size, UINT* filled));
QH_GDIPLUS(GdipGetRegionDataSize, Status(Gp region, UINT* size));
QH_GDIPLUS(GdipGetRegionHRgn, Status(Gp region, Gp graphics, void** hrgn));
QH_GDIPLUS(GdipGetRegionScans, Status(Gp region, void* rects, INT* count, Gp matrix));
QH_GDIPLUS(GdipGetRegionScansCount, Status(Gp region, UINT* count, Gp matrix));
QH_GDIPLUS(GdipGetRegionScansI, Status(Gp region, void* rects, INT* count, Gp matrix));
QH_GDIPLUS(GdipIsEmptyRegion, Status(Gp region, Gp graphics, BOOL* empty));
QH_GDIPLUS(GdipIsEqualRegion, Status(Gp region, Gp other, Gp graphics, BOOL* equal));
QH_GDIPLUS(GdipIsInfiniteRegion, Status(Gp region, Gp graphics, BOOL* infinite));
QH_GDIPLUS(GdipIsVisibleRegionPoint, Status(Gp region, REAL x, REAL y, Gp graphics, BOOL* visible));
QH_GDIPLUS(GdipIsVisibleRegionPointI, Status(Gp region, INT x, INT y, Gp graphics, BOOL* visible));
QH_GDIPLUS(GdipIsVisibleRegionRect,
           Status(Gp region, REAL x, REAL y, REAL width, REAL height, Gp graphics, BOOL* visible));
QH_GDIPLUS(GdipIsVisibleRegionRectI,
           Status(Gp region, INT x, INT y, INT width, INT height, Gp graphics, BOOL* visible));
QH_GDIPLUS(GdipSetEmpty, Status(Gp region));
QH_GDIPLUS(GdipSetInfinite, Status(Gp region));
QH_GDIPLUS(GdipTransformRegion, Status(Gp region, Gp matrix));
QH_GDIPLUS(GdipTranslateRegion, Status(Gp region, REAL dx, REAL dy));
QH_GDIPLUS(GdipTranslateRegionI, Status(Gp region, INT dx, INT dy));

// String formats.
QH_GDIPLUS(GdipCloneStringFormat, Status(Gp format, Gp* copy));
QH_GDIPLUS(GdipCreateStringFormat, Status(INT flags, std::uint16_t language, Gp* format));
QH_GDIPLUS(GdipDeleteStringFormat, Status(Gp format));
QH_GDIPLUS(GdipGetStringFormatAlign, Status(Gp format, INT* alignment));
QH_GDIPLUS(GdipGetStringFormatDigitSubstitution, Status(Gp format, std::uint16_t* language, INT* method));
QH_GDIPLUS(GdipGetStringFormatFlags, Status(Gp format, INT* flags));
QH_GDIPLUS(GdipGetStringFormatHotkeyPrefix, Status(Gp format, INT* prefix));
QH_GDIPLUS(GdipGetStringFormatLineAlign, Status(Gp format, INT* alignment));
QH_GDIPLUS(GdipGetStringFormatMeasurableCharacterRangeCount, Status(Gp format, INT* count));
QH_GDIPLUS(GdipGetStringFormatTabStopCount, Status(Gp format, INT* count));
QH_GDIPLUS(GdipGetStringFormatTabStops, Status(Gp format, INT count, REAL* firstOffset, REAL* tabStops));
QH_GDIPLUS(GdipGetStringFormatTrimming, Status(Gp format, INT* trimming));
QH_GDIPLUS(GdipSetStringFormatAlign, Status(Gp format, INT alignment));
QH_GDIPLUS(GdipSetStringFormatDigitSubstitution, Status(Gp format, std::uint16_t language, INT method));
QH_GDIPLUS(GdipSetStringFormatFlags, Status(Gp format, INT flags));
QH_GDIPLUS(GdipSetStringFormatHotkeyPrefix, Status(Gp format, INT prefix));
QH_GDIPLUS(GdipSetStringFormatLineAlign, Status(Gp format, INT alignment));
QH_GDIPLUS(GdipSetStringFormatMeasurableCharacterRanges, Status(Gp format, INT count, const void* ranges));
QH_GDIPLUS(GdipSetStringFormatTabStops, Status(Gp format, REAL firstOffset, INT count, const REAL* tabStops));
QH_GDIPLUS(GdipSetStringFormatTrimming, Status(Gp format, INT trimming));
QH_GDIPLUS(GdipStringFormatGetGenericDefault, Status(Gp* format));
QH_GDIPLUS(GdipStringFormatGetGenericTypographic, Status(Gp* format));

// Matrices.
QH_GDIPLUS(GdipCloneMatrix, Status(Gp matrix, Gp* copy));
QH_GDIPLUS(GdipCreateMatrix, Status(Gp* matrix));
QH_GDIPLUS(GdipCreateMatrix2, Status(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy, Gp* matrix));
QH_GDIPLUS(GdipCreateMatrix3, Status(const void* rect, const void* corners, Gp* matrix));
QH_GDIPLUS(GdipCreateMatrix3I, Status(const void* rect, const void* corners, Gp* matrix));
QH_GDIPLUS(GdipDeleteMatrix, Status(Gp matrix));
QH_GDIPLUS(GdipGetMatrixElements, Status(Gp matrix, REAL* elements));
QH_GDIPLUS(GdipInvertMatrix, Status(Gp matrix));
QH_GDIPLUS(GdipIsMatrixEqual, Status(Gp matrix, Gp other, BOOL* equal));
QH_GDIPLUS(GdipIsMatrixIdentity, Status(Gp matrix, BOOL* identity));
QH_GDIPLUS(GdipIsMatrixInvertible, Status(Gp matrix, BOOL* invertible));
QH_GDIPLUS(GdipMultiplyMatrix, Status(Gp matrix, Gp other, INT order));
QH_GDIPLUS(GdipRotateMatrix, Status(Gp matrix, REAL angle, INT order));
QH_GDIPLUS(GdipScaleMatrix, Status(Gp matrix, REAL sx, REAL sy, INT order));
QH_GDIPLUS(GdipSetMatrixElements, Status(Gp matrix, REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy));
QH_GDIPLUS(GdipShearMatrix, Status(Gp matrix, REAL shx, REAL shy, INT order));
QH_GDIPLUS(GdipTransformMatrixPoints, Status(Gp matrix, void* points, INT count));
QH_GDIPLUS(GdipTransformMatrixPointsI, Status(Gp matrix, void* points, INT count));
QH_GDIPLUS(GdipTranslateMatrix, Status(Gp matrix, REAL dx, REAL dy, INT order));
QH_GDIPLUS(GdipVectorTransformMatrixPoints, Status(Gp matrix, void* points, INT count));
QH_GDIPLUS(GdipVectorTransformMatrixPointsI, Status(Gp matrix, void* points, INT count));

// Brushes of every kind.
QH_GDIPLUS(GdipCloneBrush, Status(Gp brush, Gp* copy));
QH_GDIPLUS(GdipDeleteBrush, Status(Gp brush));
QH_GDIPLUS(GdipGetBrushType, Status(Gp brush, INT* type));

// Solid and hatch brushes.
QH_GDIPLUS(GdipCreateHatchBrush, Status(INT style, ARGB foreground, ARGB background, Gp* brush));
QH_GDIPLUS(GdipCreateSolidFill, Status(ARGB color, Gp* brush));
QH_GDIPLUS(GdipGetHatchBackgroundColor, Status(Gp brush, ARGB* color));
QH_GDIPLUS(GdipGetHatchForegroundColor, Status(Gp brush, ARGB* color));
QH_GDIPLUS(GdipGetHatchStyle, Status(Gp brush, INT* style));
QH_GDIPLUS(GdipGetSolidFillColor, Status(Gp brush, ARGB* color));
QH_GDIPLUS(GdipSetSolidFillColor, Status(Gp brush, ARGB color));

// Linear gradient brushes.
QH_GDIPLUS(GdipCreateLineBrush,
           Status(const void* start, const void* end, ARGB startColor, ARGB endColor, INT wrapMode, Gp* brush));
QH_GDIPLUS(GdipCreateLineBrushFromRect,
           Status(const void* rect, ARGB startColor, ARGB endColor, INT mode, INT wrapMode, Gp* brush));
QH_GDIPLUS(GdipCreateLineBrushFromRectI,
           Status(const void* rect, ARGB startColor, ARGB endColor, INT mode, INT wrapMode, Gp* brush));
QH_GDIPLUS(GdipCreateLineBrushFromRectWithAngle, Status(const void* rect, ARGB startColor, ARGB endColor, REAL angle,
                                                        BOOL isAngleScalable, INT wrapMode, Gp* brush));
QH_GDIPLUS(GdipCreateLineBrushFromRectWithAngleI, Status(const void* rect, ARGB startColor, ARGB endColor, REAL angle,
                                                         BOOL isAngleScalable, INT wrapMode, Gp* brush));
QH_GDIPLUS(GdipCreateLineBrushI,
           Status(const void* start, const void* end, ARGB startColor, ARGB endColor, INT wrapMode, Gp* brush));
QH_GDIPLUS(GdipGetLineBlend, Status(Gp brush, REAL* factors, REAL* positions, INT count));
QH_GDIPLUS(GdipGetLineBlendCount, Status(Gp brush, INT* count));
QH_GDIPLUS(GdipGetLineColors, Status(Gp brush, ARGB* colors));
QH_GDIPLUS(GdipGetLineGammaCorrection, Status(Gp brush, BOOL* useGammaCorrection));
QH_GDIPLUS(GdipGetLinePresetBlend, Status(Gp brush, ARGB* colors, REAL* positions, INT count));
QH_GDIPLUS(GdipGetLinePresetBlendCount, Status(Gp brush, INT* count));
QH_GDIPLUS(GdipGetLineRect, Status(Gp brush, void* rect));
QH_GDIPLUS(GdipGetLineRectI, Status(Gp brush, void* rect));
QH_GDIPLUS(GdipGetLineTransform, Status(Gp brush, Gp matrix));
QH_GDIPLUS(GdipGetLineWrapMode, Status(Gp brush, INT* wrapMode));
QH_GDIPLUS(GdipMultiplyLineTransform, Status(Gp brush, Gp matrix, INT order));
QH_GDIPLUS(GdipResetLineTransform, Status(Gp brush));
QH_GDIPLUS(GdipRotateLineTransform, Status(Gp brush, REAL angle, INT order));
QH_GDIPLUS(GdipScaleLineTransform, Status(Gp brush, REAL sx, REAL sy, INT order));
QH_GDIPLUS(GdipSetLineBlend, Status(Gp brush, const REAL* factors, const REAL* positions, INT count));
QH_GDIPLUS(GdipSetLineColors, Status(Gp brush, ARGB startColor, ARGB endColor));
QH_GDIPLUS(GdipSetLineGammaCorrection, Status(Gp brush, BOOL useGammaCorrection));
QH_GDIPLUS(GdipSetLineLinearBlend, Status(Gp brush, REAL focus, REAL scale));
QH_GDIPLUS(GdipSetLinePresetBlend, Status(Gp brush, const ARGB* colors, const REAL* positions, INT count));
QH_GDIPLUS(GdipSetLineSigmaBlend, Status(Gp brush, REAL focus, REAL scale));
QH_GDIPLUS(GdipSetLineTransform, Status(Gp brush, Gp matrix));
QH_GDIPLUS(GdipSetLineWrapMode, Status(Gp brush, INT wrapMode));
QH_GDIPLUS(GdipTranslateLineTransform, Status(Gp brush, REAL dx, REAL dy, INT order));

// Path gradient brushes.
QH_GDIPLUS(GdipCreatePathGradient, Status(const void* points, INT count, INT wrapMode, Gp* brush));
QH_GDIPLUS(GdipCreatePathGradientFromPath, Status(Gp path, Gp* brush));
QH_GDIPLUS(GdipCreatePathGradientI, Status(const void* points, INT count, INT wrapMode, Gp* brush));
QH_GDIPLUS(GdipGetPathGradientBlend, Status(Gp brush, REAL* factors, REAL* positions, INT count));
QH_GDIPLUS(GdipGetPathGradientBlendCount, Status(Gp brush, INT* count));
QH_GDIPLUS(GdipGetPathGradientCenterColor, Status(Gp brush, ARGB* color));
QH_GDIPLUS(GdipGetPathGradientCenterPoint, Status(Gp brush, void* point));
QH_GDIPLUS(GdipGetPathGradientCenterPointI, Status(Gp brush, void* point));
QH_GDIPLUS(GdipGetPathGradientFocusScales, Status(Gp brush, REAL* xScale, REAL* yScale));
QH_GDIPLUS(GdipGetPathGradientGammaCorrection, Status(Gp brush, BOOL* useGammaCorrection));
QH_GDIPLUS(GdipGetPathGradientPath, Status(Gp brush, Gp path));
QH_GDIPLUS(GdipGetPathGradientPointCount, Status(Gp brush, INT* count));
QH_GDIPLUS(GdipGetPathGradientPresetBlend, Status(Gp brush, ARGB* colors, REAL* positions, INT count));
QH_GDIPLUS(GdipGetPathGradientPresetBlendCount, Status(Gp brush, INT* count));
QH_GDIPLUS(GdipGetPathGradientRect, Status(Gp brush, void* rect));
QH_GDIPLUS(GdipGetPathGradientRectI, Status(Gp brush, void* rect));
QH_GDIPLUS(GdipGetPathGradientSurroundColorCount, Status(Gp brush, INT* count));
QH_GDIPLUS(GdipGetPathGradientSurroundColorsWithCount, Status(Gp brush, ARGB* colors, INT* count));
QH_GDIPLUS(GdipGetPathGradientTransform, Status(Gp brush, Gp matrix));
QH_GDIPLUS(GdipGetPathGradientWrapMode, Status(Gp brush, INT* wrapMode));
QH_GDIPLUS(GdipMultiplyPathGradientTransform, Status(Gp brush, Gp matrix, INT order));
QH_GDIPLUS(GdipResetPathGradientTransform, Status(Gp brush));
QH_GDIPLUS(GdipRotatePathGradientTransform, Status(Gp brush, REAL angle, INT order));
QH_GDIPLUS(GdipScalePathGradientTransform, Status(Gp brush, REAL sx, REAL sy, INT order));
QH_GDIPLUS(GdipSetPathGradientBlend, Status(Gp brush, const REAL* factors, const REAL* positions, INT count));
QH_GDIPLUS(GdipSetPathGradientCenterColor, Status(Gp brush, ARGB color));
QH_GDIPLUS(GdipSetPathGradientCenterPoint, Status(Gp brush, const void* point));
QH_GDIPLUS(GdipSetPathGradientCenterPointI, Status(Gp brush, const void* point));
QH_GDIPLUS(GdipSetPathGradientFocusScales, Status(Gp brush, REAL xScale, REAL yScale));
QH_GDIPLUS(GdipSetPathGradientGammaCorrection, Status(Gp brush, BOOL useGammaCorrection));
QH_GDIPLUS(GdipSetPathGradientLinearBlend, Status(Gp brush, REAL focus, REAL scale));
QH_GDIPLUS(GdipSetPathGradientPath, Status(Gp brush, Gp path));
QH_GDIPLUS(GdipSetPathGradientPresetBlend, Status(Gp brush, const ARGB* colors, const REAL* positions, INT count));
QH_GDIPLUS(GdipSetPathGradientSigmaBlend, Status(Gp brush, REAL focus, REAL scale));
QH_GDIPLUS(GdipSetPathGradientSurroundColorsWithCount, Status(Gp brush, const ARGB* colors, INT* count));
QH_GDIPLUS(GdipSetPathGradientTransform, Status(Gp brush, Gp matrix));
QH_GDIPLUS(GdipSetPathGradientWrapMode, Status(Gp brush, INT wrapMode));
QH_GDIPLUS(GdipTranslatePathGradientTransform, Status(Gp brush, REAL dx, REAL dy, INT order));

// Texture brushes.
QH_GDIPLUS(GdipCreateTexture, Status(Gp image, INT wrapMode, Gp* brush));
QH_GDIPLUS(GdipCreateTexture2, Status(Gp image, INT wrapMode, REAL x, REAL y, REAL width, REAL height, Gp* brush));
QH_GDIPLUS(GdipCreateTexture2I, Status(Gp image, INT wrapMode, INT x, INT y, INT width, INT height, Gp* brush));
QH_GDIPLUS(GdipCreateTextureIA, Status(Gp image, Gp attributes, REAL x, REAL y, REAL width, REAL height, Gp* brush));
QH_GDIPLUS(GdipCreateTextureIAI, Status(Gp image, Gp attributes, INT x, INT y, INT width, INT height, Gp* brush));
QH_GDIPLUS(GdipGetTextureImage, Status(Gp brush, Gp* image));
QH_GDIPLUS(GdipGetTextureTransform, Status(Gp brush, Gp matrix));
QH_GDIPLUS(GdipGetTextureWrapMode, Status(Gp brush, INT* wrapMode));
QH_GDIPLUS(GdipMultiplyTextureTransform, Status(Gp brush, Gp matrix, INT order));
QH_GDIPLUS(GdipResetTextureTransform, Status(Gp brush));
QH_GDIPLUS(GdipRotateTextureTransform, Status(Gp brush, REAL angle, INT order));
QH_GDIPLUS(GdipScaleTextureTransform, Status(Gp brush, REAL sx, REAL sy, INT order));
QH_GDIPLUS(GdipSetTextureTransform, Status(Gp brush, Gp matrix));
QH_GDIPLUS(GdipSetTextureWrapMode, Status(Gp brush, INT wrapMode));
QH_GDIPLUS(GdipTranslateTextureTransform, Status(Gp brush, REAL dx, REAL dy, INT order));

// Pens.
QH_GDIPLUS(GdipClonePen, Status(Gp pen, Gp* copy));
QH_GDIPLUS(GdipCreatePen1, Status(ARGB color, REAL width, INT unit, Gp* pen));
QH_GDIPLUS(GdipCreatePen2, Status(Gp brush, REAL width, INT unit, Gp* pen));
QH_GDIPLUS(GdipDeletePen, Status(Gp pen));
QH_GDIPLUS(GdipGetPenBrushFill, Status(Gp pen, Gp* brush));
QH_GDIPLUS(GdipGetPenColor, Status(Gp pen, ARGB* color));
QH_GDIPLUS(GdipGetPenCompoundArray, Status(Gp pen, REAL* values, INT count));
QH_GDIPLUS(GdipGetPenCompoundCount, Status(Gp pen, INT* count));
QH_GDIPLUS(GdipGetPenCustomEndCap, Status(Gp pen, Gp* cap));
QH_GDIPLUS(GdipGetPenCustomStartCap, Status(Gp pen, Gp* cap));
QH_GDIPLUS(GdipGetPenDashArray, Status(Gp pen, REAL* values, INT count));
QH_GDIPLUS(GdipGetPenDashCap197819, Status(Gp pen, INT* dashCap));
QH_GDIPLUS(GdipGetPenDashCount, Status(Gp pen, INT* count));
QH_GDIPLUS(GdipGetPenDashOffset, Status(Gp pen, REAL* offset));
QH_GDIPLUS(GdipGetPenDashStyle, Status(Gp pen, INT* style));
QH_GDIPLUS(GdipGetPenEndCap, Status(Gp pen, INT* cap));
QH_GDIPLUS(GdipGetPenFillType, Status(Gp pen, INT* type));
QH_GDIPLUS(GdipGetPenLineJoin, Status(Gp pen, INT* join));
QH_GDIPLUS(GdipGetPenMiterLimit, Status(Gp pen, REAL* limit));
QH_GDIPLUS(GdipGetPenMode, Status(Gp pen, INT* alignment));
QH_GDIPLUS(GdipGetPenStartCap, Status(Gp pen, INT* cap));
QH_GDIPLUS(GdipGetPenTransform, Status(Gp pen, Gp matrix));
QH_GDIPLUS(GdipGetPenWidth, Status(Gp pen, REAL* width));
QH_GDIPLUS(GdipMultiplyPenTransform, Status(Gp pen, Gp matrix, INT order));
QH_GDIPLUS(GdipResetPenTransform, Status(Gp pen));
QH_GDIPLUS(GdipRotatePenTransform, Status(Gp pen, REAL angle, INT order));
QH_GDIPLUS(GdipScalePenTransform, Status(Gp pen, REAL sx, REAL sy, INT order));
QH_GDIPLUS(GdipSetPenBrushFill, Status(Gp pen, Gp brush));
QH_GDIPLUS(GdipSetPenColor, Status(Gp pen, ARGB color));
QH_GDIPLUS(GdipSetPenCompoundArray, Status(Gp pen, const REAL* values, INT count));
QH_GDIPLUS(GdipSetPenCustomEndCap, Status(Gp pen, Gp cap));
QH_GDIPLUS(GdipSetPenCustomStartCap, Status(Gp pen, Gp cap));
QH_GDIPLUS(GdipSetPenDashArray, Status(Gp pen, const REAL* values, INT count));
QH_GDIPLUS(GdipSetPenDashCap197819, Status(Gp pen, INT dashCap));
QH_GDIPLUS(GdipSetPenDashOffset, Status(Gp pen, REAL offset));
QH_GDIPLUS(GdipSetPenDashStyle, Status(Gp pen, INT style));
QH_GDIPLUS(GdipSetPenEndCap, Status(Gp pen, INT cap));
QH_GDIPLUS(GdipSetPenLineCap197819, Status(Gp pen, INT startCap, INT endCap, INT dashCap));
QH_GDIPLUS(GdipSetPenLineJoin, Status(Gp pen, INT join));
QH_GDIPLUS(GdipSetPenMiterLimit, Status(Gp pen, REAL limit));
QH_GDIPLUS(GdipSetPenMode, Status(Gp pen, INT alignment));
QH_GDIPLUS(GdipSetPenStartCap, Status(Gp pen, INT cap));
QH_GDIPLUS(GdipSetPenTransform, Status(Gp pen, Gp matrix));
QH_GDIPLUS(GdipSetPenWidth, Status(Gp pen, REAL width));
QH_GDIPLUS(GdipTranslatePenTransform, Status(Gp pen, REAL dx, REAL dy, INT order));

// Custom line caps.
QH_GDIPLUS(GdipCloneCustomLineCap, Status(Gp cap, Gp* copy));
QH_GDIPLUS(GdipCreateCustomLineCap, Status(Gp fillPath, Gp strokePath, INT baseCap, REAL baseInset, Gp* cap));
QH_GDIPLUS(GdipDeleteCustomLineCap, Status(Gp cap));
QH_GDIPLUS(GdipGetCustomLineCapBaseCap, Status(Gp cap, INT* baseCap));
QH_GDIPLUS(GdipGetCustomLineCapBaseInset, Status(Gp cap, REAL* inset));
QH_GDIPLUS(GdipGetCustomLineCapStrokeCaps, Status(Gp cap, INT* startCap, INT* endCap));
QH_GDIPLUS(GdipGetCustomLineCapStrokeJoin, Status(Gp cap, INT* join));
QH_GDIPLUS(GdipGetCustomLineCapWidthScale, Status(Gp cap, REAL* scale));
QH_GDIPLUS(GdipSetCustomLineCapBaseCap, Status(Gp cap, INT baseCap));
QH_GDIPLUS(GdipSetCustomLineCapBaseInset, Status(Gp cap, REAL inset));
QH_GDIPLUS(GdipSetCustomLineCapStrokeCaps, Status(Gp cap, INT startCap, INT endCap));
QH_GDIPLUS(GdipSetCustomLineCapStrokeJoin, Status(Gp cap, INT join));
QH_GDIPLUS(GdipSetCustomLineCapWidthScale, Status(Gp cap, REAL scale));

// Effects (GDI+ 1.1; libgdiplus has none). The size queries write a 64-bit
// value and the auxiliary data goes to a caller's block.
QH_GDIPLUS(GdipCreateEffect, Status(GUID id, Gp* effect));
QH_GDIPLUS(GdipDeleteEffect, Status(Gp effect));
QH_GDIPLUS(GdipGetAuxData, Status(Gp effect, void* block));
QH_GDIPLUS(GdipGetAuxDataSize, Status(Gp effect, std::int64_t* size));
QH_GDIPLUS(GdipGetParameterSize, Status(Gp effect, std::int64_t* size));
QH_GDIPLUS(GdipSetEffectParameters, Status(Gp effect, const void* parameters, UINT size));

#undef QH_GDIPLUS

}  // namespace GdiPlusFlat
