#include "common/RuntimeException.h"
#include "graphics/GdiPlus.h"
#include "graphics/GdiPlusBlurEffect.h"
#include "graphics/GdiPlusHSLEffect.h"
#include "graphics/GdiPlusSharpenEffect.h"

#include <gtest/gtest.h>

// libgdiplus has no GDI+ 1.1 effects: start-up says so, and making one
// reports the missing function, as the callers' flag test expects.
TEST(GdiPlusEffect, NoEffectsOnThisLibrary) {
  EXPECT_FALSE(GdiPlus::IsGdiPlus11);
  try {
    GdiPlusBlurEffect blur;
    FAIL() << "an effect was made";
  } catch (const FunctionNotFoundException& error) {
    EXPECT_TRUE(error.Message.contains(QStringLiteral("GdipCreateEffect")));
    EXPECT_TRUE(error.Message.contains(QStringLiteral("gdiplus.dll")));
  }
  EXPECT_THROW(GdiPlusSharpenEffect(), FunctionNotFoundException);
  EXPECT_THROW(GdiPlusHSLEffect(), FunctionNotFoundException);
}

TEST(GdiPlusEffect, ClassIdentifiersArePublishedGuids) {
  // The identifiers in GUID memory order (Data1..3 little-endian).
  EXPECT_EQ(GdiPlusBlurEffect::ClassId().toBytes().toHex(), QByteArray("a4803c6343182b489ef2be2834c5fdd4"));
  EXPECT_EQ(GdiPlusSharpenEffect::ClassId().toBytes().toHex(), QByteArray("eef3cb6326c52c408f7162c540bf5142"));
  EXPECT_EQ(GdiPlusHSLEffect::ClassId().toBytes().toHex(), QByteArray("c3d62d8b07eb874da5f07108e26a9c5f"));
}
