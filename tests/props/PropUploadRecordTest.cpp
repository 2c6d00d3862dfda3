// The record that offers a prop of the bag to the prop web service.
#include "common/CrashRing.h"
#include "common/RuntimeException.h"
#include "props/PropInfo.h"
#include "props/PropM.h"
#include "tests/support/PropBagState.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

namespace {

TEST(PropUploadRecord, OnlyPropsWithTheirOwnFormatGiveARecord) {
  TempHome home;
  TestBag bag(home.root());
  bag.add(1, 11, 0x0800, "web", 0);
  bag.add(2, 0xFFFFFFF0u, 0x0C01, "both\"/", -5);
  bag.add(3, 33, 0x0400, "png", 70);
  bag.add(4, 44, 0x0000, "classic");
  bag.addUnreadable(5);
  bag.open();
  EXPECT_EQ(PropM::NewPropRecord(1),
            QByteArray(R"({"format":"webp","name":"web","size":{"w":44,"h":44},"offsets":{"x":-22,"y":-22},)"
                       R"("speed":100,"flags":"0008","id":1,"crc":11})"));
  EXPECT_EQ(PropM::NewPropRecord(2),
            QByteArray(R"({"format":"webp","name":"both\"\/","size":{"w":44,"h":44},"offsets":{"x":-22,"y":-22},)"
                       R"("speed":100,"flags":"010C","id":2,"crc":4294967280})"));
  // A PNG prop has no speed.
  EXPECT_EQ(PropM::NewPropRecord(3),
            QByteArray(R"({"format":"png","name":"png","size":{"w":44,"h":44},"offsets":{"x":-22,"y":-22},)"
                       R"("flags":"0004","id":3,"crc":33})"));
  EXPECT_TRUE(PropM::NewPropRecord(4).isEmpty());
  EXPECT_TRUE(PropM::NewPropRecord(6).isEmpty());  // not in the bag
  Globals::CrashRingReset();
  EXPECT_TRUE(PropM::NewPropRecord(5).isEmpty());
  bool logged = false;
  for (const QString& line : Globals::CrashRingEntries())
    logged = logged || (line.contains(QStringLiteral("retrieve2upload: IO ")) &&
                        line.contains(QStringLiteral(" on prop id=5, skipped")));
  EXPECT_TRUE(logged);
}

TEST(PropUploadRecord, ABagPropIsCachedAndAnUnreadableOneIsAPlaceholder) {
  TempHome home;
  TestBag bag(home.root());
  bag.add(7, 70, 0x0002, "head");
  bag.addUnreadable(8);
  bag.open();
  const auto p = PropM::RetrieveBagProp(0, false);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->ID, 7);
  EXPECT_EQ(p->CRC, 70u);
  EXPECT_EQ(p->FLAG, 0x0002);
  EXPECT_FALSE(p->isPlaceholder);
  EXPECT_EQ(PropM::PROPfind(7, 0), p);
  EXPECT_EQ(PropM::PROPfind(7, 71), nullptr);
  const auto unreadable = PropM::RetrieveBagProp(1, false);
  EXPECT_TRUE(unreadable->isPlaceholder);
  EXPECT_EQ(unreadable->ID, 8);
  EXPECT_THROW((void)PropM::RetrieveBagProp(2, false), OutOfBoundsException);
  EXPECT_EQ(PropM::prop.size(), 2u);
}

}  // namespace
