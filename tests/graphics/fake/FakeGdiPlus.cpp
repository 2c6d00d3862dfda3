#include "FakeGdiPlus.h"

#include <dlfcn.h>

#include <cstring>
#include <initializer_list>
#include <utility>

namespace FakeGdiPlus {

namespace {

struct State {
  std::vector<Call> calls;
  std::vector<Record> records;
  std::vector<std::int32_t> answers;
  std::int32_t status = 0;
  int abortPolls = 1;
};

State& state() {
  static State s;
  return s;
}

using Handle = const void*;

double number(Handle handle) { return static_cast<double>(reinterpret_cast<std::uintptr_t>(handle)); }

std::int32_t record(const char* name, std::initializer_list<double> values, const void* block = nullptr,
                    std::size_t size = 0) {
  Call call;
  call.name = name;
  call.values = values;
  if (block && size > 0) {
    const auto* bytes = static_cast<const unsigned char*>(block);
    call.block.assign(bytes, bytes + size);
  }
  state().calls.push_back(std::move(call));
  return state().status;
}

// A block of `count` records of `size` bytes; none for a negative count.
std::size_t bytes(std::int32_t count, std::size_t size) {
  return count > 0 ? static_cast<std::size_t>(count) * size : 0;
}

using AbortProc = std::int32_t (*)(void*);
using EnumerateProc = std::int32_t (*)(std::int32_t, std::uint32_t, std::uint32_t, const unsigned char*, void*);

void pollAbort(AbortProc callback, void* data) {
  if (!callback) return;
  for (int i = 0; i < state().abortPolls; ++i) {
    const std::int32_t answer = callback(data);
    state().answers.push_back(answer);
    if (answer != 0) return;
  }
}

void replay(EnumerateProc callback, void* data) {
  if (!callback) return;
  const std::vector<Record> records = state().records;  // a nested call may change them
  for (const Record& r : records) {
    const std::int32_t answer = callback(r.type, r.flags, static_cast<std::uint32_t>(r.data.size()),
                                         r.data.empty() ? nullptr : r.data.data(), data);
    state().answers.push_back(answer);
    if (answer == 0) return;
  }
}

}  // namespace

std::vector<Call>& Calls() { return state().calls; }

std::vector<Call> CallsNamed(const std::string& name) {
  std::vector<Call> named;
  for (const Call& call : state().calls) {
    if (call.name == name) named.push_back(call);
  }
  return named;
}

void SetStatus(std::int32_t status) { state().status = status; }
void SetRecords(std::vector<Record> records) { state().records = std::move(records); }
void SetAbortPolls(int polls) { state().abortPolls = polls; }
std::vector<std::int32_t>& CallbackAnswers() { return state().answers; }

void Reset() { state() = State(); }

std::string LibraryFile() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<const void*>(&LibraryFile), &info) == 0 || !info.dli_fname) return {};
  return info.dli_fname;
}

}  // namespace FakeGdiPlus

using FakeGdiPlus::kDeviceContext;
using FakeGdiPlus::kFromHdc;
using FakeGdiPlus::kGraphics;
using namespace FakeGdiPlus;

#define FAKE extern "C" __attribute__((visibility("default")))

// Start-up and object lifetimes (answer Ok, not recorded: every wrapper's
// destructor calls them).
FAKE std::int32_t GdiplusStartup(std::uintptr_t* token, const void*, void*) {
  if (token) *token = 1;
  return 0;
}
FAKE std::int32_t GdipDisposeImage(Handle) { return 0; }
FAKE std::int32_t GdipDeletePen(Handle) { return 0; }
FAKE std::int32_t GdipDeleteBrush(Handle) { return 0; }
FAKE std::int32_t GdipDeleteMatrix(Handle) { return 0; }
FAKE std::int32_t GdipCreatePen1(std::uint32_t, float, std::int32_t, Handle* pen) {
  *pen = reinterpret_cast<Handle>(0x4000);
  return 0;
}
FAKE std::int32_t GdipCreateSolidFill(std::uint32_t, Handle* brush) {
  *brush = reinterpret_cast<Handle>(0x4100);
  return 0;
}
FAKE std::int32_t GdipCreateMatrix(Handle* matrix) {
  *matrix = reinterpret_cast<Handle>(0x4200);
  return 0;
}

// Graphics objects and device contexts.
FAKE std::int32_t GdipGetImageGraphicsContext(Handle image, Handle* graphics) {
  *graphics = reinterpret_cast<Handle>(kGraphics);
  return record("GdipGetImageGraphicsContext", {number(image)});
}
FAKE std::int32_t GdipDeleteGraphics(Handle graphics) { return record("GdipDeleteGraphics", {number(graphics)}); }
FAKE std::int32_t GdipGetDC(Handle, std::uintptr_t* hdc) {
  *hdc = kDeviceContext;
  return record("GdipGetDC", {});
}
FAKE std::int32_t GdipCreateFromHDC(std::uintptr_t hdc, Handle* graphics) {
  *graphics = reinterpret_cast<Handle>(kFromHdc);
  return record("GdipCreateFromHDC", {static_cast<double>(hdc)});
}
FAKE std::int32_t GdipCreateFromHWND(std::uintptr_t hwnd, Handle*) {
  return record("GdipCreateFromHWND", {static_cast<double>(hwnd)});
}
FAKE std::int32_t GdipSetClipHrgn(Handle, std::uintptr_t hrgn, std::int32_t mode) {
  return record("GdipSetClipHrgn", {static_cast<double>(hrgn), double(mode)});
}
FAKE std::int32_t GdipComment(Handle, std::uint32_t size, const void* data) {
  return record("GdipComment", {double(size), data ? 1.0 : 0.0}, data, size);
}

// Outlines and fills.
FAKE std::int32_t GdipDrawLine(Handle, Handle pen, float x1, float y1, float x2, float y2) {
  return record("GdipDrawLine", {number(pen), x1, y1, x2, y2});
}
FAKE std::int32_t GdipDrawLineI(Handle, Handle pen, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                std::int32_t y2) {
  return record("GdipDrawLineI", {number(pen), double(x1), double(y1), double(x2), double(y2)});
}
FAKE std::int32_t GdipDrawLines(Handle, Handle pen, const void* points, std::int32_t count) {
  return record("GdipDrawLines", {number(pen), double(count)}, points, bytes(count, 8));
}
FAKE std::int32_t GdipDrawLinesI(Handle, Handle pen, const void* points, std::int32_t count) {
  return record("GdipDrawLinesI", {number(pen), double(count)}, points, bytes(count, 8));
}
FAKE std::int32_t GdipDrawPolygonI(Handle, Handle pen, const void* points, std::int32_t count) {
  return record("GdipDrawPolygonI", {number(pen), double(count)}, points, bytes(count, 8));
}
FAKE std::int32_t GdipDrawCurve3(Handle, Handle pen, const void* points, std::int32_t count, std::int32_t offset,
                                 std::int32_t segments, float tension) {
  return record("GdipDrawCurve3", {number(pen), double(count), double(offset), double(segments), tension}, points,
                bytes(count, 8));
}
FAKE std::int32_t GdipDrawRectanglesI(Handle, Handle pen, const void* rects, std::int32_t count) {
  return record("GdipDrawRectanglesI", {number(pen), double(count)}, rects, bytes(count, 16));
}
FAKE std::int32_t GdipDrawBezier(Handle, Handle pen, float x1, float y1, float x2, float y2, float x3, float y3,
                                 float x4, float y4) {
  return record("GdipDrawBezier", {number(pen), x1, y1, x2, y2, x3, y3, x4, y4});
}
FAKE std::int32_t GdipDrawPath(Handle, Handle pen, Handle path) {
  return record("GdipDrawPath", {number(pen), number(path)});
}
FAKE std::int32_t GdipFillPath(Handle, Handle brush, Handle path) {
  return record("GdipFillPath", {number(brush), number(path)});
}
FAKE std::int32_t GdipFillClosedCurve2(Handle, Handle brush, const void* points, std::int32_t count, float tension,
                                       std::int32_t mode) {
  return record("GdipFillClosedCurve2", {number(brush), double(count), tension, double(mode)}, points, bytes(count, 8));
}
FAKE std::int32_t GdipFillPolygonI(Handle, Handle brush, const void* points, std::int32_t count, std::int32_t mode) {
  return record("GdipFillPolygonI", {number(brush), double(count), double(mode)}, points, bytes(count, 8));
}
FAKE std::int32_t GdipFillPieI(Handle, Handle brush, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                               float start, float sweep) {
  return record("GdipFillPieI", {number(brush), double(x), double(y), double(w), double(h), start, sweep});
}
FAKE std::int32_t GdipFillRectangle(Handle, Handle brush, float x, float y, float w, float h) {
  return record("GdipFillRectangle", {number(brush), x, y, w, h});
}

// Images.
FAKE std::int32_t GdipDrawImageRect(Handle, Handle image, float x, float y, float w, float h) {
  return record("GdipDrawImageRect", {number(image), x, y, w, h});
}
FAKE std::int32_t GdipDrawImagePoints(Handle, Handle image, const void* points, std::int32_t count) {
  return record("GdipDrawImagePoints", {number(image), double(count)}, points, bytes(count, 8));
}
FAKE std::int32_t GdipDrawImageRectRect(Handle, Handle image, float x, float y, float w, float h, float sx, float sy,
                                        float sw, float sh, std::int32_t unit, Handle attributes, AbortProc callback,
                                        void* data) {
  const std::int32_t status = record("GdipDrawImageRectRect", {number(image), x, y, w, h, sx, sy, sw, sh, double(unit),
                                                               number(attributes), callback ? 1.0 : 0.0, number(data)});
  pollAbort(callback, data);
  return status;
}
FAKE std::int32_t GdipDrawImagePointsRect(Handle, Handle image, const void* points, std::int32_t count, float sx,
                                          float sy, float sw, float sh, std::int32_t unit, Handle attributes,
                                          AbortProc callback, void* data) {
  const std::int32_t status = record("GdipDrawImagePointsRect",
                                     {number(image), double(count), sx, sy, sw, sh, double(unit), number(attributes),
                                      callback ? 1.0 : 0.0, number(data)},
                                     points, bytes(count, 8));
  pollAbort(callback, data);
  return status;
}

// Text.
FAKE std::int32_t GdipDrawString(Handle, const char16_t* text, std::int32_t length, Handle font, const float* layout,
                                 Handle format, Handle brush) {
  std::size_t units = 0;
  if (length >= 0) {
    units = static_cast<std::size_t>(length);
  } else {
    while (text[units] != 0) ++units;
  }
  return record(
      "GdipDrawString",
      {double(length), number(font), layout[0], layout[1], layout[2], layout[3], number(format), number(brush)}, text,
      units * 2);
}
FAKE std::int32_t GdipDrawDriverString(Handle, const char16_t* text, std::int32_t length, Handle font, Handle brush,
                                       const void* positions, std::int32_t flags, Handle matrix) {
  // The text up to and including its terminating zero unit, whatever the length.
  std::size_t units = 0;
  while (text[units] != 0) ++units;
  const std::int32_t status =
      record("GdipDrawDriverString", {double(length), number(font), number(brush), double(flags), number(matrix)}, text,
             (units + 1) * 2);
  // The positions: one per unit read (the first only, with realized advance).
  const std::size_t glyphs = length < 0 ? units : static_cast<std::size_t>(length);
  const std::size_t points = (flags & 4) != 0 ? (glyphs > 0 ? 1 : 0) : glyphs;
  state().calls.back().values.push_back(static_cast<double>(points));
  const auto* p = static_cast<const unsigned char*>(positions);
  state().calls.push_back({"positions", {}, std::vector<unsigned char>(p, p + points * 8)});
  return status;
}
FAKE std::int32_t GdipMeasureString(Handle, const char16_t*, std::int32_t length, Handle font, const float* layout,
                                    Handle format, float* box, std::int32_t* fitted, std::int32_t* lines) {
  const std::int32_t status =
      record("GdipMeasureString", {double(length), number(font), layout[0], layout[1], layout[2], layout[3],
                                   number(format), fitted ? 1.0 : 0.0, lines ? 1.0 : 0.0});
  box[0] = layout[0];
  box[1] = layout[1];
  box[2] = 30.5f;
  box[3] = 12.25f;
  if (fitted) *fitted = 7;
  if (lines) *lines = 2;
  return status;
}

// Metafile enumeration.
FAKE std::int32_t GdipEnumerateMetafileDestPoint(Handle, Handle metafile, const float* point, EnumerateProc callback,
                                                 void* data, Handle attributes) {
  const std::int32_t status = record("GdipEnumerateMetafileDestPoint",
                                     {number(metafile), point[0], point[1], number(data), number(attributes)});
  replay(callback, data);
  return status;
}
FAKE std::int32_t GdipEnumerateMetafileDestPoints(Handle, Handle metafile, const void* points, std::int32_t count,
                                                  EnumerateProc callback, void* data, Handle attributes) {
  const std::int32_t status =
      record("GdipEnumerateMetafileDestPoints", {number(metafile), double(count), number(data), number(attributes)},
             points, bytes(count, 8));
  replay(callback, data);
  return status;
}

// State.
FAKE std::int32_t GdipGetSmoothingMode(Handle, std::int32_t*) { return record("GdipGetSmoothingMode", {}); }
FAKE std::int32_t GdipFlush(Handle, std::int32_t intention) { return record("GdipFlush", {double(intention)}); }
FAKE std::int32_t GdipGetNearestColor(Handle, std::uint32_t* color) {
  const std::int32_t status = record("GdipGetNearestColor", {double(*color)});
  if (status == 0) *color = 0xFF102030u;
  return status;
}
FAKE std::int32_t GdipTransformPoints(Handle, std::int32_t destination, std::int32_t source, float* points,
                                      std::int32_t count) {
  const std::int32_t status =
      record("GdipTransformPoints", {double(destination), double(source), double(count)}, points, bytes(count, 8));
  if (status == 0) {
    for (std::int32_t i = 0; i < 2 * count; ++i) points[i] *= 2;
  }
  return status;
}

// Fonts and formats the text tests hand over by handle.
FAKE std::int32_t GdipDeleteFont(Handle) { return 0; }
FAKE std::int32_t GdipDeleteStringFormat(Handle) { return 0; }

// Containers, clip and visibility.
FAKE std::int32_t GdipBeginContainer(Handle, const float* destination, const float* source, std::int32_t unit,
                                     std::uint32_t* state) {
  *state = 0x77;
  return record("GdipBeginContainer", {destination[0], destination[2], source[1], source[3], double(unit)});
}
FAKE std::int32_t GdipSetClipRect(Handle, float x, float y, float w, float h, std::int32_t mode) {
  return record("GdipSetClipRect", {x, y, w, h, double(mode)});
}
FAKE std::int32_t GdipSetClipRectI(Handle, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                                   std::int32_t mode) {
  return record("GdipSetClipRectI", {double(x), double(y), double(w), double(h), double(mode)});
}
FAKE std::int32_t GdipTranslateClipI(Handle, std::int32_t dx, std::int32_t dy) {
  return record("GdipTranslateClipI", {double(dx), double(dy)});
}
FAKE std::int32_t GdipIsVisiblePoint(Handle, float x, float y, std::int32_t* result) {
  *result = 1;
  return record("GdipIsVisiblePoint", {x, y});
}
FAKE std::int32_t GdipGetClipBounds(Handle, float* rect) {
  rect[0] = 1;
  rect[1] = 2;
  rect[2] = 3;
  rect[3] = 4;
  return record("GdipGetClipBounds", {});
}

// An image through an effect: GDI+ takes the transform before the effect.
FAKE std::int32_t GdipDrawImageFX(Handle, Handle image, const float* source, Handle matrix, Handle effect,
                                  Handle attributes, std::int32_t unit) {
  return record("GdipDrawImageFX", {number(image), source[0], source[2], number(matrix), number(effect),
                                    number(attributes), double(unit)});
}
