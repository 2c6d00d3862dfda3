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

// Paths.
QH_GDIPLUS(GdipAddPathEllipseI, Status(Gp path, INT x, INT y, INT width, INT height));
QH_GDIPLUS(GdipAddPathLine2I, Status(Gp path, const void* points, INT count));
QH_GDIPLUS(GdipClosePathFigures, Status(Gp path));
QH_GDIPLUS(GdipCreatePath, Status(INT fillMode, Gp* path));
QH_GDIPLUS(GdipDeletePath, Status(Gp path));

// Fonts, string formats, regions and cached bitmaps.
QH_GDIPLUS(GdipDeleteCachedBitmap, Status(Gp cachedBitmap));
QH_GDIPLUS(GdipDeleteFont, Status(Gp font));
QH_GDIPLUS(GdipDeleteRegion, Status(Gp region));
QH_GDIPLUS(GdipDeleteStringFormat, Status(Gp format));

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
