// What the graphics object hands the flat API, against a recording fake of
// it: arguments in order, marshalled bytes and counts, refusals made before
// any call, and the routes of the callbacks.
#include "common/ByteBlock.h"
#include "common/RuntimeException.h"
#include "graphics/GdiPlus.h"
#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusFont.h"
#include "graphics/GdiPlusGraphics.h"
#include "graphics/GdiPlusImage.h"
#include "graphics/GdiPlusMetaFile.h"
#include "graphics/GdiPlusPen.h"
#include "graphics/GdiPlusPoint.h"
#include "graphics/GdiPlusPointF.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusRectF.h"
#include "graphics/GdiPlusSizeF.h"
#include "graphics/GdiPlusSolidBrush.h"
#include "graphics/GdiPlusStringFormat.h"
#include "graphics/ImageAborter.h"
#include "graphics/MetafileEnumerator.h"
#include "platform/gdiplus/GdiPlusLibrary.h"
#include "tests/graphics/fake/FakeGdiPlus.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>
#include <vector>

using FakeGdiPlus::Call;
using FakeGdiPlus::CallsNamed;
using GdiPlus::Status;

namespace {

class FakeStarted : public ::testing::Environment {
 public:
  void SetUp() override {
    GdiPlusLibrary::SetLibraryFileForTesting(FakeGdiPlus::LibraryFile().c_str());
    ASSERT_TRUE(GdiPlus::Startup());
  }
};
[[maybe_unused]] ::testing::Environment* const gFake = ::testing::AddGlobalTestEnvironment(new FakeStarted);

template <typename T>
std::vector<unsigned char> bytesOf(std::initializer_list<T> values) {
  std::vector<unsigned char> bytes(values.size() * sizeof(T));
  std::memcpy(bytes.data(), std::data(values), bytes.size());
  return bytes;
}

// The only call recorded under `name`.
Call only(const std::string& name) {
  const std::vector<Call> calls = CallsNamed(name);
  EXPECT_EQ(calls.size(), 1u) << name;
  return calls.empty() ? Call{} : calls.front();
}

class GdiPlusGraphicsCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    FakeGdiPlus::Reset();
    graphics = std::make_unique<GdiPlusGraphics>(&image);
    ASSERT_EQ(graphics->Handle(), FakeGdiPlus::kGraphics);
    FakeGdiPlus::Calls().clear();
  }
  void TearDown() override {
    GdiPlusGraphics::mCurrentImageAbortCallback = nullptr;
    GdiPlusGraphics::mCurrentMetafileCallback = nullptr;
    GdiPlusGraphics::mStupidCallbackDataHack = QVariant();
  }

  GdiPlusImage image{0x5000, Status::Ok};
  std::unique_ptr<GdiPlusGraphics> graphics;
  GdiPlusGraphics& g() { return *graphics; }
  GdiPlusColor black{255, 0, 0, 0};
  GdiPlusPen pen{&black, 1.0f};
  GdiPlusSolidBrush brush{0xFF000000u};
};

}  // namespace

TEST_F(GdiPlusGraphicsCalls, FlatCoordinateArraysMarshalEveryValueAndCountWholePoints) {
  const GdiPlusGraphics::Coordinates five = {10, 20, 30, 40, 50};
  ASSERT_EQ(g().DrawLiinesII(&pen, &five), Status::Ok);
  Call call = only("GdipDrawLinesI");
  EXPECT_EQ(call.values[1], 2);  // points
  // The fake copies what GDI+ reads (2 points); the fifth value travels too.
  EXPECT_EQ(call.block, bytesOf<std::int32_t>({10, 20, 30, 40}));

  FakeGdiPlus::Calls().clear();
  const GdiPlusGraphics::Coordinates wide = {(std::int64_t{1} << 32) + 5, -1};
  ASSERT_EQ(g().FillPoolygonII(&brush, &wide, GdiPlus::FillMode::Winding), Status::Ok);
  call = only("GdipFillPolygonI");
  EXPECT_EQ(call.values[1], 1);
  EXPECT_EQ(call.values[2], 1);  // fill mode
  EXPECT_EQ(call.block, bytesOf<std::int32_t>({5, -1}));

  FakeGdiPlus::Calls().clear();
  const GdiPlusGraphics::Coordinates empty;
  ASSERT_EQ(g().DrawPoolygonII(&pen, &empty), Status::Ok);
  EXPECT_EQ(only("GdipDrawPolygonI").values[1], 0);
  EXPECT_THROW(g().DrawLiinesII(&pen, nullptr), NilObjectException);
  EXPECT_EQ(g().DrawLiinesII(nullptr, &five), Status::InvalidParameter);
  EXPECT_EQ(CallsNamed("GdipDrawLinesI").size(), 0u);
}

TEST_F(GdiPlusGraphicsCalls, PointArraysAreBoundedByTheirCount) {
  const GdiPlusGraphics::PointsF points = {std::make_shared<GdiPlusPointF>(1.5f, 2),
                                           std::make_shared<GdiPlusPointF>(3, 4),
                                           std::make_shared<GdiPlusPointF>(5, 6)};
  ASSERT_EQ(g().DrawLiines(&pen, &points, 2), Status::Ok);
  Call call = only("GdipDrawLines");
  EXPECT_EQ(call.values[1], 2);
  EXPECT_EQ(call.block, bytesOf<float>({1.5f, 2, 3, 4}));

  // Past the end: raised before any call, the last status unchanged.
  FakeGdiPlus::Calls().clear();
  ASSERT_EQ(g().DrawLiines(nullptr, &points, 1), Status::InvalidParameter);
  EXPECT_THROW(g().DrawLiines(&pen, &points, 4), OutOfBoundsException);
  EXPECT_EQ(g().GetLastStatus(), Status::InvalidParameter);
  EXPECT_EQ(g().DrawLiines(&pen, &points, -1), Status::InvalidParameter);
  EXPECT_TRUE(FakeGdiPlus::Calls().empty());
  // A count of 0 reads nothing, not even a missing array, and still calls.
  ASSERT_EQ(g().DrawLiines(&pen, nullptr, 0), Status::Ok);
  EXPECT_EQ(only("GdipDrawLines").values[1], 0);
  // A missing entry raises.
  const GdiPlusGraphics::PointsF holed = {std::make_shared<GdiPlusPointF>(1, 1), nullptr};
  EXPECT_THROW(g().DrawLiines(&pen, &holed, 2), NilObjectException);

  // Curves pass their trailing arguments in order.
  FakeGdiPlus::Calls().clear();
  ASSERT_EQ(g().DrawCurve(&pen, &points, 3, 1, 2, 0.5f), Status::Ok);
  call = only("GdipDrawCurve3");
  EXPECT_EQ(call.values, (std::vector<double>{0x4000, 3, 1, 2, 0.5}));
  // Fills take the tension before the fill mode.
  ASSERT_EQ(g().FillClosedCurve(&brush, &points, 3, GdiPlus::FillMode::Winding, 0.25f), Status::Ok);
  call = only("GdipFillClosedCurve2");
  EXPECT_EQ(call.values, (std::vector<double>{0x4100, 3, 0.25, 1}));
}

TEST_F(GdiPlusGraphicsCalls, RectangleArraysCopyEachRectanglesBlock) {
  const GdiPlusGraphics::Rects rects = {std::make_shared<GdiPlusRect>(1, 2, 3, 4),
                                        std::make_shared<GdiPlusRect>(-5, 6, 7, 8)};
  ASSERT_EQ(g().DrawReectanglesI(&pen, &rects, 2), Status::Ok);
  const Call call = only("GdipDrawRectanglesI");
  EXPECT_EQ(call.values[1], 2);
  EXPECT_EQ(call.block, bytesOf<std::int32_t>({1, 2, 3, 4, -5, 6, 7, 8}));
}

TEST_F(GdiPlusGraphicsCalls, ObjectFormsForwardToTheFloatFunctions) {
  GdiPlusPoint a(1, 2), b(3, 4);
  ASSERT_EQ(g().DrawLiineI(&pen, &a, &b), Status::Ok);
  EXPECT_EQ(only("GdipDrawLine").values, (std::vector<double>{0x4000, 1, 2, 3, 4}));
  ASSERT_EQ(g().DrawLiineI(&pen, (std::int64_t{1} << 32) + 5, 2, 3, 4), Status::Ok);
  EXPECT_EQ(only("GdipDrawLineI").values, (std::vector<double>{0x4000, 5, 2, 3, 4}));
  GdiPlusPointF f(1, 1);
  ASSERT_EQ(g().DrawBezier(&pen, &f, &f, &f, &f), Status::Ok);
  EXPECT_EQ(only("GdipDrawBezier").values.size(), 9u);
  GdiPlusRect rect(0, 0, 100, 50);
  ASSERT_EQ(g().DrawImageI(&image, &rect), Status::Ok);
  EXPECT_EQ(only("GdipDrawImageRect").values, (std::vector<double>{0x5000, 0, 0, 100, 50}));
  // The pie keeps its integers.
  ASSERT_EQ(g().FillPieI(&brush, &rect, 10, 20), Status::Ok);
  EXPECT_EQ(only("GdipFillPieI").values, (std::vector<double>{0x4100, 0, 0, 100, 50, 10, 20}));
  // Paths and fills of paths pass missing objects as null handles.
  ASSERT_EQ(g().DrawPath(nullptr, nullptr), Status::Ok);
  EXPECT_EQ(only("GdipDrawPath").values, (std::vector<double>{0, 0}));
  ASSERT_EQ(g().FillPath(&brush, nullptr), Status::Ok);
  EXPECT_EQ(only("GdipFillPath").values, (std::vector<double>{0x4100, 0}));
  ASSERT_EQ(g().FillReectangleI(&brush, &rect), Status::Ok);
  EXPECT_EQ(only("GdipFillRectangle").values, (std::vector<double>{0x4100, 0, 0, 100, 50}));
}

TEST_F(GdiPlusGraphicsCalls, ImagePointsTakeThreeOrFourCorners) {
  const GdiPlusGraphics::PointsF corners = {
      std::make_shared<GdiPlusPointF>(0, 0), std::make_shared<GdiPlusPointF>(8, 0),
      std::make_shared<GdiPlusPointF>(0, 8), std::make_shared<GdiPlusPointF>(8, 8)};
  EXPECT_EQ(g().DrawImage(&image, &corners, 2), Status::InvalidParameter);
  EXPECT_TRUE(FakeGdiPlus::Calls().empty());
  ASSERT_EQ(g().DrawImage(&image, &corners, 4), Status::Ok);
  const Call call = only("GdipDrawImagePoints");
  EXPECT_EQ(call.values[1], 4);
  EXPECT_EQ(call.block.size(), 32u);
  // The abortable form has no corner rule.
  ASSERT_EQ(g().DrawImage(&image, &corners, 2, 0, 0, 8, 8, GdiPlus::Unit::Pixel, nullptr, nullptr, QVariant()),
            Status::Ok);
  EXPECT_EQ(only("GdipDrawImagePointsRect").values[1], 2);
}

namespace {

class StopAfter final : public ImageAborter {
 public:
  explicit StopAfter(int calls, std::function<void()> inside = {}) : mCalls(calls), mInside(std::move(inside)) {}
  bool ImageAbort(const QVariant& data) override {
    seen.push_back(data);
    if (mInside) mInside();
    return int(seen.size()) >= mCalls;
  }
  std::vector<QVariant> seen;

 private:
  int mCalls;
  std::function<void()> mInside;
};

class Thrower final : public ImageAborter {
 public:
  bool ImageAbort(const QVariant&) override {
    ++calls;
    throw std::runtime_error("aborter failed");
  }
  int calls = 0;
};

}  // namespace

TEST_F(GdiPlusGraphicsCalls, AbortCallbackTravelsThroughTheSharedSlots) {
  FakeGdiPlus::SetAbortPolls(5);
  std::shared_ptr<StopAfter> aborter;
  aborter = std::make_shared<StopAfter>(2, [&] {
    EXPECT_EQ(GdiPlusGraphics::mCurrentImageAbortCallback, aborter);
    EXPECT_EQ(GdiPlusGraphics::mStupidCallbackDataHack, QVariant(42));
  });
  GdiPlusRectF destination(0, 0, 8, 8);
  FakeGdiPlus::SetStatus(9);  // what GDI+ answers for an aborted drawing
  EXPECT_EQ(g().DrawImage(&image, &destination, 0, 0, 8, 8, GdiPlus::Unit::Pixel, nullptr, aborter, QVariant(42)),
            Status::Aborted);
  EXPECT_EQ(aborter->seen.size(), 2u);
  EXPECT_EQ(FakeGdiPlus::CallbackAnswers(), (std::vector<std::int32_t>{0, 1}));
  const Call call = only("GdipDrawImageRectRect");
  EXPECT_EQ(call.values[11], 1);  // a callback was passed
  EXPECT_EQ(call.values[12], 0);  // with no data of GDI+'s own
  EXPECT_EQ(GdiPlusGraphics::mCurrentImageAbortCallback, nullptr);
  EXPECT_FALSE(GdiPlusGraphics::mStupidCallbackDataHack.isValid());
  EXPECT_EQ(g().GetLastStatus(), Status::Aborted);

  // Without a callback nothing shared is touched and GDI+ gets none.
  FakeGdiPlus::Reset();
  GdiPlusGraphics::mStupidCallbackDataHack = QVariant(7);
  ASSERT_EQ(g().DrawImage(&image, &destination, 0, 0, 8, 8, GdiPlus::Unit::Pixel, nullptr, nullptr, QVariant(1)),
            Status::Ok);
  EXPECT_EQ(only("GdipDrawImageRectRect").values[11], 0);
  EXPECT_EQ(GdiPlusGraphics::mStupidCallbackDataHack, QVariant(7));
  // With no aborter stored, the native callback lets GDI+ go on.
  GdiPlusGraphics::mCurrentImageAbortCallback = nullptr;
  EXPECT_EQ(GdiPlusGraphics::PrivateImageAbort(nullptr), 0);
}

TEST_F(GdiPlusGraphicsCalls, AnAbortersErrorLeavesAfterGdiPlusReturns) {
  FakeGdiPlus::SetAbortPolls(3);
  auto thrower = std::make_shared<Thrower>();
  const GdiPlusGraphics::PointsF corners = {std::make_shared<GdiPlusPointF>(0, 0),
                                            std::make_shared<GdiPlusPointF>(8, 0),
                                            std::make_shared<GdiPlusPointF>(0, 8)};
  ASSERT_EQ(g().GetLastStatus(), Status::Ok);
  EXPECT_THROW(g().DrawImage(&image, &corners, 3, 0, 0, 8, 8, GdiPlus::Unit::Pixel, nullptr, thrower, QVariant()),
               std::runtime_error);
  // GDI+ was told to go on, and not asked again.
  EXPECT_EQ(thrower->calls, 1);
  EXPECT_EQ(FakeGdiPlus::CallbackAnswers(), (std::vector<std::int32_t>{0, 0, 0}));
  EXPECT_EQ(g().GetLastStatus(), Status::Ok);
  // The next drawing starts clean.
  auto stopper = std::make_shared<StopAfter>(1);
  FakeGdiPlus::CallbackAnswers().clear();
  ASSERT_EQ(g().DrawImage(&image, &corners, 3, 0, 0, 8, 8, GdiPlus::Unit::Pixel, nullptr, stopper, QVariant()),
            Status::Ok);
  EXPECT_EQ(FakeGdiPlus::CallbackAnswers(), (std::vector<std::int32_t>{1}));
}

namespace {

class Collector final : public MetafileEnumerator {
 public:
  explicit Collector(bool answer, std::function<void()> inside = {}) : mAnswer(answer), mInside(std::move(inside)) {}
  bool EnumerateMetafileProc(GdiPlus::EmfPlusRecordType type, std::int64_t flags, std::uint32_t size,
                             const ByteBlock& data, const QVariant& callbackData) override {
    types.push_back(std::int32_t(type));
    this->flags.push_back(flags);
    sizes.push_back(size);
    // The block views GDI+'s record only during this call: keep a copy.
    bytes.push_back(QByteArray(data.Bytes().constData(), data.Bytes().size()));
    this->data.push_back(callbackData);
    if (mInside) mInside();
    if (failing) throw std::runtime_error("enumerator failed");
    return mAnswer;
  }
  std::vector<std::int32_t> types;
  std::vector<std::int64_t> flags;
  std::vector<std::uint32_t> sizes;
  std::vector<QByteArray> bytes;
  std::vector<QVariant> data;
  bool failing = false;

 private:
  bool mAnswer;
  std::function<void()> mInside;
};

std::vector<FakeGdiPlus::Record> threeRecords() {
  return {{0x4001, 0xFFFFFFFFu, {1, 2, 3}}, {0x4003, 7, {}}, {0x4002, 0, {9}}};
}

}  // namespace

TEST_F(GdiPlusGraphicsCalls, EnumerationHandsEveryRecordToTheEnumerator) {
  FakeGdiPlus::SetRecords(threeRecords());
  auto collector = std::make_shared<Collector>(true);
  GdiPlusMetaFile metafile(0x5100, Status::Ok);
  GdiPlusPointF at(3, 4);
  ASSERT_EQ(g().EnumerateMetafile(&metafile, &at, collector, QVariant(QStringLiteral("data")), nullptr), Status::Ok);
  const Call call = only("GdipEnumerateMetafileDestPoint");
  EXPECT_EQ(call.values, (std::vector<double>{0x5100, 3, 4, 0, 0}));
  EXPECT_EQ(collector->types, (std::vector<std::int32_t>{0x4001, 0x4003, 0x4002}));
  EXPECT_EQ(collector->flags[0], 4294967295);
  EXPECT_EQ(collector->sizes, (std::vector<std::uint32_t>{3, 0, 1}));
  EXPECT_EQ(collector->bytes[0], QByteArray("\x01\x02\x03", 3));
  EXPECT_EQ(collector->bytes[1], QByteArray());
  for (const QVariant& data : collector->data) EXPECT_EQ(data, QVariant(QStringLiteral("data")));
  EXPECT_EQ(GdiPlusGraphics::mCurrentMetafileCallback, nullptr);
  EXPECT_FALSE(GdiPlusGraphics::mStupidCallbackDataHack.isValid());

  // An answer of false ends it after the first record.
  auto first = std::make_shared<Collector>(false);
  ASSERT_EQ(g().EnumerateMetafile(&metafile, &at, first, QVariant(), nullptr), Status::Ok);
  EXPECT_EQ(first->types.size(), 1u);
  // No enumerator stored: the native callback ends the enumeration.
  EXPECT_EQ(GdiPlusGraphics::PrivateEnumerateMetafileProc(0x4001, 0, 0, nullptr, nullptr), 0);
}

TEST_F(GdiPlusGraphicsCalls, EnumerationErrorsAndNesting) {
  FakeGdiPlus::SetRecords(threeRecords());
  GdiPlusPointF at(0, 0);
  auto failing = std::make_shared<Collector>(true);
  failing->failing = true;
  EXPECT_THROW(g().EnumerateMetafile(nullptr, &at, failing, QVariant(), nullptr), std::runtime_error);
  EXPECT_EQ(failing->types.size(), 1u);
  EXPECT_EQ(FakeGdiPlus::CallbackAnswers(), (std::vector<std::int32_t>{0}));
  EXPECT_EQ(g().GetLastStatus(), Status::Ok);

  // A nested enumeration clears the outer one's enumerator: the outer
  // enumeration's next record finds none and ends.
  auto inner = std::make_shared<Collector>(true);
  bool nested = false;
  auto outer = std::make_shared<Collector>(true, [&] {
    if (nested) return;
    nested = true;
    EXPECT_EQ(g().EnumerateMetafile(nullptr, &at, inner, QVariant(), nullptr), Status::Ok);
  });
  FakeGdiPlus::CallbackAnswers().clear();
  ASSERT_EQ(g().EnumerateMetafile(nullptr, &at, outer, QVariant(), nullptr), Status::Ok);
  EXPECT_EQ(outer->types.size(), 1u);
  EXPECT_EQ(inner->types.size(), 3u);

  // The points form marshals its destinations, even none.
  FakeGdiPlus::Calls().clear();
  const GdiPlusGraphics::PointsF none;
  auto collector = std::make_shared<Collector>(true);
  ASSERT_EQ(g().EnumerateMetafile(nullptr, &none, 0, collector, QVariant(), nullptr), Status::Ok);
  EXPECT_EQ(only("GdipEnumerateMetafileDestPoints").values[1], 0);
  // A missing enumerator gives 2 without touching the slots.
  GdiPlusGraphics::mStupidCallbackDataHack = QVariant(5);
  EXPECT_EQ(g().EnumerateMetafile(nullptr, &at, nullptr, QVariant(1), nullptr), Status::InvalidParameter);
  EXPECT_EQ(GdiPlusGraphics::mStupidCallbackDataHack, QVariant(5));
}

TEST_F(GdiPlusGraphicsCalls, StringsAreCutToTheirText) {
  GdiPlusPointF origin(10.5f, 20);
  ASSERT_EQ(g().DrawsString(QStringLiteral("Hello"), 3, nullptr, &origin, nullptr, &brush), Status::Ok);
  Call call = only("GdipDrawString");
  EXPECT_EQ(call.values, (std::vector<double>{3, 0, 10.5, 20, 0, 0, 0, 0x4100}));
  EXPECT_EQ(call.block, bytesOf<char16_t>({u'H', u'e', u'l'}));

  FakeGdiPlus::Calls().clear();
  GdiPlusRectF layout(1, 2, 30, 40);
  // A character outside the Basic Multilingual Plane counts two units.
  ASSERT_EQ(g().DrawsString(QString::fromUtf8("a\U0001F600"), 100, nullptr, &layout, &brush), Status::Ok);
  call = only("GdipDrawString");
  EXPECT_EQ(call.values[0], 3);  // cut to the text's length
  EXPECT_EQ(call.values[6], 0);  // no format
  FakeGdiPlus::Calls().clear();
  EXPECT_EQ(g().DrawsString(QStringLiteral("a"), -2, nullptr, &layout, &brush), Status::InvalidParameter);
  EXPECT_TRUE(FakeGdiPlus::Calls().empty());
}

TEST_F(GdiPlusGraphicsCalls, DriverStringsNeedTheirPositions) {
  ByteBlock text(QByteArray("A\0B\0C\0", 6));
  const GdiPlusGraphics::PointsF five = {std::make_shared<GdiPlusPointF>(1, 1), std::make_shared<GdiPlusPointF>(2, 2),
                                         std::make_shared<GdiPlusPointF>(3, 3), std::make_shared<GdiPlusPointF>(4, 4),
                                         std::make_shared<GdiPlusPointF>(5, 5)};
  ASSERT_EQ(g().DrawDriverString(&text, 2, nullptr, &brush, &five, 1, nullptr), Status::Ok);
  const Call call = only("GdipDrawDriverString");
  EXPECT_EQ(call.values[0], 2);
  // The text always ends with a zero unit, the block's end included.
  EXPECT_EQ(call.block, bytesOf<char16_t>({u'A', u'B', u'C', 0}));
  EXPECT_EQ(only("positions").block, bytesOf<float>({1, 1, 2, 2}));

  // Too few positions for the length, or a length past the text.
  FakeGdiPlus::Calls().clear();
  const GdiPlusGraphics::PointsF two(five.begin(), five.begin() + 2);
  EXPECT_EQ(g().DrawDriverString(&text, -1, nullptr, &brush, &two, 1, nullptr), Status::InvalidParameter);
  EXPECT_TRUE(FakeGdiPlus::Calls().empty());
  ASSERT_EQ(g().DrawDriverString(&text, 50, nullptr, &brush, &five, 1, nullptr), Status::Ok);
  EXPECT_EQ(only("GdipDrawDriverString").values[0], 3);
  // With realized advance one position serves.
  FakeGdiPlus::Calls().clear();
  const GdiPlusGraphics::PointsF one(five.begin(), five.begin() + 1);
  ASSERT_EQ(g().DrawDriverString(&text, -1, nullptr, &brush, &one, 4 | 1, nullptr), Status::Ok);
  EXPECT_EQ(only("positions").block.size(), 8u);
  EXPECT_THROW(g().DrawDriverString(nullptr, -1, nullptr, &brush, &one, 4, nullptr), NilObjectException);
  EXPECT_THROW(g().DrawDriverString(&text, -1, nullptr, &brush, nullptr, 4, nullptr), NilObjectException);
}

TEST_F(GdiPlusGraphicsCalls, MeasuringWritesOnlyOnSuccess) {
  GdiPlusRectF layout(0, 0, 100, 50);
  GdiPlusRectF box;
  std::int64_t fitted = -1, lines = -1;
  ASSERT_EQ(g().MeasureString(QStringLiteral("abc"), -1, nullptr, &layout, nullptr, &box, fitted, lines), Status::Ok);
  EXPECT_EQ(fitted, 7);
  EXPECT_EQ(lines, 2);
  EXPECT_FLOAT_EQ(box.Width(), 30.5f);
  // Origin and size become the layout rectangle.
  FakeGdiPlus::Calls().clear();
  GdiPlusPointF origin(10, 20);
  GdiPlusSizeF size(100, 50);
  ASSERT_EQ(g().MeasureString(QStringLiteral("abc"), -1, nullptr, &origin, &size, nullptr, &box), Status::Ok);
  Call call = only("GdipMeasureString");
  EXPECT_EQ(std::vector<double>(call.values.begin() + 2, call.values.begin() + 6),
            (std::vector<double>{10, 20, 100, 50}));
  // At an origin only: a zero-sized layout and no counts.
  FakeGdiPlus::Calls().clear();
  EXPECT_THROW(g().MeasureString(QStringLiteral("abc"), -1, nullptr, &origin, nullptr, &box), NilObjectException);
  // In a size: the size object receives the box's size, on success only.
  GdiPlusSizeF result(1, 1);
  ASSERT_EQ(g().MeasureString(QStringLiteral("abc"), -1, nullptr, &size, nullptr, &result), Status::Ok);
  EXPECT_FLOAT_EQ(result.Width(), 30.5f);
  EXPECT_FLOAT_EQ(result.Height(), 12.25f);
  FakeGdiPlus::SetStatus(1);
  GdiPlusSizeF untouched(1, 1);
  fitted = -1;
  EXPECT_EQ(g().MeasureString(QStringLiteral("abc"), -1, nullptr, &size, nullptr, &untouched, fitted),
            Status::GenericError);
  EXPECT_FLOAT_EQ(untouched.Width(), 1);
  EXPECT_EQ(fitted, -1);
}

TEST_F(GdiPlusGraphicsCalls, DeviceContextsWindowsAndRegionHandles) {
  // Only device contexts handed out by GetHDC reach the library.
  EXPECT_EQ(GdiPlusGraphics::FromHDC(0x1234)->GetLastStatus(), Status::OutOfMemory);
  EXPECT_TRUE(CallsNamed("GdipCreateFromHDC").empty());
  const std::uintptr_t hdc = g().GetHDC();
  ASSERT_EQ(hdc, FakeGdiPlus::kDeviceContext);
  auto onDc = GdiPlusGraphics::FromHDC(hdc);
  EXPECT_EQ(onDc->Handle(), FakeGdiPlus::kFromHdc);
  EXPECT_EQ(only("GdipCreateFromHDC").values, (std::vector<double>{double(hdc)}));
  // A window never reaches it.
  QWidget window;
  EXPECT_EQ(GdiPlusGraphics::FromHWND(&window, false)->GetLastStatus(), Status::NotImplemented);
  EXPECT_TRUE(CallsNamed("GdipCreateFromHWND").empty());
  // Region handles: none is handed out, so only 0 is passed on.
  EXPECT_EQ(g().SetClip(std::uintptr_t{0x99}, GdiPlus::CombineMode::Union), Status::InvalidParameter);
  EXPECT_TRUE(CallsNamed("GdipSetClipHrgn").empty());
  ASSERT_EQ(g().SetClip(std::uintptr_t{0}, GdiPlus::CombineMode::Union), Status::Ok);
  EXPECT_EQ(only("GdipSetClipHrgn").values, (std::vector<double>{0, 2}));
  // Once the graphics that gave it is deleted, its device context is refused.
  graphics.reset();
  EXPECT_EQ(GdiPlusGraphics::FromHDC(hdc)->GetLastStatus(), Status::OutOfMemory);
  graphics = std::make_unique<GdiPlusGraphics>(&image);
}

TEST_F(GdiPlusGraphicsCalls, CommentsNeverReadPastTheirBlock) {
  ByteBlock data(QByteArray("abcd"));
  EXPECT_EQ(g().AddMetafileComment(&data, 5), Status::InvalidParameter);
  EXPECT_EQ(g().AddMetafileComment(&data, -1), Status::InvalidParameter);
  EXPECT_TRUE(FakeGdiPlus::Calls().empty());
  ASSERT_EQ(g().AddMetafileComment(&data, 3), Status::Ok);
  EXPECT_EQ(only("GdipComment").block, (std::vector<unsigned char>{'a', 'b', 'c'}));
  FakeGdiPlus::Calls().clear();
  ASSERT_EQ(g().AddMetafileComment(nullptr, 10), Status::Ok);
  EXPECT_EQ(only("GdipComment").values, (std::vector<double>{0, 0}));
}

TEST_F(GdiPlusGraphicsCalls, StateCallsKeepOrDropTheirStatus) {
  // A getter answers its starting value when GDI+ writes nothing.
  FakeGdiPlus::SetStatus(1);
  EXPECT_EQ(g().GetSmoothingMode(), GdiPlus::SmoothingMode::Invalid);
  EXPECT_EQ(g().GetLastStatus(), Status::GenericError);
  // Flush drops GDI+'s answer.
  g().Flush(GdiPlus::FlushIntention::Sync);
  EXPECT_EQ(only("GdipFlush").values, (std::vector<double>{1}));
  EXPECT_EQ(g().GetLastStatus(), Status::Ok);
  // The nearest colour is written back whatever the status.
  GdiPlusColor colour(0x80112233u);
  EXPECT_EQ(g().GetNearestColor(&colour), Status::GenericError);
  EXPECT_EQ(colour.GetValue(), 0x80112233u);
  FakeGdiPlus::SetStatus(0);
  EXPECT_EQ(g().GetNearestColor(&colour), Status::Ok);
  EXPECT_EQ(colour.GetValue(), 0xFF102030u);
  EXPECT_EQ(colour.Red, 0x10);
  // Mapped points replace the array on success only.
  GdiPlusGraphics::PointsF points = {std::make_shared<GdiPlusPointF>(1, 2), std::make_shared<GdiPlusPointF>(3, 4)};
  FakeGdiPlus::SetStatus(1);
  EXPECT_EQ(g().TransformPoints(GdiPlus::CoordinateSpace::Page, GdiPlus::CoordinateSpace::World, &points, 1),
            Status::GenericError);
  EXPECT_EQ(points.size(), 2u);
  FakeGdiPlus::SetStatus(0);
  ASSERT_EQ(g().TransformPoints(GdiPlus::CoordinateSpace::Page, GdiPlus::CoordinateSpace::World, &points, 1),
            Status::Ok);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_FLOAT_EQ(points[0]->Y(), 4);
  EXPECT_EQ(CallsNamed("GdipTransformPoints").back().values, (std::vector<double>{1, 0, 1}));
}

TEST_F(GdiPlusGraphicsCalls, RectanglesReachGdiPlusInTheirOrder) {
  GdiPlusRectF destination(1, 2, 3, 4), source(5, 6, 7, 8);
  EXPECT_EQ(g().BeginContainer(&destination, &source, GdiPlus::Unit::Pixel), 0x77u);
  EXPECT_EQ(only("GdipBeginContainer").values, (std::vector<double>{1, 3, 6, 8, 2}));
  EXPECT_EQ(g().BeginContainer(&destination, nullptr, GdiPlus::Unit::Pixel), 0u);
  EXPECT_EQ(g().GetLastStatus(), Status::InvalidParameter);

  // Exclude and intersect are the clip setters with modes 4 and 1.
  GdiPlusRect rect(1, 2, 3, 4);
  ASSERT_EQ(g().ExcludeClip(&destination), Status::Ok);
  ASSERT_EQ(g().IntersectClipI(&rect), Status::Ok);
  EXPECT_EQ(only("GdipSetClipRect").values, (std::vector<double>{1, 2, 3, 4, 4}));
  EXPECT_EQ(only("GdipSetClipRectI").values, (std::vector<double>{1, 2, 3, 4, 1}));
  ASSERT_EQ(g().TranslateClipI((std::int64_t{1} << 32) + 5, -1), Status::Ok);
  EXPECT_EQ(only("GdipTranslateClipI").values, (std::vector<double>{5, -1}));
  // The bounds land in the caller's own rectangle.
  GdiPlusRectF bounds;
  GdiPlusRectF& alias = bounds;
  ASSERT_EQ(g().GetClipBounds(&bounds), Status::Ok);
  EXPECT_FLOAT_EQ(alias.Height(), 4);
  // Integer points test through the float function.
  GdiPlusPoint point(7, 9);
  EXPECT_TRUE(g().IsVisibleI(&point));
  EXPECT_EQ(only("GdipIsVisiblePoint").values, (std::vector<double>{7, 9}));
  EXPECT_FALSE(g().IsVisibleI(static_cast<const GdiPlusPoint*>(nullptr)));
  EXPECT_EQ(g().GetLastStatus(), Status::InvalidParameter);
}

TEST_F(GdiPlusGraphicsCalls, EffectDrawingPassesTheTransformBeforeTheEffect) {
  GdiPlusRectF source(2, 3, 4, 5);
  ASSERT_EQ(g().DrawImageFX(&image, &source, nullptr, GdiPlus::Unit::Pixel, nullptr, nullptr), Status::Ok);
  EXPECT_EQ(only("GdipDrawImageFX").values, (std::vector<double>{0x5000, 2, 4, 0, 0, 0, 2}));
  EXPECT_EQ(g().DrawImageFX(&image, nullptr, nullptr, GdiPlus::Unit::Pixel, nullptr, nullptr),
            Status::InvalidParameter);
}

TEST_F(GdiPlusGraphicsCalls, MeasuringAtAnOriginUsesAnEmptyLayoutAndNoCounts) {
  const GdiPlusFont font(0x4300, Status::Ok);
  const GdiPlusStringFormat format(0x4400, Status::Ok);
  GdiPlusPointF origin(10, 20);
  GdiPlusRectF box;
  ASSERT_EQ(g().MeasureString(QStringLiteral("abc"), -1, &font, &origin, &format, &box), Status::Ok);
  EXPECT_EQ(only("GdipMeasureString").values, (std::vector<double>{-1, 0x4300, 10, 20, 0, 0, 0x4400, 0, 0}));
  EXPECT_FLOAT_EQ(box.Width(), 30.5f);
  EXPECT_THROW(g().MeasureString(QStringLiteral("abc"), -1, &font, &origin, nullptr, &box), NilObjectException);
  EXPECT_EQ(g().MeasureString(QStringLiteral("abc"), -1, &font, &origin, &format, nullptr), Status::InvalidParameter);
}
