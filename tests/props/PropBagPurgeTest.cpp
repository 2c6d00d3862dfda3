// The bag purge: what is kept and in which order, its failures, and a crash
// at any point of it.
#include "common/Pref.h"
#include "props/bag/PropCatagory.h"
#include "tests/props/PropBagTestSupport.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

namespace {

using BagBuilder::Entry;
using BagBuilder::Record;

constexpr std::int32_t kFace = -2147483647 - 1;

QByteArray smiley(char fill) {
  QByteArray r = Record("", 0x0100, 7744, fill);
  return r;
}

class BagPurge : public BagStoreTest {
 protected:
  BagPurge() {
    PropM::PropBagHost host = PropM::CurrentPropBagHost();
    host.roomLog = [this](const QString& text, const QColor&) { mChat.append(text); };
    host.modifierHeld = [this] { return mModifier; };
    host.progressStep = [this] {
      ++mSteps;
      if (mOnStep) mOnStep();
    };
    PropM::SetPropBagHost(host);
  }

  // Categories: Bag holds A(1) and B(2); "2-Hats" holds B, C(3) and an id
  // the bag lacks. A macro names M(4). Two faces share an id; one face is
  // 32-bit, one not. X(5) is only in the bag.
  void WriteFixture() {
    mRecords = {{1, 11, Record("A", 0, 10)}, {5, 15, Record("X", 0, 11)}, {2, 12, Record("B", 0, 12)},
                {kFace, 1, smiley('a')},     {3, 13, Record("C", 0, 13)}, {4, 14, Record("M", 0, 14)},
                {kFace + 1, 2, smiley('b')}, {kFace, 1, smiley('c')},     {kFace + 2, 3, Record("", 0, 7744)}};
    BagBuilder::WriteBag(BagPath(), mRecords);
    BagBuilder::WriteFile(InBag(QStringLiteral("Quillhaven.favs")), Entry(1, 11, 0, 54) + Entry(2, 12, 109, 56));
    BagBuilder::WriteFile(InBag(QStringLiteral("2-Hats.favs")),
                          Entry(2, 12, 109, 56) + Entry(3, 13, 7953, 57) + Entry(77, 1, 0, 100));
    QByteArray macro(42, '\0');
    qToBigEndian<qint32>(4, macro.data());
    BagBuilder::WriteFile(InBag(QStringLiteral("macro")), macro);
  }
  QByteArray recordOf(std::int32_t id, char face = 0) const {
    for (const auto& p : mRecords)
      if (p.id == id && (face == 0 || p.record.at(100) == face)) return p.record;
    return {};
  }

  std::vector<BagBuilder::Prop> mRecords;
  QStringList mChat;
  bool mModifier = false;
  int mSteps = 0;
  std::function<void()> mOnStep;
};

TEST_F(BagPurge, KeepsWhatCategoriesMacrosAndFacesUseInOrder) {
  WriteFixture();
  Open();
  PropM::purgeprops();
  EXPECT_TRUE(mMessages.isEmpty()) << mMessages.join(QStringLiteral("|")).toStdString();
  EXPECT_EQ(PropM::PBid, (std::vector<std::int32_t>{2, 3, 1, 4, kFace, kFace + 1}));
  EXPECT_EQ(PropM::PropBagRead(PropM::PBstart[4], 7788), recordOf(kFace, 'c'));  // the newer face
  EXPECT_EQ(PropM::PropBagRead(PropM::PBstart[0], PropM::PBlen[0]), recordOf(2));
  EXPECT_EQ(mChat, (QStringList{QStringLiteral("3 props were purged."),
                                QStringLiteral("There was a error in your prop bag, some corrupt props have been "
                                               "removed!!!!")}));
  // Every category entry points into the new record file.
  EXPECT_EQ(BagFile(QStringLiteral("2-Hats.favs")), Entry(2, 12, 0, 56) + Entry(3, 13, 56, 57));
  EXPECT_EQ(BagFile(QStringLiteral("Quillhaven.favs")), Entry(1, 11, 113, 54) + Entry(2, 12, 0, 56));
  EXPECT_EQ(mSteps, 5);  // one per category entry, dropped ones too
  EXPECT_FALSE(QFile::exists(InBag(QStringLiteral("purge.commit"))));
  EXPECT_FALSE(QFile::exists(InBag(QStringLiteral("TempQuillhaven.props"))));
  EXPECT_TRUE(PropM::PropBagIsOpen());
  ASSERT_TRUE(PropM::PropBagWrite(Record("new", 0, 3), 9, 9, 0));
}

TEST_F(BagPurge, AHeldModifierSkipsTheFaces) {
  WriteFixture();
  Open();
  mModifier = true;
  PropM::purgeprops();
  EXPECT_EQ(PropM::PBid, (std::vector<std::int32_t>{2, 3, 1, 4}));
}

TEST_F(BagPurge, AReadErrorKeepsTheOldBagOpen) {
  WriteFixture();
  Open();
  const QByteArray props = BagFile(QStringLiteral("Quillhaven.props"));
  const QByteArray pids = BagFile(QStringLiteral("Quillhaven.pids"));
  mOnStep = [] { PropM::PropBagStream->close(); };
  PropM::purgeprops();
  mOnStep = nullptr;
  ASSERT_EQ(mMessages.size(), 1);
  EXPECT_TRUE(
      mMessages[0].startsWith(QStringLiteral("An error has occured while purging your prop bag.\n\nError Code: ")));
  EXPECT_TRUE(Logged(QStringLiteral("[purge] could not read prop id=2 at 109")));
  EXPECT_EQ(BagFile(QStringLiteral("Quillhaven.props")), props);
  EXPECT_EQ(BagFile(QStringLiteral("Quillhaven.pids")), pids);
  EXPECT_TRUE(PropM::PropBagIsOpen());
  EXPECT_EQ(PropM::PBid.size(), mRecords.size());
  EXPECT_FALSE(PropM::PurgeRunning());
}

TEST_F(BagPurge, AnUnreadCategoryStopsThePurge) {
  WriteFixture();
  const QByteArray hats = BagFile(QStringLiteral("2-Hats.favs"));
  PropM::BagOpenRefused = [](const QString& path) { return path.endsWith(QStringLiteral("2-Hats.favs")); };
  Open();
  PropM::BagOpenRefused = nullptr;
  PropM::purgeprops();
  ASSERT_EQ(mMessages.size(), 1);
  EXPECT_TRUE(mMessages[0].endsWith(QStringLiteral("Error Code: 100")));
  EXPECT_EQ(BagFile(QStringLiteral("2-Hats.favs")), hats);
  EXPECT_EQ(PropM::PBid.size(), mRecords.size());
}

TEST_F(BagPurge, ASecondPurgeInsideTheFirstIsRefused) {
  WriteFixture();
  Open();
  int inner = 0;
  mOnStep = [&] {
    if (inner++ == 0) PropM::purgeprops();
  };
  PropM::purgeprops();
  mOnStep = nullptr;
  EXPECT_EQ(mBeeps, 1);
  EXPECT_EQ(PropM::PBid.size(), 6u);
}

TEST_F(BagPurge, KilledAtAnyPointTheNextOpeningHasEveryProp) {
  Pref::disableIptPropNames = true;  // no loader thread across fork()
  int point = 1;
  for (; point < 40; ++point) {
    ClosePropBagForTest();
    QDir(BagPath()).removeRecursively();
    WriteFixture();
    Open();
    const pid_t child = ::fork();
    if (child == 0) {
      int left = point;
      PropM::BagCrashPoint = [&left] {
        if (--left == 0) ::raise(SIGKILL);
      };
      PropM::purgeprops();
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    const bool killed = WIFSIGNALED(status);
    ClosePropBagForTest();
    Open();
    // Every prop that a category or a macro used is still there and whole.
    for (const std::int32_t id : {1, 2, 3, 4}) {
      const std::int64_t at = PropM::FindBagProp(id, 0);
      ASSERT_GE(at, 0) << "prop " << id << " lost, killed at " << point;
      EXPECT_EQ(PropM::PropBagRead(PropM::PBstart[std::size_t(at)], PropM::PBlen[std::size_t(at)]), recordOf(id))
          << point;
    }
    for (const auto& category : PropM::PropCatagories)
      for (std::size_t i = 0; i < category->catID.size(); ++i) {
        if (category->catID[i] == 77) continue;  // never in the bag
        const std::int64_t at = PropM::FindBagProp(category->catID[i], category->catCRC[i]);
        ASSERT_GE(at, 0) << point;
        EXPECT_EQ(PropM::PBstart[std::size_t(at)], category->catStart[i]) << "stale category, killed at " << point;
      }
    if (!killed) break;
  }
  Pref::disableIptPropNames = false;
  EXPECT_GE(point, 5);
}

}  // namespace
