// Opening, creating and appending to the prop bag: file layouts byte for
// byte, size limits, the full bag, rollback and the opening's failures.
#include "common/Globals.h"
#include "common/Pref.h"
#include "common/RuntimeException.h"
#include "graphics/MyPicture.h"
#include "props/bag/FlushTimer.h"
#include "props/codec/NewPropBag.h"
#include "tests/props/PropBagTestSupport.h"
#include "tests/support/EventLoopWait.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using BagBuilder::Entry;
using BagBuilder::Record;

class BagStore : public BagStoreTest {};

TEST_F(BagStore, FirstOpeningCreatesAnEmptyBag) {
  Open();
  for (const char* name : {"macro", "Quillhaven.pids", "Quillhaven.props", "Trash.favs", "Quillhaven.favs"}) {
    EXPECT_TRUE(QFile::exists(InBag(QString::fromLatin1(name)))) << name;
    EXPECT_TRUE(BagFile(QString::fromLatin1(name)).isEmpty()) << name;
  }
  EXPECT_EQ(BagFile(QStringLiteral("Version")), QByteArray(1, '\x01'));
  EXPECT_EQ(PropM::loadedBAGversion, 1);
  EXPECT_TRUE(PropM::PBid.empty());
  ASSERT_EQ(PropM::PropCatagories.size(), 2u);
  EXPECT_TRUE(Logged(QStringLiteral("[PROPBAG] 0 props, 0 MB; categories 0 props, 0 MB")));
  EXPECT_TRUE(mMessages.isEmpty());
}

TEST_F(BagStore, AppendedBagMatchesTheLayoutByteForByte) {
  Open();
  const QByteArray a = Record("Hat", 0, 4);
  const QByteArray b = Record("", 0x0100, 12);
  ASSERT_TRUE(PropM::PropBagWrite(a, -2, 0xABCD, 0));
  ASSERT_TRUE(PropM::PropBagWrite(b, 7, 0x80000001u, 0));
  EXPECT_EQ(BagFile(QStringLiteral("Quillhaven.props")), a + b);
  const QByteArray expected = QByteArray::fromHex("FFFFFFFE0000ABCD0000000000000030") + QByteArray::fromHex(
                                                                                            "000000078000000100000030"
                                                                                            "00000038");
  EXPECT_EQ(BagFile(QStringLiteral("Quillhaven.pids")), expected);
  EXPECT_EQ(PropM::PBstart, (std::vector<std::int64_t>{0, 48}));
  EXPECT_EQ(PropM::PBlen, (std::vector<std::uint32_t>{48, 56}));
  // Read back exactly as written, and found again after the next opening.
  EXPECT_EQ(PropM::PropBagRead(48, 56), b);
  Reopen();
  EXPECT_EQ(PropM::FindBagProp(-2, 0xABCD), 0);
  EXPECT_EQ(PropM::FindBagProp(7, 0), 1);
  EXPECT_TRUE(PropM::BagHasIdenticalProp(7, 0x80000001u, b));
}

TEST_F(BagStore, RecordSizesOutsideTheLimitsAreRefusedSilently) {
  Open();
  struct Case {
    qsizetype size;
    bool stored;
  };
  for (const Case c : {Case{7, false}, Case{8, true}, Case{3145728, true}, Case{3145729, false}}) {
    const std::size_t before = PropM::PBid.size();
    EXPECT_EQ(PropM::PropBagWrite(QByteArray(c.size, '\x02'), 1, 1, 0), c.stored) << c.size;
    EXPECT_EQ(PropM::PBid.size(), before + (c.stored ? 1 : 0)) << c.size;
  }
  EXPECT_FALSE(Logged(QStringLiteral("[PropBagWrite]")));
}

TEST_F(BagStore, AFullBagRefusesAndSaysSoOnce) {
  Open();
  {
    QFile records(InBag(QStringLiteral("Quillhaven.props")));
    ASSERT_TRUE(records.open(QIODevice::ReadWrite));
    ASSERT_TRUE(records.resize(4294967288LL));  // sparse
  }
  Globals::pendingBagBackupMsg = QStringLiteral("earlier");
  EXPECT_FALSE(PropM::PropBagWrite(QByteArray(9, 'n'), 1, 1, 0));
  EXPECT_TRUE(Logged(QStringLiteral("[PropBagWrite] bag is full: 4294967288 bytes")));
  EXPECT_TRUE(Globals::pendingBagBackupMsg.startsWith(QStringLiteral("earlier\n")));
  EXPECT_TRUE(Globals::pendingBagBackupMsg.contains(QStringLiteral("run Cache Control > Purge Prop Cache.")));
  EXPECT_TRUE(PropM::PropBagFullLogged());
  ASSERT_TRUE(PropM::PropBagWrite(QByteArray(8, 'n'), 2, 2, 0));
  EXPECT_EQ(PropM::PBstart.back(), 4294967288LL);
  EXPECT_EQ(QFile(InBag(QStringLiteral("Quillhaven.props"))).size(), 4294967296LL);
  Globals::pendingBagBackupMsg.clear();
  EXPECT_FALSE(PropM::PropBagWrite(QByteArray(8, 'n'), 3, 3, 0));
  EXPECT_TRUE(Globals::pendingBagBackupMsg.isEmpty());
  QFile::remove(InBag(QStringLiteral("Quillhaven.props")));
}

TEST_F(BagStore, AFailedAppendCutsBothFilesBack) {
  Open();
  ASSERT_TRUE(PropM::PropBagWrite(Record("a", 0, 4), 1, 1, 0));
  const QByteArray props = BagFile(QStringLiteral("Quillhaven.props"));
  const QByteArray pids = BagFile(QStringLiteral("Quillhaven.pids"));

  PropM::simulatePropBagWriteIOOnNext = true;
  EXPECT_FALSE(PropM::PropBagWrite(Record("b", 0, 4), 2, 2, 0));
  EXPECT_FALSE(PropM::simulatePropBagWriteIOOnNext);
  EXPECT_TRUE(Logged(QStringLiteral("[PropBagWrite] IO error 665 writing prop id=2 len=48; entry skipped")));

  // A failure between the record's write and the index entry's.
  PropM::BagCrashPoint = [] { throw IOException(QStringLiteral("disk gone"), 5); };
  EXPECT_FALSE(PropM::PropBagWrite(Record("c", 0, 4), 3, 3, 0));
  PropM::BagCrashPoint = nullptr;
  EXPECT_EQ(PropM::PBid, (std::vector<std::int32_t>{1}));
  EXPECT_EQ(BagFile(QStringLiteral("Quillhaven.props")), props);
  EXPECT_EQ(BagFile(QStringLiteral("Quillhaven.pids")), pids);
  EXPECT_EQ(PropM::FindBagProp(3, 0), -1);

  ASSERT_TRUE(PropM::PropBagWrite(Record("d", 0, 4), 4, 4, 0));
  Reopen();
  EXPECT_EQ(PropM::PBid, (std::vector<std::int32_t>{1, 4}));
}

TEST_F(BagStore, AppendsAddTheirNamesWhileNamesAreOn) {
  BagBuilder::WriteBag(BagPath(), {{9, 1, Record("Cap", 0, 4)}});
  Pref::disableIptPropNames = true;
  Open();
  Pref::disableIptPropNames = false;
  ASSERT_TRUE(PropM::PropBagWrite(Record("Hat", 0, 4), 1, 1, 0));
  // Names turned on after an opening without them: the list is not in step,
  // so the append leaves it and the look-up rebuilds it whole.
  EXPECT_TRUE(PropM::PBCachePropNames.empty());
  EXPECT_EQ(PropM::FindPropName(QStringLiteral("hat")), 1);
  EXPECT_EQ(PropM::FindPropName(QStringLiteral("CAP")), 0);
  ASSERT_TRUE(PropM::PropBagWrite(Record("", 0, 4), 2, 2, 0));
  ASSERT_TRUE(PropM::PropBagWrite(Record(QByteArray(40, 'L'), 0, 4), 3, 3, 0));
  ASSERT_EQ(PropM::PBCachePropNames.size(), 4u);
  EXPECT_EQ(PropM::PBCachePropNames[1], QByteArray("Hat"));
  EXPECT_EQ(PropM::PBCachePropNames[2], QByteArray());
  EXPECT_EQ(PropM::PBCachePropNames[3], QByteArray(31, 'L'));
}

TEST_F(BagStore, FlushFailureOfTheRecordFileStillFlushesTheIndex) {
  Open();
  ASSERT_TRUE(PropM::PropBagWrite(Record("a", 0, 4), 1, 1, 5));
  PropM::simulateFlushTimerIOOnNext = true;
  FlushTimer timer;
  timer.start(1000);
  timer.Action();
  EXPECT_FALSE(timer.isActive());
  EXPECT_FALSE(PropM::simulateFlushTimerIOOnNext);
  EXPECT_TRUE(Logged(QStringLiteral("FlushTimer: IO 131 flushing PropBagStream, skipped")));
  EXPECT_FALSE(Logged(QStringLiteral("flushing PropBagIDStream")));
}

TEST_F(BagStore, IndexSizesGiveWholeEntriesOnly) {
  for (const auto& [bytes, entries] :
       std::vector<std::pair<int, std::size_t>>{{0, 0}, {15, 0}, {40, 2}, {47, 2}, {48, 3}}) {
    ClosePropBagForTest();
    BagBuilder::WriteBag(BagPath(), {});
    QByteArray index;
    for (int i = 0; i < 3; ++i) index += Entry(i + 1, 1, 0, 8);
    BagBuilder::WriteFile(InBag(QStringLiteral("Quillhaven.pids")), index.left(bytes));
    Open();
    EXPECT_EQ(PropM::PBid.size(), entries) << bytes;
  }
}

TEST_F(BagStore, ATornIndexEntryIsOverwrittenNotFollowed) {
  BagBuilder::WriteBag(BagPath(), {{5, 1, Record("a", 0, 4)}});
  BagBuilder::WriteFile(InBag(QStringLiteral("Quillhaven.pids")),
                        BagFile(QStringLiteral("Quillhaven.pids")) + QByteArray(7, '\xEE'));
  Open();
  ASSERT_TRUE(PropM::PropBagWrite(Record("b", 0, 4), 6, 2, 0));
  Reopen();
  EXPECT_EQ(PropM::PBid, (std::vector<std::int32_t>{5, 6}));
  EXPECT_EQ(PropM::PBstart, (std::vector<std::int64_t>{0, 48}));
}

TEST_F(BagStore, MissingFilesStopTheOpeningWithTheirMessage) {
  BagBuilder::WriteBag(BagPath(), {});
  QFile::remove(InBag(QStringLiteral("Quillhaven.pids")));
  EXPECT_FALSE(PropM::PropBagInitialize());
  ASSERT_EQ(mMessages.size(), 1);
  EXPECT_EQ(mMessages[0], QStringLiteral("Missing 'Quillhaven.pids' file within PropBag.bundle\n\nYour Prop bag "
                                         "appears to be corrupt.  You may need to delete PropBag.bundle and "
                                         "re-install Quillhaven."));
  EXPECT_EQ(mFolders, QStringList{AppInfo::UserSupport()});

  ClosePropBagForTest();
  BagBuilder::WriteBag(BagPath(), {});
  QFile::remove(InBag(QStringLiteral("Quillhaven.props")));
  EXPECT_FALSE(PropM::PropBagInitialize());
  EXPECT_TRUE(mMessages.last().contains(QStringLiteral("delete 'PropBag.bundle' and")));

  // A bag folder with files missing is never refilled.
  ClosePropBagForTest();
  QFile::remove(InBag(QStringLiteral("macro")));
  EXPECT_FALSE(PropM::PropBagInitialize());
  EXPECT_TRUE(mMessages.last().startsWith(QStringLiteral("Missing 'macro' file within PropBag.bundle")));
  EXPECT_FALSE(QFile::exists(InBag(QStringLiteral("Quillhaven.props"))));
}

TEST_F(BagStore, ALockedFileIsRetriedThenRefused) {
  BagBuilder::WriteBag(BagPath(), {});
  int refusals = 8;
  PropM::BagOpenRefused = [&](const QString& path) { return path.endsWith(QStringLiteral(".pids")) && refusals-- > 0; };
  Open();  // opens on the 9th try
  EXPECT_EQ(mPausedMs, 8 * 200);

  ClosePropBagForTest();
  mPausedMs = 0;
  PropM::BagRetryPause = [this](int ms) { mPausedMs += ms; };
  PropM::BagOpenRefused = [](const QString& path) { return path.endsWith(QStringLiteral(".props")); };
  EXPECT_FALSE(PropM::PropBagInitialize());
  EXPECT_EQ(mPausedMs, 10 * 200);
  EXPECT_TRUE(mMessages.last().startsWith(QStringLiteral("Could not open 'Quillhaven.props' (file is locked).")));
}

TEST_F(BagStore, ANameLoaderFillsOneNamePerEntry) {
  std::vector<BagBuilder::Prop> props;
  for (int i = 0; i < 300; ++i) props.push_back({i + 1, 1, Record("p" + QByteArray::number(i), 0, 4)});
  BagBuilder::WriteBag(BagPath(), props);
  Pref::disableIptPropNames = false;
  Open();
  EXPECT_EQ(PropM::FindPropName(QStringLiteral("P299")), 299);
  EXPECT_EQ(PropM::PBCachePropNames.size(), 300u);
  ASSERT_TRUE(PropM::PropBagWrite(Record("p0", 0, 4), 999, 1, 0));
  EXPECT_EQ(PropM::FindPropName(QStringLiteral("p0")), 300);  // the newest wins
  Pref::disableIptPropNames = true;
  EXPECT_EQ(PropM::FindPropName(QStringLiteral("p0")), -1);
}

TEST_F(BagStore, TheEditorInUseRefusesWithTheAlert) {
  EXPECT_FALSE(PropM::PropEditorInUse());  // no editor
  bool open = false;
  int shown = 0;
  PropM::PropBagHost host = PropM::CurrentPropBagHost();
  host.propEditorOpen = [&] { return open; };
  host.showPropEditor = [&] { ++shown; };
  PropM::SetPropBagHost(host);
  EXPECT_FALSE(PropM::PropEditorInUse());
  EXPECT_EQ(mBeeps, 0);
  open = true;
  EXPECT_TRUE(PropM::PropEditorInUse());
  EXPECT_EQ(mBeeps, 1);
  EXPECT_EQ(shown, 1);
}

TEST_F(BagStore, ABurstOfAppendsIsFlushedOnceAfterTheLast) {
  Open();
  // The injected flush failure shows when the timer fired: the next flush
  // consumes it.
  PropM::simulateFlushTimerIOOnNext = true;
  ASSERT_TRUE(PropM::PropBagWrite(Record("a", 0, 4), 1, 1, 300));
  EventLoopWait::pump(200);
  ASSERT_TRUE(PropM::PropBagWrite(Record("b", 0, 4), 2, 2, 300));
  EventLoopWait::pump(200);  // 400 ms after the first: restarted, not fired
  EXPECT_TRUE(PropM::simulateFlushTimerIOOnNext);
  ASSERT_TRUE(EventLoopWait::until([] { return !PropM::simulateFlushTimerIOOnNext; }));
  EXPECT_TRUE(Logged(QStringLiteral("FlushTimer: IO 131 flushing PropBagStream, skipped")));
}

}  // namespace

namespace {

// A prop made from a picture goes through the bag store on disk unless a
// test puts something else in its place, and is there after the next start.
TEST_F(BagStore, AMadePropIsStoredInTheBagAndFoundAfterReopening) {
  PropM::UseBagStoreForNewProps();
  Open();
  QImage image(44, 44, QImage::Format_ARGB32);
  image.fill(0xFF3366CC);
  MyPicture icon(image, MyPicture::PixelFormat32bppARGB);
  ASSERT_TRUE(PropM::makepropdata(&icon, PropM::kFlag20Bit, 0, 0, nullptr, 0, 0, {}, 100, QStringLiteral("Hat")));
  const PropM::PropRecord record =
      PropM::EncodePropRecord(&icon, PropM::kFlag20Bit, 0, 0, nullptr, 0, 0, {}, 100, QStringLiteral("Hat"));
  ASSERT_FALSE(PropM::PBid.empty());
  const std::int32_t id = PropM::PBid.back();
  EXPECT_EQ(PropM::PBcrc.back(), record.checksum);
  Reopen();
  const std::int64_t index = PropM::FindBagProp(id, record.checksum);
  ASSERT_GE(index, 0);
  const auto prop = PropM::RetrieveBagProp(index, false);
  ASSERT_TRUE(prop);
  EXPECT_FALSE(prop->isPlaceholder);
}

}  // namespace
