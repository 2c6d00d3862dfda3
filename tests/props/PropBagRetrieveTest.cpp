// Look-ups in the bag and reading records back into the prop cache, with
// damaged entries and records; props from servers cached and stored.
#include "common/ByteBlock.h"
#include "common/RuntimeException.h"
#include "graphics/MyPicture.h"
#include "media/zlib.h"
#include "tests/props/PropBagTestSupport.h"
#include "tests/support/WebPFixtures.h"

#include <gtest/gtest.h>

namespace {

using BagBuilder::AdvancedRecord;
using BagBuilder::Record;

class BagRetrieve : public BagStoreTest {
 protected:
  // Opens a bag of these records; entry i is record i.
  void OpenWith(const std::vector<QByteArray>& records) {
    std::vector<BagBuilder::Prop> props;
    for (std::size_t i = 0; i < records.size(); ++i) props.push_back({std::int32_t(100 + i), 7, records[i]});
    BagBuilder::WriteBag(BagPath(), props);
    Open();
  }
};

TEST_F(BagRetrieve, DamagedEntriesGiveThePlaceholderWithoutReadingPastTheRecord) {
  const QByteArray s20 = Record("s", 0x0200, 4840);
  OpenWith({s20, AdvancedRecord(0x0400, 1000, 4910), AdvancedRecord(0x0400, 1000, 4910), s20});
  // Entries shorter than their records: the length field lies past them.
  PropM::PBlen[1] = 1007;
  PropM::PBlen[2] = 1008;
  // A readable record decodes.
  auto good = PropM::RetrieveBagProp(0, false);
  ASSERT_TRUE(good);
  EXPECT_FALSE(good->isPlaceholder);
  EXPECT_EQ(good->OffX, 1);
  EXPECT_EQ(good->fadein, PropInfo::kFadedIn);
  EXPECT_EQ(PropM::prop.front(), good);

  EXPECT_TRUE(PropM::RetrieveBagProp(1, false)->isPlaceholder);
  EXPECT_TRUE(Logged(QStringLiteral("RetrieveBagProp index=1 corrupt payloadLen=1000 PBlen=1007")));
  // Passes the length check but the payload would run past the record.
  EXPECT_TRUE(PropM::RetrieveBagProp(2, false)->isPlaceholder);
  EXPECT_FALSE(Logged(QStringLiteral("RetrieveBagProp index=2")));

  // Lengths outside the limits and records past the end of the file.
  PropM::PBlen[3] = 7;
  EXPECT_TRUE(PropM::RetrieveBagProp(3, false)->isPlaceholder);
  PropM::PBlen[3] = 3145729;
  EXPECT_TRUE(PropM::RetrieveBagProp(3, false)->isPlaceholder);
  PropM::PBlen[3] = std::uint32_t(s20.size());
  PropM::PBstart[3] = 1 << 20;
  auto past = PropM::RetrieveBagProp(3, false);
  EXPECT_TRUE(past->isPlaceholder);
  EXPECT_EQ(past->ID, 103);
  EXPECT_EQ(past->OffX, -21);
  EXPECT_FALSE(Logged(QStringLiteral("RetrieveBagProp index=3")));
  EXPECT_THROW((void)PropM::RetrieveBagProp(4, false), OutOfBoundsException);
}

TEST_F(BagRetrieve, InjectedFaultsAreConsumedByTheRightRead) {
  OpenWith({Record("s", 0x0200, 4840), AdvancedRecord(0x0800, 10, 4910)});
  PropM::simulatePropBagReadIOOnNext = true;
  EXPECT_TRUE(PropM::RetrieveBagProp(0, false)->isPlaceholder);
  EXPECT_FALSE(PropM::simulatePropBagReadIOOnNext);
  EXPECT_TRUE(Logged(
      QStringLiteral("RetrieveBagProp index=0 skipped (errno=131 msg='Synthetic IO 131 from ~crashtest propread')")));

  PropM::simulatePropBagCorruptPayloadOnNext = true;
  (void)PropM::RetrieveBagProp(0, false);
  EXPECT_TRUE(PropM::simulatePropBagCorruptPayloadOnNext);  // an ordinary record leaves it
  EXPECT_TRUE(PropM::RetrieveBagProp(1, false)->isPlaceholder);
  EXPECT_FALSE(PropM::simulatePropBagCorruptPayloadOnNext);
  EXPECT_TRUE(Logged(QStringLiteral("RetrieveBagProp index=1 corrupt payloadLen=2147483647 PBlen=4910")));
}

TEST_F(BagRetrieve, TruncatedRecordFileKeepsEveryRecordStillWhole) {
  const QByteArray a = Record("a", 0x0200, 4840);
  const QByteArray b = Record("b", 0x0200, 4840);
  OpenWith({a, b});
  ClosePropBagForTest();
  BagBuilder::WriteFile(InBag(QStringLiteral("Quillhaven.props")), a + b.left(100));
  Open();
  EXPECT_FALSE(PropM::RetrieveBagProp(0, false)->isPlaceholder);
  EXPECT_TRUE(PropM::RetrieveBagProp(1, false)->isPlaceholder);
  ASSERT_TRUE(PropM::PropBagWrite(b, 300, 9, 0));
  Reopen();
  EXPECT_FALSE(PropM::RetrieveBagProp(0, false)->isPlaceholder);
  EXPECT_FALSE(PropM::RetrieveBagProp(2, false)->isPlaceholder);
}

TEST_F(BagRetrieve, LookUpsKeepTheirOrderRulesThroughAppends) {
  OpenWith({});
  const QByteArray r = Record("x", 0, 4);
  for (const auto& [id, crc] :
       std::vector<std::pair<std::int32_t, std::uint32_t>>{{5, 100}, {5, 200}, {5, 100}, {9, 0}})
    ASSERT_TRUE(PropM::PropBagWrite(r, id, crc, 0));
  EXPECT_EQ(PropM::FindBagProp(5, 0), 0);
  EXPECT_EQ(PropM::FindBagProp(5, 100), 2);
  EXPECT_EQ(PropM::FindBagProp(5, 200), 1);
  EXPECT_EQ(PropM::FindBagProp(9, 0), 3);
  EXPECT_EQ(PropM::FindBagProp(9, 1), -1);
  // Arrays changed in place are announced to the look-ups.
  PropM::PBid[0] = 6;
  PropM::ResetBagLookups();
  EXPECT_EQ(PropM::FindBagProp(6, 0), 0);
  EXPECT_EQ(PropM::FindBagProp(5, 0), 1);
}

TEST_F(BagRetrieve, IdenticalPropAndNewIds) {
  const QByteArray r = Record("x", 0, 4);
  OpenWith({r});
  EXPECT_TRUE(PropM::BagHasIdenticalProp(100, 7, r));
  QByteArray other = r;
  other[47] = 'y';
  EXPECT_FALSE(PropM::BagHasIdenticalProp(100, 7, other));
  EXPECT_FALSE(PropM::BagHasIdenticalProp(101, 7, r));

  // A clock whose first candidates are reserved or in the bag.
  const std::uint32_t reserved = 0x80000000u;  // -2147483648
  mClock.advanceMs(0);
  const std::uint32_t ticks = std::uint32_t(Clock::Ticks());
  const std::int64_t id = PropM::createpropid(reserved ^ ticks);
  EXPECT_GT(id, PropM::kLastReservedPropId);
  EXPECT_EQ(id, PropM::kLastReservedPropId + 1);
  const std::int64_t next = PropM::createpropid(100u ^ ticks);
  EXPECT_EQ(next, 101);  // 100 is in the bag
}

// An asset message of a prop in the given byte order: by default 20-bit.
ByteBlock AssetMessage(bool littleEndian, std::int32_t id, std::uint32_t crc, const QByteArray& compressed,
                       std::int16_t flags = 0x0040) {
  ByteBlock m(QByteArray(88 + compressed.size(), '\0'), littleEndian);
  m.setInt32Value(16, id);
  m.setUInt32Value(20, crc);
  m.setInt32Value(40, std::int32_t(12 + compressed.size()));
  m.setUInt8Value(44, 3);
  m.setStringValue(45, "Hat");
  m.setInt16Value(76, 44);
  m.setInt16Value(78, 44);
  m.setInt16Value(80, 30);
  m.setInt16Value(82, -5);
  m.setInt16Value(86, flags);
  m.setStringValue(88, compressed);
  return m;
}

// An asset message of a WebP prop: the blank fallback image, the advanced
// header and the payload.
ByteBlock WebPAssetMessage(bool littleEndian, std::int32_t id, std::uint32_t crc, const QByteArray& webp,
                           std::int16_t speed) {
  ByteBlock m = AssetMessage(littleEndian, id, crc, QByteArray(4856 + webp.size(), '\0'), 0x0800);
  m.setUInt32Value(4928, std::uint32_t(webp.size()));
  m.setInt16Value(4932, 6);
  m.setInt16Value(4934, 4);
  m.setInt16Value(4936, 30);
  m.setInt16Value(4938, -5);
  m.setInt16Value(4940, speed);
  m.setInt16Value(4942, 0x0800);
  m.setStringValue(4944, webp);
  return m;
}

TEST_F(BagRetrieve, ServerPropsAreStoredBigEndianWithTheirDataInflated) {
  OpenWith({});
  QByteArray pixels;
  for (int i = 0; i < 968; ++i) pixels += QByteArray::fromHex("FC00300000");
  const QByteArray compressed = zlib::zlibCompress(pixels);
  for (const bool little : {false, true}) {
    PropM::prop.clear();
    PropInfo::FadeTimer.reset();
    const std::int32_t id = little ? 61 : 60;
    auto p = PropM::CacheProp(true, -1, AssetMessage(little, id, 0x1234, compressed), false);
    ASSERT_TRUE(p) << little;
    EXPECT_EQ(p->OffX, 9);
    EXPECT_EQ(p->OffY, -26);
    // A prop that just arrived starts at the first fade step, with the fader.
    EXPECT_EQ(p->fadein, 0);
    EXPECT_TRUE(PropInfo::FadeTimer);
    const std::int64_t at = PropM::FindBagProp(id, 0x1234);
    ASSERT_GE(at, 0);
    const QByteArray stored = PropM::PropBagRead(PropM::PBstart[std::size_t(at)], PropM::PBlen[std::size_t(at)]);
    ASSERT_EQ(stored.size(), 44 + 4840);
    EXPECT_EQ(stored.left(4), QByteArray("\x03Hat"));
    EXPECT_EQ(stored.mid(36, 8), QByteArray::fromHex("001EFFFB00000040"));
    EXPECT_EQ(stored.mid(44), pixels);
    EXPECT_FALSE(PropM::RetrieveBagProp(at, false)->isPlaceholder);
  }
  PropInfo::FadeTimer.reset();
  // A cached id is not decoded again, whatever its checksum.
  const std::size_t entries = PropM::PBid.size();
  EXPECT_FALSE(PropM::CacheProp(true, -1, AssetMessage(true, 61, 0x9999, compressed), false));
  EXPECT_EQ(PropM::PBid.size(), entries);
}

TEST_F(BagRetrieve, ServerAdvancedPropsAreStoredBigEndianAndReadBackAfterARestart) {
  QImage picture(6, 4, QImage::Format_ARGB32);
  picture.fill(qRgba(0, 0, 255, 255));
  const QByteArray webp = WebPFixtures::still(picture);
  if (webp.isEmpty()) GTEST_SKIP() << "no WebP writer installed";
  OpenWith({});
  for (const bool little : {false, true}) {
    PropM::prop.clear();
    PropInfo::FadeTimer.reset();
    const std::int32_t id = little ? 81 : 80;
    auto p = PropM::CacheProp(true, -1, WebPAssetMessage(little, id, 0x4321, webp, 250), false);
    ASSERT_TRUE(p) << little;
    EXPECT_FALSE(p->isPlaceholder) << little;
    EXPECT_EQ(p->speedPercent, 250) << little;
    PropInfo::FadeTimer.reset();
    const std::int64_t at = PropM::FindBagProp(id, 0x4321);
    ASSERT_GE(at, 0) << little;
    const QByteArray stored = PropM::PropBagRead(PropM::PBstart[std::size_t(at)], PropM::PBlen[std::size_t(at)]);
    ASSERT_EQ(stored.size(), 4900 + webp.size()) << little;
    EXPECT_EQ(stored.mid(32, 12), QByteArray::fromHex("002C002C001EFFFB00000800")) << little;
    const ByteBlock advancedHeader(stored.mid(4884, 16), false);
    EXPECT_EQ(advancedHeader.UInt32Value(0), std::uint32_t(webp.size())) << little;
    EXPECT_EQ(stored.mid(4888, 12), QByteArray::fromHex("00060004001EFFFB00FA0800")) << little;
    EXPECT_EQ(stored.mid(4900), webp) << little;
  }
  // After the next start both read back whole from the bag.
  Reopen();
  PropM::prop.clear();
  for (const std::int32_t id : {80, 81}) {
    const std::int64_t at = PropM::FindBagProp(id, 0x4321);
    ASSERT_GE(at, 0) << id;
    auto p = PropM::RetrieveBagProp(at, false);
    ASSERT_TRUE(p) << id;
    EXPECT_FALSE(p->isPlaceholder) << id;
    ASSERT_TRUE(p->PROP) << id;
    EXPECT_EQ(p->PROP->Width(), 6) << id;
    EXPECT_EQ(p->OffX, 9) << id;
    EXPECT_EQ(p->OffY, -26) << id;
    EXPECT_EQ(p->speedPercent, 250) << id;
    EXPECT_EQ(p->FLAG, 0x0800) << id;
  }
}

TEST_F(BagRetrieve, ShortOrLyingAssetMessagesCacheNothing) {
  OpenWith({});
  const QByteArray data(20, 'z');
  ByteBlock m = AssetMessage(false, 70, 1, data);
  m.setInt32Value(40, 11);
  EXPECT_THROW((void)PropM::CacheProp(true, -1, m, false), OutOfBoundsException);
  m.setInt32Value(40, 12 + 21);  // one byte more than the message holds
  EXPECT_THROW((void)PropM::CacheProp(true, -1, m, false), OutOfBoundsException);
  m.setInt16Value(86, 0x0800);  // advanced, too short for its payload length
  m.setInt32Value(40, 32);
  EXPECT_THROW((void)PropM::CacheProp(true, -1, m, false), OutOfBoundsException);
  EXPECT_THROW((void)PropM::CacheProp(true, -1, ByteBlock(QByteArray(60, '\0'), false), false), OutOfBoundsException);
  EXPECT_TRUE(PropM::prop.empty());
  EXPECT_TRUE(PropM::PBid.empty());
  // Data that does not inflate.
  EXPECT_FALSE(PropM::CacheProp(true, -1, AssetMessage(false, 71, 1, data), false));
  EXPECT_TRUE(Logged(QStringLiteral("[PROP] protocol prop id=71 decode FAILED (empty after decompress)")));
}

TEST_F(BagRetrieve, TrimKeepsTwentyBeyondWhatRoomsUse) {
  PropM::PropInUse = [](std::int64_t) { return false; };
  for (const auto& [count, left] : std::vector<std::pair<int, std::size_t>>{{20, 20}, {21, 0}}) {
    PropM::prop.clear();
    for (int i = 0; i < count; ++i) PropM::prop.push_back(std::make_shared<PropInfo>(i, 0, 0, 0, 0, nullptr));
    PropM::CacheRemoveProp(false, false);
    EXPECT_EQ(PropM::prop.size(), left) << count;
  }
  PropM::prop.push_back(std::make_shared<PropInfo>(1, 0, 0, 0, 0, nullptr));
  PropM::CacheRemoveProp(false, true);
  EXPECT_TRUE(PropM::prop.empty());
  PropM::PropInUse = nullptr;
}

}  // namespace
