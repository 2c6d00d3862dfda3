// Fonts and families: the stand-in fonts, the fallbacks for names the fonts
// lack, and the installed collection.
#include "graphics/GdiPlusFont.h"
#include "graphics/GdiPlusFontFamily.h"

#include <gtest/gtest.h>

using GdiPlus::FontStyle;
using GdiPlus::Status;

namespace {
QString nameOf(GdiPlusFontFamily& family) {
  QString name = QStringLiteral("unset");
  EXPECT_EQ(family.GetFamilyName(name, 0), Status::Ok);
  return name;
}
}  // namespace

TEST(GdiPlusFontFamily, NamesResolveToTheirStandIns) {
  const struct {
    const char* asked;
    const char* family;
  } cases[] = {{"Arial", "Liberation Sans"},       {"Times New Roman", "Liberation Serif"},
               {"Courier New", "Liberation Mono"}, {"Segoe UI", "DejaVu Sans"},
               {"Consolas", "DejaVu Sans Mono"},   {"dejavu serif", "DejaVu Serif"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    GdiPlusFontFamily family(QString::fromLatin1(c.asked), nullptr);
    EXPECT_EQ(family.GetLastStatus(), Status::Ok);
    EXPECT_TRUE(family.IsAvailable());
    EXPECT_EQ(nameOf(family), QString::fromLatin1(c.family));
  }
}

TEST(GdiPlusFontFamily, UnknownNamesFallBackOrFail) {
  // Without a collection: GDI+'s generic sans-serif family.
  GdiPlusFontFamily plain("NoSuchFont", nullptr);
  EXPECT_EQ(plain.GetLastStatus(), Status::Ok);
  EXPECT_EQ(nameOf(plain), QStringLiteral("DejaVu Sans"));

  // With a collection that lacks it: no family.
  GdiPlusInstalledFontCollection installed;
  ASSERT_EQ(installed.GetLastStatus(), Status::Ok);
  GdiPlusFontFamily missing("NoSuchFont", &installed);
  EXPECT_EQ(missing.GetLastStatus(), Status::FontFamilyNotFound);
  EXPECT_EQ(missing.Handle(), 0u);
  EXPECT_FALSE(missing.IsAvailable());
  QString name = QStringLiteral("unset");
  EXPECT_NE(missing.GetFamilyName(name, 0), Status::Ok);
  EXPECT_TRUE(name.isEmpty());

  // A font of that name from that collection takes the generic serif family.
  GdiPlusFont font("NoSuchFont", 12, FontStyle::Regular, 2, &installed);
  EXPECT_EQ(font.GetLastStatus(), Status::Ok);
  std::shared_ptr<GdiPlusFontFamily> family;
  ASSERT_EQ(font.GetFamily(family), Status::Ok);
  ASSERT_NE(family, nullptr);
  EXPECT_EQ(nameOf(*family), QStringLiteral("DejaVu Serif"));
}

TEST(GdiPlusFontFamily, GenericFamiliesAreSharedAndMetricsRead) {
  const auto serif = GdiPlusFontFamily::GenericSerif();
  ASSERT_NE(serif, nullptr);
  EXPECT_EQ(GdiPlusFontFamily::GenericSerif(), serif);
  EXPECT_EQ(nameOf(*serif), QStringLiteral("DejaVu Serif"));
  const auto sans = GdiPlusFontFamily::GenericSansSerif();
  ASSERT_NE(sans, nullptr);
  EXPECT_NE(sans, serif);
  ASSERT_NE(GdiPlusFontFamily::GenericMonospace(), nullptr);

  GdiPlusFontFamily family("Arial", nullptr);
  EXPECT_EQ(family.GetEmHeight(0), 2048);
  EXPECT_GT(family.GetCellAscent(0), 1500);
  EXPECT_GT(family.GetCellDescent(0), 300);
  EXPECT_GT(family.GetLineSpacing(0), family.GetCellAscent(0));
  EXPECT_TRUE(family.IsStyleAvailable(static_cast<std::int64_t>(FontStyle::Bold)));
  const auto copy = family.Clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->Handle(), family.Handle());
  EXPECT_EQ(nameOf(*copy), QStringLiteral("Liberation Sans"));
}

TEST(GdiPlusFontCollection, InstalledFamiliesAreListed) {
  GdiPlusInstalledFontCollection installed;
  const std::int64_t count = installed.GetFamilyCount();
  ASSERT_GT(count, 2);
  auto keep = std::make_shared<GdiPlusFontFamily>();
  std::vector<std::shared_ptr<GdiPlusFontFamily>> families = {keep};
  std::int64_t found = -1;
  EXPECT_EQ(installed.GetFamilies(0, &families, found), Status::InvalidParameter);
  EXPECT_EQ(found, -1);
  ASSERT_EQ(installed.GetFamilies(count + 5, &families, found), Status::Ok);
  EXPECT_EQ(found, count);
  ASSERT_EQ(std::int64_t(families.size()), count + 1);
  EXPECT_EQ(families.front(), keep);
  bool sawLiberation = false;
  for (std::size_t i = 1; i < families.size(); ++i) {
    sawLiberation = sawLiberation || nameOf(*families[i]) == QStringLiteral("Liberation Sans");
  }
  EXPECT_TRUE(sawLiberation);
}

TEST(GdiPlusFont, FontKeepsSizeStyleAndUnit) {
  GdiPlusFont font("Arial", 14.5f, FontStyle::BoldItalic, 2, nullptr);
  ASSERT_EQ(font.GetLastStatus(), Status::Ok);
  EXPECT_TRUE(font.IsAvailable());
  EXPECT_FLOAT_EQ(font.GetSize(), 14.5f);
  EXPECT_EQ(font.GetStyle(), FontStyle::BoldItalic);
  EXPECT_EQ(font.GetUnit(), GdiPlus::Unit::Pixel);
  EXPECT_GT(font.GetHeight(96.0f), 14.5f);
  EXPECT_GT(font.GetHeight(static_cast<const GdiPlusGraphics*>(nullptr)), 0.0f);

  const auto copy = font.Clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetLastStatus(), Status::Ok);
  EXPECT_FLOAT_EQ(copy->GetSize(), 14.5f);

  GdiPlusFontFamily family("Courier New", nullptr);
  GdiPlusFont fromFamily(&family, 10, FontStyle::Regular, GdiPlus::Unit::Point);
  ASSERT_EQ(fromFamily.GetLastStatus(), Status::Ok);
  EXPECT_EQ(fromFamily.GetUnit(), GdiPlus::Unit::Point);

  // No GDI font exists here, so the device context's font is asked for.
  GdiPlusFont fromHandle(0, 1234);
  EXPECT_NE(fromHandle.GetLastStatus(), Status::Ok);
  EXPECT_FALSE(fromHandle.IsAvailable());
  GdiPlusFont empty;
  const auto nothing = empty.Clone();
  ASSERT_NE(nothing, nullptr);
  EXPECT_NE(nothing->GetLastStatus(), Status::Ok);
  EXPECT_EQ(nothing->Handle(), 0u);
}
