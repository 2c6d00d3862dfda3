#include "common/PrefSmileys.h"

#include "tests/common/PrefTestFixture.h"

#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

#include <map>

namespace {

// A bag that keeps the newest record per identity; the "encoder" gives the
// colour at the cell's centre, so records tell cells apart.
class FakeBag final : public Pref::SmileyBag {
 public:
  std::map<std::pair<std::int32_t, std::uint32_t>, QByteArray> records;
  int writes = 0;

  std::int64_t FindBagProp(std::int32_t id, std::uint32_t crc) override { return records.count({id, crc}) ? 0 : -1; }
  bool BagHasIdenticalProp(std::int32_t id, std::uint32_t crc, const QByteArray& record) override {
    auto it = records.find({id, crc});
    return it != records.end() && it->second == record;
  }
  void PropBagWrite(const QByteArray& record, std::int32_t id, std::uint32_t crc, std::int64_t flush) override {
    EXPECT_EQ(flush, 1);
    records[{id, crc}] = record;
    ++writes;
  }
  QByteArray propencode32BIT(const QImage& cell) override { return QByteArray::number(cell.pixel(22, 22), 16); }
  [[nodiscard]] QByteArray cellOf(int j) const {
    return records.at({std::int32_t(std::int64_t(j) - 2147483648LL), std::uint32_t(j + 1)}).mid(44);
  }
};

QRgb cellColour(int col, int row) { return qRgb(col * 10, row * 10, 200); }

// A 584 × 764 sheet (13 × 17 cells) where every cell has its own colour.
void writeSheet(const QString& path) {
  QImage sheet(584, 764, QImage::Format_ARGB32);
  sheet.fill(Qt::black);
  QPainter p(&sheet);
  for (int row = 0; row < 17; ++row)
    for (int col = 0; col < 13; ++col) p.fillRect(col * 45, row * 45, 44, 44, QColor(cellColour(col, row)));
  p.end();
  ASSERT_TRUE(sheet.save(path, "PNG"));
}

class PrefSmileysTest : public PrefTest {
 protected:
  QString sets() const { return QDir(mHome->root()).filePath(QStringLiteral("Smiley Sets")); }
  void SetUp() override {
    PrefTest::SetUp();
    QDir().mkpath(sets());
  }
  FakeBag bag;
};

TEST_F(PrefSmileysTest, CellOrderFollowsTheSheetWidth) {
  EXPECT_EQ(Pref::SmileyCellOrigin(0, 584), QPoint(0, 0));
  EXPECT_EQ(Pref::SmileyCellOrigin(14, 584), QPoint(45, 45));
  EXPECT_EQ(Pref::SmileyCellOrigin(208, 584), QPoint(0, 720));
  EXPECT_EQ(Pref::SmileyCellOrigin(0, 720), QPoint(0, 495));
  EXPECT_EQ(Pref::SmileyCellOrigin(12, 720), QPoint(540, 495));
  EXPECT_EQ(Pref::SmileyCellOrigin(13, 720), QPoint(0, 450));
  EXPECT_EQ(Pref::SmileyCellOrigin(12 * 13, 720), QPoint(0, 675));
  EXPECT_EQ(Pref::SmileyCellOrigin(208, 720), QPoint(0, 495));
  const QByteArray h = Pref::SmileyRecordHeader();
  EXPECT_EQ(h.size(), 44);
  EXPECT_EQ(h.mid(32), QByteArray::fromHex("002c002c0000000000000100"));
}

TEST_F(PrefSmileysTest, CutsEveryCellThenOnlyWhatIsMissingOrChanged) {
  Pref::smilefile = QStringLiteral("set.png");
  writeSheet(QDir(sets()).filePath(Pref::smilefile));
  Pref::CachesmileysIn(sets(), false, bag);
  EXPECT_EQ(bag.writes, 209);
  EXPECT_EQ(bag.cellOf(14), QByteArray::number(cellColour(1, 1), 16));
  EXPECT_EQ(bag.cellOf(208), QByteArray::number(cellColour(0, 16), 16));
  EXPECT_GT(Pref::smileydate, 2082844800.0);

  Pref::CachesmileysIn(sets(), false, bag);  // unchanged, all present
  EXPECT_EQ(bag.writes, 209);

  const QByteArray kept = bag.cellOf(5);
  bag.records.erase({std::int32_t(5 - 2147483648LL), 6u});
  Pref::CachesmileysIn(sets(), false, bag);
  EXPECT_EQ(bag.writes, 210);  // re-cut all, only the missing one written
  EXPECT_EQ(bag.cellOf(5), kept);

  bag.writes = 0;
  Pref::Cachesmileys(QDir(sets()).filePath(Pref::smilefile), true, bag);
  EXPECT_EQ(bag.writes, 0);  // forced, but every record is identical
}

TEST_F(PrefSmileysTest, FallsBackToTheDefaultSetAndReportsWhatIsMissing) {
  Pref::smilefile = QStringLiteral("gone.png");
  Pref::CachesmileysIn(sets(), false, bag);
  EXPECT_EQ(Pref::smilefile, QStringLiteral("defaultsmileys.png"));
  EXPECT_EQ(messages, QStringList{QStringLiteral("Error: smiley set file not found.")});

  writeSheet(QDir(sets()).filePath(QStringLiteral("defaultsmileys.png")));
  Pref::smilefile = QStringLiteral("gone.png");
  Pref::CachesmileysIn(sets(), false, bag);
  EXPECT_EQ(Pref::smilefile, QStringLiteral("defaultsmileys.png"));
  EXPECT_EQ(bag.writes, 209);

  QFile junk(QDir(sets()).filePath(QStringLiteral("junk.png")));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("not a picture");
  junk.close();
  messages.clear();
  Pref::Cachesmileys(junk.fileName(), true, bag);
  EXPECT_EQ(messages, QStringList{QStringLiteral("Error loading junk.png")});
  EXPECT_EQ(bag.writes, 209);
}

}  // namespace
