#include "common/RuntimeException.h"
#include "props/PropM.h"
#include "tests/support/PropBagState.h"
#include "tests/support/TempHome.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(PropChecksum, MatchesKnownValues) {
  EXPECT_EQ(PropM::GenerateCRC(""), 0xD9216290u);
  EXPECT_EQ(PropM::GenerateCRC("a"), 0xB242C540u);
  EXPECT_EQ(PropM::GenerateCRC("abc"), 0xC90B15A5u);
  // Bytes above 0x7F count as unsigned, and the top bit rotates round.
  EXPECT_EQ(PropM::GenerateCRC(QByteArray("\xFF", 1)), 0xB242C5DEu);
}

TEST(PropFlags, AnyBitOfTheMaskCounts) {
  EXPECT_TRUE(PropM::GetFlag(0x0102, 0x40 | 0x100));
  EXPECT_FALSE(PropM::GetFlag(0x0002, 0x40 | 0x100));
  EXPECT_FALSE(PropM::GetFlag(0xFFFF, 0));
}

class PropBag : public TempHomeTest {
 protected:
  ~PropBag() override { ClosePropBagForTest(); }
  void Index(std::vector<std::pair<qint32, quint32>> entries) {
    for (const auto& [id, crc] : entries) {
      PropM::PBstart.push_back(qint64(PropM::PBid.size()) * 10);
      PropM::PBlen.push_back(10);
      PropM::PBid.push_back(id);
      PropM::PBcrc.push_back(crc);
    }
  }
};

TEST_F(PropBag, FindBagPropTakesTheOldestForChecksumZeroElseTheNewestPair) {
  Index({{5, 100}, {-2, 7}, {5, 200}, {5, 100}, {9, 100}});
  EXPECT_EQ(PropM::FindBagProp(5, 0), 0);
  EXPECT_EQ(PropM::FindBagProp(5, 100), 3);
  EXPECT_EQ(PropM::FindBagProp(5, 200), 2);
  EXPECT_EQ(PropM::FindBagProp(-2, 0), 1);
  EXPECT_EQ(PropM::FindBagProp(5, 300), -1);
  EXPECT_EQ(PropM::FindBagProp(6, 0), -1);
}

TEST_F(PropBag, PositionedReadsGiveExactlyTheBytesOrRaise) {
  EXPECT_EQ(PropM::PropBagLength(), 0);
  EXPECT_THROW((void)PropM::PropBagRead(0, 1), IOException);  // no bag open

  const QString path = mHome->root() + QStringLiteral("/Quillhaven.props");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0123456789");
  }
  auto file = std::make_shared<QFile>(path);
  ASSERT_TRUE(file->open(QIODevice::ReadOnly));
  PropM::PropBagStream = file;
  EXPECT_EQ(PropM::PropBagLength(), 10);
  EXPECT_EQ(PropM::PropBagRead(7, 3), QByteArray("789"));
  EXPECT_EQ(PropM::PropBagRead(2, 2), QByteArray("23"));
  try {
    (void)PropM::PropBagRead(8, 3);
    FAIL() << "a read past the end must raise";
  } catch (const IOException& e) {
    EXPECT_EQ(e.ErrorNumber, 5);
  }
  EXPECT_THROW((void)PropM::PropBagRead(-1, 1), IOException);
}

}  // namespace
