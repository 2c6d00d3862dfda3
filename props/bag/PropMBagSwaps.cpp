// Multi-file swaps of the bag that must survive a crash at any point: the
// purge's new files go in through a commit marker listing the renames, and
// a restore's displaced bag waits beside it as "PropBag.bundle.old". The
// opening finishes whatever a crash interrupted before it reads anything.
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/RuntimeException.h"
#include "props/PropM.h"
#include "props/bag/PropBagFiles.h"
#include "props/bag/PropBagHost.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace PropM {

namespace {

const QString kMarker = QStringLiteral("purge.commit");

void logSwap(const QString& text) {
  Globals::AppendCrashLog(QStringLiteral("BAG"), text);
  Globals::DebugLogCat(Globals::DebugCat::BOO, QStringLiteral("[PROPBAG] ") + text, QColor(0xFF, 0x80, 0x00));
}

}  // namespace

QString PurgeCommitMarker() { return QDir(TheBag).filePath(kMarker); }

void CommitBagSwaps(const std::vector<std::pair<QString, QString>>& renames) {
  QByteArray marker;
  for (const auto& [from, to] : renames) marker += from.toUtf8() + '\t' + to.toUtf8() + '\n';
  ReplaceBagFile(PurgeCommitMarker(), marker);
  for (const auto& [from, to] : renames) {
    RenameBagFile(QDir(TheBag).filePath(from), QDir(TheBag).filePath(to));
    if (BagCrashPoint) BagCrashPoint();
  }
  if (!QFile::remove(PurgeCommitMarker())) throw IOException(QStringLiteral("cannot remove ") + kMarker, EIO);
}

bool CompletePendingBagSwaps() {
  const QString old = TheBag + QStringLiteral(".old");
  if (!QFileInfo::exists(TheBag) && QFileInfo(old).isDir()) {
    try {
      RenameBagFile(old, TheBag);
      logSwap(QStringLiteral("put back the prop bag displaced by an interrupted restore"));
    } catch (const IOException& e) {
      BagMessage(QStringLiteral("Error loading prop bag!\n\n") + e.Message);
      return false;
    }
  }
  QFile marker(PurgeCommitMarker());
  if (!marker.exists()) return true;
  try {
    if (!marker.open(QIODevice::ReadOnly)) throw IOException(QStringLiteral("cannot read ") + kMarker, EACCES);
    const QList<QByteArray> lines = marker.readAll().split('\n');
    marker.close();
    for (const QByteArray& line : lines) {
      const QList<QByteArray> names = line.split('\t');
      if (names.size() != 2) continue;
      const QString from = QString::fromUtf8(names[0]);
      const QString to = QString::fromUtf8(names[1]);
      // Names come from our own marker; anything that would leave the bag
      // folder is not ours.
      if (from.contains(u'/') || to.contains(u'/') || from.startsWith(u'.') || to.startsWith(u'.')) continue;
      // A rename already done has no source left.
      if (QFileInfo::exists(QDir(TheBag).filePath(from)))
        RenameBagFile(QDir(TheBag).filePath(from), QDir(TheBag).filePath(to));
    }
    if (!QFile::remove(PurgeCommitMarker())) throw IOException(QStringLiteral("cannot remove ") + kMarker, EIO);
    logSwap(QStringLiteral("completed the swap of an interrupted purge"));
    return true;
  } catch (const IOException& e) {
    // Opening a half-swapped bag would mix old and new positions.
    BagMessage(QStringLiteral("Error loading prop bag!\n\n") + e.Message);
    return false;
  }
}

}  // namespace PropM
