// A favourites category's file: rewriting, renaming, and one entry as PNG.
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/RuntimeException.h"
#include "graphics/MyPicture.h"
#include "props/PropM.h"
#include "props/bag/PropBagFiles.h"
#include "props/bag/PropBagHost.h"
#include "props/bag/PropCatagory.h"
#include "props/codec/PropMPayloadReader.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>

namespace {

constexpr std::int64_t kNoTempFile = 100001;
constexpr std::int64_t kNotReopened = 100002;
constexpr std::int64_t kIoWithoutNumber = 100003;
constexpr int kRenameTries = 10;
constexpr int kRetryPauseMs = 200;

std::int64_t ioCode(const IOException& e) { return e.ErrorNumber != 0 ? e.ErrorNumber : kIoWithoutNumber; }

}  // namespace

void PropCatagory::reopen() { PropStream = PropM::OpenBagFileWithRetry(thefile, true); }

void PropCatagory::Resave() {
  if (thefile.isEmpty()) return;
  if (mLoadFailed) {
    // Its content was never read: writing memory over it would lose it.
    Globals::DebugLogCat(
        Globals::DebugCat::UI,
        QStringLiteral("[PROPBAG] category '%1' was not read at opening; its file is left as it is").arg(name),
        QColor(0xCC, 0, 0));
    return;
  }
  if (PropM::PurgeRunning()) {
    PropM::BagBeep();
    return;
  }
  if (PropStream) PropStream->close();
  PropStream.reset();
  const QString tmp = thefile + QStringLiteral(".tmp");
  std::int64_t code = 0;
  try {
    if (!PropM::WriteSyncedFile(tmp, fileBytes())) {
      code = kNoTempFile;
    } else {
      if (PropM::BagCrashPoint) PropM::BagCrashPoint();
      code = RenameWithRetry(tmp, thefile);
    }
  } catch (const IOException& e) {
    code = ioCode(e);
  }
  if (code != 0) QFile::remove(tmp);
  if (QFileInfo::exists(thefile)) reopen();
  if (!PropStream && code == 0) code = kNotReopened;
  mLastResaveCode = code;
  if (code != 0) {
    Globals::AppendCrashLog(QStringLiteral("BAG"),
                            QStringLiteral("Resave of category '%1' failed, code %2").arg(name).arg(code));
    PropM::BagMessage(QStringLiteral("Error resaving prop category '%1'\n\ncode: %2").arg(name).arg(code));
  }
}

std::int64_t PropCatagory::RenameWithRetry(const QString& from, const QString& to) {
  std::int64_t code = 0;
  for (int attempt = 0; attempt < kRenameTries; ++attempt) {
    try {
      PropM::RenameBagFile(from, to);
      return 0;
    } catch (const IOException& e) {
      code = ioCode(e);
    }
    PropM::BagPause(kRetryPauseMs);
  }
  return code;
}

QString PropCatagory::Rename(const QString& newName, std::int64_t number) {
  if (thefile.isEmpty()) return name;
  const QString newFile = QString::number(number) + QStringLiteral("-") + newName + QStringLiteral(".favs");
  const QFileInfo old(thefile);
  if (newFile.compare(old.fileName(), Qt::CaseInsensitive) == 0) {
    if (!PropStream) PropM::BagBeep();
    return name;
  }
  const QString target = QDir(PropM::TheBag.isEmpty() ? old.path() : PropM::TheBag).filePath(newFile);
  if (QFileInfo::exists(target) || PropM::PurgeRunning()) return name;
  if (PropStream) PropStream->close();
  PropStream.reset();
  const QString oldPath = thefile;
  try {
    PropM::RenameBagFile(oldPath, target);
    thefile = target;
  } catch (const IOException&) {
    PropM::BagBeep();
  }
  reopen();
  if (PropStream && thefile == target) {
    name = newName;
    return name;
  }
  thefile = oldPath;
  PropM::BagBeep();
  if (QFileInfo::exists(thefile)) reopen();
  if (!PropStream) PropM::BagBeep();
  return name;
}

QByteArray PropCatagory::getPropAsPNG(std::int64_t index) {
  if (!PropM::PropBagStream) return {};
  checkIndex(index, propCount());
  try {
    if (PropM::simulateGetPropAsPNGIOOnNext) {
      PropM::simulateGetPropAsPNGIOOnNext = false;
      throw IOException(QStringLiteral("Synthetic IO 131 from ~xt propaspng"), 131);
    }
    // The entry may be stale (a purge moved the bag): every read stays
    // within the entry's record and the record file.
    const std::int64_t s = catStart[std::size_t(index)];
    const std::int64_t length = catLen[std::size_t(index)];
    const std::int64_t fileLength = PropM::PropBagLength();
    if (s < 0 || length < PropM::kRecordDataAt + 1 || length > PropM::kMaxPropData || s + length > fileLength)
      return {};
    const std::int64_t flags = qFromBigEndian<qint16>(PropM::PropBagRead(s + PropM::kRecordFlagsAt, 2).constData());
    if (PropM::GetFlag(flags, PropM::kFlagPictureData | PropM::kFlagWebP)) {
      if (length < PropM::kAdvancedPayloadAt) return {};
      const std::int64_t n = qFromBigEndian<qint32>(PropM::PropBagRead(s + PropM::kAdvancedLengthAt, 4).constData());
      if (n < 1 || n > PropM::kMaxPropData || PropM::kAdvancedPayloadAt + n > length) return {};
      const QByteArray payload = PropM::PropBagRead(s + PropM::kAdvancedPayloadAt, n);
      if (PropM::GetFlag(flags, PropM::kFlagPictureData)) return payload;
      const QImage still = PropM::DecodeStillPayload(payload, QByteArrayLiteral("webp"));
      if (still.isNull()) return {};
      return MyPicture(still, MyPicture::PixelFormat32bppARGB).toPngData();
    }
    const QByteArray data = PropM::PropBagRead(s + PropM::kRecordDataAt, length - PropM::kRecordDataAt);
    const std::shared_ptr<MyPicture> picture = PropM::DecodePropData(data.size(), flags, data, false);
    return picture ? picture->toPngData() : QByteArray();
  } catch (const IOException& e) {
    const QString line = QStringLiteral("getPropAsPNG: IO %1 index=%2, returning empty").arg(e.ErrorNumber).arg(index);
    Globals::AppendCrashLog(QStringLiteral("BAG"), line);
    Globals::DebugLogCat(Globals::DebugCat::UI, QStringLiteral("[BAG] ") + line, QColor(0xFF, 0x80, 0x00));
    return {};
  }
}
