// String formats: the shared generic formats, settings, tab stops and
// measurable ranges.
#include "common/RuntimeException.h"
#include "graphics/GdiPlusStringFormat.h"

#include <gtest/gtest.h>

using GdiPlus::Status;
using GdiPlus::StringAlignment;
using GdiPlus::StringFormatFlags;

TEST(GdiPlusStringFormat, GenericFormatsAreSharedObjects) {
  const auto first = GdiPlusStringFormat::GeneicDefault();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetLastStatus(), Status::Ok);
  const auto second = GdiPlusStringFormat::GeneicDefault();
  EXPECT_EQ(first, second);
  ASSERT_EQ(first->SetFormatFlags(StringFormatFlags::NoWrap), Status::Ok);
  EXPECT_EQ(second->GetFormatFlags(), StringFormatFlags::NoWrap);
  ASSERT_EQ(first->SetFormatFlags(static_cast<StringFormatFlags>(0)), Status::Ok);
  const auto typographic = GdiPlusStringFormat::GenericTypographic();
  ASSERT_NE(typographic, nullptr);
  EXPECT_NE(typographic, first);
  EXPECT_EQ(GdiPlusStringFormat::GenericTypographic(), typographic);
}

TEST(GdiPlusStringFormat, SettingsReadBack) {
  GdiPlusStringFormat format(StringFormatFlags::NoClip, 0);
  ASSERT_EQ(format.GetLastStatus(), Status::Ok);
  EXPECT_EQ(format.GetFormatFlags(), StringFormatFlags::NoClip);
  ASSERT_EQ(format.SetAlignment(StringAlignment::Center), Status::Ok);
  ASSERT_EQ(format.SetLineAlignment(StringAlignment::Far), Status::Ok);
  ASSERT_EQ(format.SetTrimming(GdiPlus::StringTrimming::EllipsisWord), Status::Ok);
  ASSERT_EQ(format.SetHotkeyPrefix(GdiPlus::HotkeyPrefix::Show), Status::Ok);
  ASSERT_EQ(format.SetDigitSubstitution(0x0409, GdiPlus::StringDigitSubstitute::National), Status::Ok);
  EXPECT_EQ(format.GetAlignment(), StringAlignment::Center);
  EXPECT_EQ(format.GetLineAlignment(), StringAlignment::Far);
  EXPECT_EQ(format.GetTrimming(), GdiPlus::StringTrimming::EllipsisWord);
  EXPECT_EQ(format.GetHotkeyPrefix(), GdiPlus::HotkeyPrefix::Show);
  EXPECT_EQ(format.GetDigitSubstitutionLanguage(), 0x0409);
  EXPECT_EQ(format.GetDigitSubstitutionMethod(), GdiPlus::StringDigitSubstitute::National);

  // A copy of the argument, not of the receiver.
  GdiPlusStringFormat receiver(static_cast<StringFormatFlags>(0), 0);
  const auto copy = receiver.Clone(&format);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetAlignment(), StringAlignment::Center);
  EXPECT_EQ(receiver.GetAlignment(), StringAlignment::Near);
  GdiPlusStringFormat copied(&format);
  EXPECT_EQ(copied.GetLineAlignment(), StringAlignment::Far);
  const auto fromNothing = receiver.Clone(nullptr);
  ASSERT_NE(fromNothing, nullptr);
  EXPECT_EQ(fromNothing->Handle(), 0u);
  EXPECT_NE(receiver.GetLastStatus(), Status::Ok);
}

TEST(GdiPlusStringFormat, TabStopsAndMeasurableRanges) {
  GdiPlusStringFormat format(static_cast<StringFormatFlags>(0), 0);
  const std::vector<float> stops = {10, 20, 30, 99};
  ASSERT_EQ(format.SetTabStops(4.0f, 3, &stops), Status::Ok);
  EXPECT_EQ(format.GetTabStopCount(), 3);
  std::vector<float> read = {7, 7, 7, 7, 7};
  float first = 0;
  ASSERT_EQ(format.GetTabStops(3, first, &read), Status::Ok);
  EXPECT_EQ(first, 4.0f);
  EXPECT_EQ(read, (std::vector<float>{10, 20, 30}));
  EXPECT_THROW((void)format.SetTabStops(0, 5, &stops), OutOfBoundsException);
  // A count of 0 reads no stop (the missing array is no error).
  EXPECT_NO_THROW((void)format.SetTabStops(0, 0, nullptr));

  const std::vector<GdiPlusCharacterRange> ranges = {{0, 2}, {3, 1}, {5, 5}};
  ASSERT_EQ(format.SetMeasurableCharacterRanges(2, &ranges), Status::Ok);
  EXPECT_EQ(format.GetMeasurableCharacterRangeCount(), 2);
  EXPECT_THROW((void)format.SetMeasurableCharacterRanges(4, &ranges), OutOfBoundsException);
  EXPECT_EQ(format.SetMeasurableCharacterRanges(-1, &ranges), Status::InvalidParameter);
}

TEST(GdiPlusCharacterRange, BytesAreTheLowHalvesOfFirstAndLength) {
  EXPECT_EQ(GdiPlusCharacterRange(5, 3).Operator_Convert(), QByteArray("\x05\0\0\0\x03\0\0\0", 8));
  EXPECT_EQ(GdiPlusCharacterRange((std::int64_t{1} << 32) + 7, -1).Operator_Convert(),
            QByteArray("\x07\0\0\0\xff\xff\xff\xff", 8));
}
