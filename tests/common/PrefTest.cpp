#include "common/Pref.h"

#include "tests/common/PrefTestFixture.h"

#include <gtest/gtest.h>

using PrefNamesTest = PrefTest;

TEST_F(PrefNamesTest, CurrentNameComesFirstWithoutDuplicates) {
  EXPECT_EQ(Pref::nametext(), QStringLiteral("Quillhaven User"));
  for (const char* n : {"Ann", "Bob", "Ann"}) Pref::setNametext(QString::fromLatin1(n));
  EXPECT_EQ(Pref::nametextAry, (QStringList{"Ann", "Bob"}));
  Pref::setNametext(QStringLiteral("ann"));
  EXPECT_EQ(Pref::nametextAry, (QStringList{"ann", "Ann", "Bob"}));
  Pref::setNametext(QString());
  EXPECT_EQ(Pref::nametextAry.size(), 3);
  EXPECT_EQ(Pref::nametext(), QStringLiteral("ann"));
}

TEST_F(PrefNamesTest, KeepsTheTenNewest) {
  for (int i = 0; i < 11; ++i) Pref::setNametext(QStringLiteral("n%1").arg(i));
  ASSERT_EQ(Pref::nametextAry.size(), 10);
  EXPECT_EQ(Pref::nametextAry.first(), QStringLiteral("n10"));
  EXPECT_EQ(Pref::nametextAry.last(), QStringLiteral("n1"));
}

TEST_F(PrefNamesTest, PackedListStopsAt255BytesAndAppendsOnRead) {
  for (char c : {'c', 'b', 'a'}) Pref::setNametext(QString(100, QLatin1Char(c)));
  const QByteArray packed = Pref::nametextLoadSave();
  EXPECT_EQ(packed.size(), 202);
  EXPECT_EQ(packed.at(0), char(100));
  EXPECT_EQ(packed.at(1), 'a');
  Pref::nametextAry = {QStringLiteral("x")};
  Pref::setNametextLoadSave(packed);
  EXPECT_EQ(Pref::nametextAry, (QStringList{"x", QString(100, u'a'), QString(100, u'b')}));
}

TEST_F(PrefNamesTest, LongNamesAreCutAtACharacterBoundary) {
  Pref::nametextAry = {QString(200, QChar(0xE9))};  // 400 UTF-8 bytes
  const QByteArray packed = Pref::nametextLoadSave();
  ASSERT_EQ(packed.size(), 1 + 254);
  EXPECT_EQ(std::uint8_t(packed[0]), 254);
  Pref::nametextAry.clear();
  Pref::setNametextLoadSave(packed);
  EXPECT_EQ(Pref::nametextAry, QStringList{QString(127, QChar(0xE9))});
}
