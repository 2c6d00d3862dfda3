// The avatar macro file: 48 slots of 42 bytes, with the one-time move from
// the older 38-byte slots.
#include "common/CrashRing.h"
#include "common/RuntimeException.h"
#include "props/PropM.h"
#include "props/bag/PropBagFiles.h"
#include "props/bag/PropBagHost.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace PropM {

namespace {

constexpr qint64 kOldSlot = 38;
constexpr qint64 kSlotIds = 9;

// Rewrites a file of 38-byte slots as 42-byte slots (decoration id 0)
// through "macro.tmp", so a crash leaves either layout whole.
void migrate(const QString& path) {
  const qint64 length = PropBagMacroStream->size();
  if (length <= 0 || length % kOldSlot != 0 || length % kMacroSlotBytes == 0) return;
  if (!PropBagMacroStream->seek(0)) return;
  const QByteArray old = PropBagMacroStream->read(length);
  if (old.size() != length) return;
  const qint64 slotCount = length / kOldSlot;
  QByteArray migrated;
  migrated.reserve(slotCount * kMacroSlotBytes);
  for (qint64 i = 0; i < slotCount; ++i) migrated += old.mid(i * kOldSlot, kOldSlot) + QByteArray(4, '\0');
  try {
    ReplaceBagFile(path, migrated);
  } catch (const IOException&) {
    return;
  }
  PropBagMacroStream = OpenBagFileWithRetry(path, true);
  Globals::DebugLog(QStringLiteral("[macros] migrated %1 slots 38->42 (added decoID field)").arg(slotCount),
                    QColor(0, 0xFF, 0));
}

}  // namespace

QString MissingBagFileMessage(const QString& file, bool quoteFolder) {
  const QString folder = QFileInfo(TheBag).fileName();
  const QString shown = quoteFolder ? QStringLiteral("'") + folder + QStringLiteral("'") : folder;
  return QStringLiteral("Missing '") + file + QStringLiteral("' file within ") + folder +
         QStringLiteral("\n\nYour Prop bag appears to be corrupt.  You may need to delete ") + shown +
         QStringLiteral(" and re-install Quillhaven.");
}

QString LockedBagFileMessage(const QString& file) {
  return QStringLiteral("Could not open '") + file +
         QStringLiteral(
             "' (file is locked).  This can happen right after install if antivirus is still scanning.  "
             "Please launch Quillhaven again.");
}

bool PropBagMacroInit() {
  if (TheBag.isEmpty()) return true;
  const QString path = QDir(TheBag).filePath(QStringLiteral("macro"));
  if (!QFileInfo::exists(path)) {
    BagMessage(MissingBagFileMessage(QStringLiteral("macro"), false));
    if (CurrentPropBagHost().showFolder) CurrentPropBagHost().showFolder(QFileInfo(TheBag).path());
    return false;
  }
  PropBagMacroStream = OpenBagFileWithRetry(path, true);
  if (!PropBagMacroStream) {
    BagMessage(LockedBagFileMessage(QStringLiteral("macro")));
    return false;
  }
  migrate(path);
  return true;
}

bool searchMacros(const QByteArray* buffer, std::int64_t propId) {
  if (!buffer) return false;
  for (qsizetype slot = buffer->size() - kMacroSlotBytes; slot >= 0; slot -= kMacroSlotBytes)
    for (qint64 k = 0; k < kSlotIds; ++k)
      if (qFromBigEndian<qint32>(buffer->constData() + slot + 4 * k) == propId) return true;
  return false;
}

}  // namespace PropM
