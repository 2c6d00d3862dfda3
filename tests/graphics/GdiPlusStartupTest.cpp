#include "common/RuntimeException.h"
#include "graphics/GdiPlus.h"
#include "graphics/GdiPlusBase.h"
#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusSolidBrush.h"
#include "platform/gdiplus/GdiPlusLibrary.h"

#include <gtest/gtest.h>

TEST(GdiPlusStartup, StartedWithoutEffectsAndWithAToken) {
  EXPECT_TRUE(GdiPlusBase::IsGdiPlusSupported());
  EXPECT_NE(GdiPlus::Token, 0u);
  // libgdiplus has no GDI+ 1.1 effects.
  EXPECT_FALSE(GdiPlus::IsGdiPlus11);
  // A second start-up repeats every step and succeeds again.
  EXPECT_TRUE(GdiPlus::Startup());
  EXPECT_TRUE(GdiPlusBase::IsGdiPlusSupported());
}

TEST(GdiPlusStartup, MissingFunctionNamesItAndTheLibrary) {
  EXPECT_TRUE(GdiPlusLibrary::Exports("GdipCreateSolidFill"));
  EXPECT_FALSE(GdiPlusLibrary::Exports("GdipCreateEffect"));
  try {
    (void)GdiPlusLibrary::Bind("GdipCreateEffect");
    FAIL() << "no error raised";
  } catch (const FunctionNotFoundException& error) {
    EXPECT_TRUE(error.Message.contains(QStringLiteral("GdipCreateEffect")));
    EXPECT_TRUE(error.Message.contains(QStringLiteral("gdiplus.dll")));
  }
  // Asked again, the missing function is reported again.
  EXPECT_THROW((void)GdiPlusLibrary::Bind("GdipCreateEffect"), FunctionNotFoundException);
}

TEST(GdiPlusStartup, AllocAndFreeUseTheLibraryAllocator) {
  GdiPlusSolidBrush brush(0xFF000000u);  // any wrapper carries Alloc and Free
  const std::uintptr_t block = brush.Alloc(64);
  ASSERT_NE(block, 0u);
  std::memset(reinterpret_cast<void*>(block), 0xAB, 64);  // the whole block is usable
  brush.Free(block);
}
