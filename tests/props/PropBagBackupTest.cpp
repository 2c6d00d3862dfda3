// Backups with rotation and restoring one at start-up.
#include "common/Globals.h"
#include "common/Pref.h"
#include "tests/props/PropBagTestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using BagBuilder::Record;

class BagBackup : public BagStoreTest {
 protected:
  BagBackup() {
    BagBuilder::WriteBag(BagPath(), {{1, 11, Record("A", 0, 10)}, {2, 12, Record("B", 0, 12)}});
    BagBuilder::WriteFile(InBag(QStringLiteral("2-Hats.favs")), BagBuilder::Entry(1, 11, 0, 54));
    QDir(BagPath()).mkdir(QStringLiteral("sub"));
    PropM::PropBagHost host = PropM::CurrentPropBagHost();
    host.progressValue = [this](double value) { mProgress.push_back(value); };
    PropM::SetPropBagHost(host);
    Pref::autoBackupBag = true;
    Pref::lastBagBackup = 0;
    Pref::bagBackupIntervalDays = 7;
    Pref::bagBackupKeepCount = 5;
    Globals::pendingBagBackupMsg.clear();
  }
  ~BagBackup() override {
    Pref::autoBackupBag = false;
    Pref::lastBagBackup = 0;
    Pref::pendingRestoreBackup.clear();
    Globals::pendingBagBackupMsg.clear();
  }
  static QString Backups() { return QDir(AppInfo::UserSupport()).filePath(QStringLiteral("PropBagBackups")); }
  static QStringList BackupNames() {
    return QDir(Backups()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
  }
  static std::map<QString, QByteArray> Files(const QString& folder) {
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
      files[name] = BagBuilder::ReadFile(QDir(folder).filePath(name));
    return files;
  }
  std::vector<double> mProgress;
};

TEST_F(BagBackup, ABackupCopiesThePlainFilesUnderADatedName) {
  const QString stamp =
      QDateTime::fromSecsSinceEpoch(qint64(Clock::EpochSeconds())).toString(QStringLiteral("yyyyMMdd-HHmmss"));
  PropM::BackupPropBagIfDue();
  EXPECT_EQ(Globals::pendingBagBackupMsg, QStringLiteral("⚙️  Prop bag backup done"));
  EXPECT_EQ(Pref::lastBagBackup, qint64(Clock::EpochSeconds()));
  ASSERT_EQ(BackupNames(), QStringList{QStringLiteral("PropBag.bundle-") + stamp});
  const QString first = QDir(Backups()).filePath(BackupNames()[0]);
  EXPECT_EQ(Files(first), Files(BagPath()));
  EXPECT_FALSE(QFileInfo::exists(QDir(first).filePath(QStringLiteral("sub"))));
  // Five files share the bar's 1000: 200 each.
  ASSERT_FALSE(mProgress.empty());
  EXPECT_EQ(mProgress.back(), 1000.0);
  // Same second: "-1", then "-2".
  ASSERT_TRUE(PropM::BackupPropBag(BagPath()));
  ASSERT_TRUE(PropM::BackupPropBag(BagPath()));
  EXPECT_EQ(BackupNames().mid(1), (QStringList{QStringLiteral("PropBag.bundle-") + stamp + QStringLiteral("-1"),
                                               QStringLiteral("PropBag.bundle-") + stamp + QStringLiteral("-2")}));
}

TEST_F(BagBackup, DueOnlyWhenOnAndTheIntervalHasPassed) {
  struct Case {
    bool on;
    qint64 ago;  // seconds since the last backup; -1 never
    qint64 days;
    bool due;
  };
  const qint64 now = qint64(Clock::EpochSeconds());
  for (const Case c : {Case{false, -1, 7, false}, Case{true, -1, 7, true}, Case{true, 7 * 86400 - 3600, 7, false},
                       Case{true, 7 * 86400, 7, true}, Case{true, 10, 0, true}}) {
    QDir(Backups()).removeRecursively();
    Pref::autoBackupBag = c.on;
    Pref::bagBackupIntervalDays = c.days;
    Pref::lastBagBackup = c.ago < 0 ? 0 : now - c.ago;
    PropM::BackupPropBagIfDue();
    EXPECT_EQ(BackupNames().size(), c.due ? 1 : 0) << c.on << " " << c.ago << " " << c.days;
  }
}

TEST_F(BagBackup, RotationKeepsTheNewestAndNeverTouchesSnapshots) {
  QDir().mkpath(Backups());
  for (const char* name :
       {"PropBag.bundle-20200101-000000", "PropBag.bundle-20210101-000000", "PropBag.bundle-20220101-000000",
        "PropBag.bundle-20230101-000000", "PropBag.bundle-20240101-000000",
        "auto-pre-restore-PropBag.bundle-20190101-000000", ".partial-PropBag.bundle-20250101-000000"})
    QDir(Backups()).mkdir(QString::fromLatin1(name));
  Pref::bagBackupKeepCount = 3;
  ASSERT_TRUE(PropM::BackupPropBag(BagPath()));
  const QStringList names = BackupNames();
  EXPECT_EQ(names.size(), 4);
  EXPECT_TRUE(names.contains(QStringLiteral("auto-pre-restore-PropBag.bundle-20190101-000000")));
  EXPECT_TRUE(names.contains(QStringLiteral("PropBag.bundle-20230101-000000")));
  EXPECT_FALSE(names.contains(QStringLiteral("PropBag.bundle-20220101-000000")));
  EXPECT_FALSE(names.contains(QStringLiteral(".partial-PropBag.bundle-20250101-000000")));
  PropM::RotateBagBackups(Backups(), 0);
  EXPECT_EQ(BackupNames().size(), 2);  // one backup and the snapshot
}

TEST_F(BagBackup, RestoreGivesBackTheBagAfterASnapshot) {
  const auto before = Files(BagPath());
  ASSERT_TRUE(PropM::BackupPropBag(BagPath()));
  const QString name = BackupNames()[0];
  BagBuilder::WriteFile(InBag(QStringLiteral("Quillhaven.props")), "changed");
  BagBuilder::WriteFile(InBag(QStringLiteral("3-New.favs")), "new");
  const auto changed = Files(BagPath());
  Pref::pendingRestoreBackup = name;
  PropM::RestorePropBagIfPending();
  EXPECT_TRUE(Pref::pendingRestoreBackup.isEmpty());
  EXPECT_EQ(Globals::pendingBagBackupMsg, QStringLiteral("⚙️  Restored prop bag from ") + name);
  EXPECT_EQ(Files(BagPath()), before);
  EXPECT_FALSE(QFileInfo::exists(BagPath() + QStringLiteral(".tmp")));
  QStringList snapshots = BackupNames().filter(QStringLiteral("auto-pre-restore-"));
  ASSERT_EQ(snapshots.size(), 1);
  EXPECT_EQ(Files(QDir(Backups()).filePath(snapshots[0])), changed);
  Open();
  EXPECT_EQ(PropM::PBid.size(), 2u);
}

TEST_F(BagBackup, BadBackupsAreRefusedAndTheBagKept) {
  const auto before = Files(BagPath());
  QDir().mkpath(QDir(Backups()).filePath(QStringLiteral("PropBag.bundle-empty")));
  QDir().mkpath(QDir(Backups()).filePath(QStringLiteral("PropBag.bundle-partial")));
  BagBuilder::WriteFile(QDir(Backups()).filePath(QStringLiteral("PropBag.bundle-partial/Quillhaven.props")), "x");
  struct Case {
    QString name;
    QString notice;
  };
  for (const Case& c :
       {Case{QStringLiteral("nope"), QStringLiteral("⚙️  Restore canceled: backup 'nope' not found")},
        Case{QStringLiteral("../PropBag.bundle"),
             QStringLiteral("⚙️  Restore canceled: backup '../PropBag.bundle' not found")},
        Case{QStringLiteral(".."), QStringLiteral("⚙️  Restore canceled: backup '..' not found")},
        Case{QStringLiteral("PropBag.bundle-empty"),
             QStringLiteral("⚙️  Restore partially failed -- pre-restore snapshot saved in "
                            "PropBagBackups folder")},
        Case{QStringLiteral("PropBag.bundle-partial"),
             QStringLiteral("⚙️  Restore partially failed -- pre-restore snapshot saved in "
                            "PropBagBackups folder")}}) {
    Pref::pendingRestoreBackup = c.name;
    PropM::RestorePropBagIfPending();
    EXPECT_TRUE(Pref::pendingRestoreBackup.isEmpty());
    EXPECT_EQ(Globals::pendingBagBackupMsg, c.notice);
    EXPECT_EQ(Files(BagPath()), before) << c.name.toStdString();
  }
  Open();  // the next start opens the bag as it was
  EXPECT_EQ(PropM::PBid.size(), 2u);
}

TEST_F(BagBackup, ADisplacedBagIsPutBackAtTheNextOpening) {
  ASSERT_TRUE(QDir().rename(BagPath(), BagPath() + QStringLiteral(".old")));
  Open();
  EXPECT_EQ(PropM::PBid.size(), 2u);
  EXPECT_FALSE(QFileInfo::exists(BagPath() + QStringLiteral(".old")));
}

TEST_F(BagBackup, NoBackupsFolderCancelsTheRestore) {
  Pref::pendingRestoreBackup = QStringLiteral("x");
  PropM::RestorePropBagIfPending();
  EXPECT_EQ(Globals::pendingBagBackupMsg, QStringLiteral("⚙️  Restore canceled: backups folder missing"));
  EXPECT_TRUE(Pref::pendingRestoreBackup.isEmpty());
}

}  // namespace
