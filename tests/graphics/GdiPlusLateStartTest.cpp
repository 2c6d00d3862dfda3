// A generic string format asked for before GDI+ starts is not kept: once
// GDI+ has started, the next caller gets a usable shared format. Its own
// program, since GDI+ stays started for the rest of a process.
#include "graphics/GdiPlus.h"
#include "graphics/GdiPlusStringFormat.h"

#include <gtest/gtest.h>

TEST(GdiPlusLateStart, GenericFormatBeforeStartupIsNotKept) {
  const auto early = GdiPlusStringFormat::GeneicDefault();
  ASSERT_NE(early, nullptr);
  EXPECT_EQ(early->GetLastStatus(), GdiPlus::Status::UnsupportedGdiplusVersion);
  EXPECT_EQ(early->Handle(), 0u);

  ASSERT_TRUE(GdiPlus::Startup());
  const auto later = GdiPlusStringFormat::GeneicDefault();
  ASSERT_NE(later, nullptr);
  EXPECT_NE(later, early);
  EXPECT_NE(later->Handle(), 0u);
  EXPECT_EQ(later->SetAlignment(GdiPlus::StringAlignment::Center), GdiPlus::Status::Ok);
  EXPECT_EQ(GdiPlusStringFormat::GeneicDefault(), later);
  EXPECT_EQ(later->GetAlignment(), GdiPlus::StringAlignment::Center);
}
