#include "common/Dictionary.h"

#include <gtest/gtest.h>

TEST(Dictionary, KeysIgnoreLetterCaseAndKeepTheirFirstSpellingAndPlace) {
  Dictionary d;
  d.setValue("Name", 1);
  d.setValue("id", 2);
  d.setValue("NAME", 3);
  EXPECT_EQ(d.Count(), 2);
  EXPECT_EQ(d.Keys(), (QList<QByteArray>{"Name", "id"}));
  EXPECT_EQ(d.Values(), (QVariantList{3, 2}));
  EXPECT_EQ(d.Lookup("name"), QVariant(3));
  EXPECT_TRUE(d.HasKey("ID"));
  EXPECT_FALSE(d.HasKey("i"));
  EXPECT_EQ(d.Lookup("missing", QStringLiteral("default")), QVariant(QStringLiteral("default")));
  EXPECT_FALSE(d.Lookup("missing").isValid());
}

TEST(Dictionary, NonAsciiKeysFoldAsUnicodeAndUndecodableBytesStayDistinct) {
  Dictionary d;
  d.setValue("\xC3\x89t\xC3\xA9", 1);                     // "Été"
  EXPECT_EQ(d.Lookup("\xC3\xA9T\xC3\x89"), QVariant(1));  // "éTÉ"

  // Bytes that are not UTF-8 are not text: two different ones are two keys,
  // while their ASCII letters still ignore case.
  d.setValue("A\xFF", 2);
  d.setValue("A\xFE", 3);
  EXPECT_EQ(d.Lookup("a\xFF"), QVariant(2));
  EXPECT_EQ(d.Lookup("a\xFE"), QVariant(3));
  EXPECT_EQ(d.Count(), 3);
}

TEST(Dictionary, TravelsInsideAVariant) {
  Dictionary inner;
  inner.setValue("x", 5);
  const QVariant v = QVariant::fromValue(inner);
  ASSERT_EQ(v.metaType(), QMetaType::fromType<Dictionary>());
  EXPECT_EQ(v.value<Dictionary>().Lookup("X"), QVariant(5));
}

TEST(Dictionary, LargeDictionariesKeepTheSameRules) {
  Dictionary d;
  for (int i = 0; i < 40; ++i) d.setValue("Key" + QByteArray::number(i), i);
  d.setValue("KEY7", 700);
  d.setValue("key39", 3900);
  ASSERT_EQ(d.Count(), 40);
  for (int i = 0; i < 40; ++i) {
    const QVariant expected = i == 7 ? 700 : i == 39 ? 3900 : i;
    EXPECT_EQ(d.Lookup("kEy" + QByteArray::number(i)), expected) << i;
    EXPECT_EQ(d.Keys().at(i), "Key" + QByteArray::number(i));
  }
  EXPECT_FALSE(d.HasKey("key40"));

  // A copy is independent of the original.
  Dictionary copy = d;
  copy.setValue("key0", -1);
  copy.setValue("extra", 1);
  EXPECT_EQ(d.Lookup("key0"), QVariant(0));
  EXPECT_FALSE(d.HasKey("extra"));
  EXPECT_EQ(copy.Lookup("KEY0"), QVariant(-1));
  EXPECT_EQ(copy.Count(), 41);
}

TEST(Dictionary, RemoveIgnoresCaseAndKeepsTheOthersFindable) {
  for (const int size : {3, 20}) {  // searched in turn, and through the hash
    Dictionary d;
    for (int i = 0; i < size; ++i) d.setValue("k" + QByteArray::number(i), i);
    d.Remove("K1");
    d.Remove("absent");
    EXPECT_EQ(d.Count(), size - 1);
    EXPECT_FALSE(d.HasKey("k1"));
    for (int i = 0; i < size; ++i) {
      if (i == 1) continue;  // removed above
      EXPECT_EQ(d.Lookup("k" + QByteArray::number(i)), QVariant(i)) << size << ' ' << i;
    }
  }
}
