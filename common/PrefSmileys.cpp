#include "common/PrefSmileys.h"

#include "common/AppInfo.h"
#include "common/BinaryStream.h"
#include "common/CrashRing.h"
#include "common/Pref.h"
#include "common/PrefNotice.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace Pref {
namespace {

// Seconds between 1 January 1904 and 1 January 1970.
constexpr double kSeconds1904To1970 = 2082844800.0;

std::int32_t smileyId(int j) { return std::int32_t(std::int64_t(j) - 2147483648LL); }
std::uint32_t smileyChecksum(int j) { return std::uint32_t(j + 1); }

}  // namespace

QPoint SmileyCellOrigin(int j, int pictureWidth) {
  const int row = j / 13;
  const int x = (j % 13) * 45;
  if (pictureWidth < 719) return {x, row * 45};
  static const int kRows[] = {495, 450, 405, 360, 315, 270, 225, 180, 135, 90, 45, 0, 675, 630, 585, 540};
  return {x, kRows[row % 16]};
}

QByteArray SmileyRecordHeader() {
  BinaryWriteStream w;
  w.Write(QByteArray(32, '\0'));
  w.WriteInt16(44);
  w.WriteInt16(44);
  w.Write(QByteArray(6, '\0'));
  w.WriteUInt16(0x0100);
  return w.Bytes();
}

QString SmileySetsFolder() {
  QDir resources(AppInfo::ResourceFiles());
  resources.cdUp();
  return resources.filePath(QStringLiteral("Smiley Sets"));
}

void Cachesmileys(bool force, SmileyBag& bag) { CachesmileysIn(SmileySetsFolder(), force, bag); }

void CachesmileysIn(const QString& setsFolder, bool force, SmileyBag& bag) {
  const QDir folder(setsFolder);
  QFileInfo set(folder.filePath(smilefile));
  if (smilefile.isEmpty() || !set.isFile()) {
    smilefile = QStringLiteral("defaultsmileys.png");
    set = QFileInfo(folder.filePath(smilefile));
  }
  if (!set.isFile()) {
    ShowMessage(QStringLiteral("Error: smiley set file not found."));
    return;
  }
  const double modified = double(set.lastModified().toSecsSinceEpoch()) + kSeconds1904To1970;
  const bool changed = modified != smileydate;
  smileydate = modified;
  Cachesmileys(set.absoluteFilePath(), force || changed, bag);
}

void Cachesmileys(const QString& setFile, bool force, SmileyBag& bag) {
  if (!force) {
    bool allPresent = true;
    for (int j = 0; j < kSmileyCount && allPresent; ++j) {
      allPresent = bag.FindBagProp(smileyId(j), smileyChecksum(j)) >= 0;
    }
    if (allPresent) return;
  }
  const QImage sheet(setFile);
  const QByteArray header = SmileyRecordHeader();
  if (sheet.isNull() || sheet.width() == 0) {
    ShowMessage(QStringLiteral("Error loading ") + QFileInfo(setFile).fileName());
    return;
  }
  int written = 0;
  int present = 0;
  for (int j = 0; j < kSmileyCount; ++j) {
    const QPoint at = SmileyCellOrigin(j, sheet.width());
    QImage cell(44, 44, QImage::Format_ARGB32);
    cell.fill(Qt::transparent);
    {
      QPainter p(&cell);
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.drawImage(QRect(0, 0, 44, 44), sheet, QRect(at, QSize(44, 44)));
    }
    const QByteArray record = header + bag.propencode32BIT(cell);
    if (bag.BagHasIdenticalProp(smileyId(j), smileyChecksum(j), record)) {
      ++present;
    } else {
      bag.PropBagWrite(record, smileyId(j), smileyChecksum(j), 1);
      ++written;
    }
  }
  Globals::DebugLogCat(Globals::DebugCat::BOO,
                       QStringLiteral("[SMILEYS] %1 written, %2 already in the bag").arg(written).arg(present),
                       QColor(0x00, 0xFF, 0x00));
}

}  // namespace Pref
