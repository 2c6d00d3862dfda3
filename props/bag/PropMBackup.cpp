// Dated backups of the bag folder with rotation, and restoring one at
// start-up. A backup is copied under ".partial-<name>" and renamed when
// complete, so a crash never leaves a half backup that looks whole; a
// restore is staged beside the bag and swapped in only when complete, after
// a snapshot of the bag as it was.
#include "common/AppInfo.h"
#include "common/Clock.h"
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/Globals.h"
#include "common/Placeholders.h"
#include "common/Pref.h"
#include "common/RuntimeException.h"
#include "common/Strings.h"
#include "props/PropM.h"
#include "props/bag/PropBagFiles.h"
#include "props/bag/PropBagHost.h"

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <cstdio>

namespace PropM {

namespace {

constexpr qint64 kChunk = 1048576;
constexpr int kMaxNameCounter = 100;
const QString kBackupPrefix = QStringLiteral("PropBag.bundle-");
const QString kPartialPrefix = QStringLiteral(".partial-");
const QString kSnapshotPrefix = QStringLiteral("auto-pre-restore-PropBag.bundle-");

QString userFolder(const QString& name) {
  const QString support = AppInfo::UserSupport();
  return support.isEmpty() ? QString() : QDir(support).filePath(name);
}

QString stamp() {
  return QDateTime::fromSecsSinceEpoch(qint64(Clock::EpochSeconds())).toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

// "<base>", else "<base>-1" ... "<base>-100", whichever does not exist in
// the folder (nor as a partial copy); empty when all are taken.
QString freeName(const QDir& folder, const QString& base) {
  for (int counter = 0; counter <= kMaxNameCounter; ++counter) {
    const QString name = counter == 0 ? base : base + QStringLiteral("-") + QString::number(counter);
    if (!QFileInfo::exists(folder.filePath(name)) && !QFileInfo::exists(folder.filePath(kPartialPrefix + name)))
      return name;
  }
  return {};
}

QStringList plainFiles(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

// Copies every plain file of `from` into `to` (created), sharing the bar
// range [start, start + span) equally; false at the first failure.
bool copyFolder(const QString& from, const QString& to, qint64 start, qint64 span) {
  if (!QDir().mkpath(to)) return false;
  const QStringList files = plainFiles(from);
  if (files.isEmpty()) return true;
  const qint64 share = span / files.size();
  for (qsizetype i = 0; i < files.size(); ++i) {
    if (!CopyBagFileWithProgress(QDir(from).filePath(files[i]), QDir(to).filePath(files[i]), start + share * i,
                                 start + share * (i + 1)))
      return false;
  }
  return true;
}

void logBackup(const QString& text) {
  Globals::DebugLogCat(Globals::DebugCat::BOO, QStringLiteral("[PROPBAG] ") + text, QColor(0xFF, 0x80, 0x00));
}

bool exchange(const QString& a, const QString& b) {
  return ::renameat2(AT_FDCWD, QFile::encodeName(a).constData(), AT_FDCWD, QFile::encodeName(b).constData(),
                     RENAME_EXCHANGE) == 0;
}

// Puts the complete staging folder in the bag's place; the old bag goes.
bool swapIn(const QString& staging, const QString& bag) {
  if (exchange(staging, bag)) {
    QDir(staging).removeRecursively();
    return true;
  }
  // Without an atomic exchange: the bag steps aside as ".old", which the
  // next opening puts back should a crash come before the staging is in.
  const QString old = bag + QStringLiteral(".old");
  QDir(old).removeRecursively();
  try {
    RenameBagFile(bag, old);
  } catch (const IOException&) {
    return false;
  }
  try {
    RenameBagFile(staging, bag);
  } catch (const IOException&) {
    try {
      RenameBagFile(old, bag);
    } catch (const IOException&) {
      // The next opening puts ".old" back.
    }
    return false;
  }
  QDir(old).removeRecursively();
  return true;
}

bool hasBagFiles(const QString& folder) {
  for (const QString& name : {BagRecordFileName(), BagIndexFileName(), QStringLiteral("macro")})
    if (!QFileInfo(QDir(folder).filePath(name)).isFile()) return false;
  return true;
}

}  // namespace

bool CopyBagFileWithProgress(const QString& source, const QString& target, std::int64_t start, std::int64_t end) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return false;
  QFile out(target);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const qint64 length = in.size();
  qint64 copied = 0;
  try {
    while (length > 0 && !in.atEnd()) {
      const QByteArray chunk = in.read(kChunk);
      if (chunk.isEmpty()) break;
      if (out.write(chunk) != chunk.size()) return false;
      copied += chunk.size();
      BagProgressValue(double(start + (end - start) * copied / length));
      if (BagCrashPoint) BagCrashPoint();
    }
    if (in.error() != QFileDevice::NoError || copied != length) return false;
    SyncToDisk(out);
  } catch (const IOException&) {
    return false;
  }
  return true;
}

void RotateBagBackups(const QString& backups, std::int64_t keep) {
  if (!QFileInfo(backups).isDir()) return;
  keep = std::max<std::int64_t>(keep, 1);
  QStringList names = QDir(backups).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  names.removeIf([](const QString& name) { return !name.startsWith(kBackupPrefix); });
  names.sort();
  for (qsizetype i = 0; i + keep < names.size(); ++i) QDir(QDir(backups).filePath(names[i])).removeRecursively();
}

bool BackupPropBag(const QString& bag) {
  if (!QFileInfo(bag).isDir() || !QFileInfo::exists(QDir(bag).filePath(BagRecordFileName()))) return false;
  const QString backupsPath = userFolder(QStringLiteral("PropBagBackups"));
  if (backupsPath.isEmpty() || !QDir().mkpath(backupsPath)) return false;
  const QDir backups(backupsPath);
  // Copies a crash interrupted never became backups: drop them.
  for (const QString& left : backups.entryList({kPartialPrefix + QStringLiteral("*")}, QDir::Dirs | QDir::Hidden))
    QDir(backups.filePath(left)).removeRecursively();
  const QString name = freeName(backups, kBackupPrefix + stamp());
  if (name.isEmpty()) return false;
  if (plainFiles(bag).isEmpty()) return false;
  const QString partial = backups.filePath(kPartialPrefix + name);
  BagProgressShow(Strings::bag_backup_progress_line1());
  BagProgressMessage(Strings::bag_backup_progress_line2());
  BagProgressValue(0);
  BagProgressMaximum(1000);
  bool done = copyFolder(bag, partial, 0, 1000);
  if (done) {
    try {
      RenameBagFile(partial, backups.filePath(name));
    } catch (const IOException&) {
      done = false;
    }
  }
  if (done)
    RotateBagBackups(backupsPath, Pref::bagBackupKeepCount);
  else
    QDir(partial).removeRecursively();
  BagProgressClose();
  return done;
}

void BackupPropBagIfDue() {
  if (!Pref::autoBackupBag) return;
  const QString bag = userFolder(QStringLiteral("PropBag.bundle"));
  if (bag.isEmpty() || !QFileInfo::exists(QDir(bag).filePath(BagRecordFileName()))) return;
  const auto now = std::int64_t(Clock::EpochSeconds());
  if (Pref::lastBagBackup > 0 && now - Pref::lastBagBackup < Pref::bagBackupIntervalDays * 86400) return;
  if (!BackupPropBag(bag)) return;
  Pref::lastBagBackup = now;
  Globals::pendingBagBackupMsg = Strings::bag_chat_backup_done();
}

void RestorePropBagIfPending() {
  if (Pref::pendingRestoreBackup.isEmpty()) return;
  const QString name = Pref::pendingRestoreBackup;
  Pref::pendingRestoreBackup.clear();
  const QString backupsPath = userFolder(QStringLiteral("PropBagBackups"));
  if (backupsPath.isEmpty() || !QFileInfo(backupsPath).isDir()) {
    Globals::pendingBagBackupMsg = Strings::bag_chat_restore_cancel_folder();
    return;
  }
  const QDir backups(backupsPath);
  // The name must be a folder inside the backups folder, nothing beyond it.
  const bool plainName = !name.contains(u'/') && name != QStringLiteral(".") && name != QStringLiteral("..");
  if (!plainName || !QFileInfo(backups.filePath(name)).isDir()) {
    Globals::pendingBagBackupMsg = Strings::fillPlaceholders(Strings::bag_chat_restore_cancel_name_fmt(), {name});
    return;
  }
  const QString source = backups.filePath(name);
  const QString bag = userFolder(QStringLiteral("PropBag.bundle"));
  if (bag.isEmpty()) {
    Globals::pendingBagBackupMsg = Strings::bag_chat_restore_cancel_path();
    return;
  }
  if (!QDir().mkpath(bag)) {
    Globals::pendingBagBackupMsg = Strings::bag_chat_restore_cancel_recreate();
    return;
  }
  BagProgressShow(Strings::bag_restore_progress_line1());
  BagProgressMessage(Strings::fillPlaceholders(Strings::bag_restore_progress_line2_fmt(), {name}));
  BagProgressValue(0);
  BagProgressMaximum(1000);

  // The bag as it is must be safe before anything of it is replaced.
  const QString snapshotName = freeName(backups, kSnapshotPrefix + stamp());
  const QString snapshot = backups.filePath(snapshotName);
  if (snapshotName.isEmpty() || !copyFolder(bag, snapshot, 0, 100)) {
    if (!snapshotName.isEmpty()) QDir(snapshot).removeRecursively();
    BagProgressClose();
    logBackup(QStringLiteral("restore of '%1' canceled: the pre-restore snapshot could not be made").arg(name));
    return;
  }
  const QString staging = bag + QStringLiteral(".tmp");
  QDir(staging).removeRecursively();
  const bool complete = copyFolder(source, staging, 100, 900) && hasBagFiles(staging) && swapIn(staging, bag);
  if (!complete) QDir(staging).removeRecursively();
  BagProgressValue(1000);
  BagProgressClose();
  Globals::pendingBagBackupMsg = complete ? Strings::fillPlaceholders(Strings::bag_chat_restore_done_fmt(), {name})
                                          : Strings::bag_chat_restore_partial();
}

}  // namespace PropM
