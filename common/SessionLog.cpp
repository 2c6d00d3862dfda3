#include "common/SessionLog.h"

#include "common/AppInfo.h"
#include "common/Clock.h"
#include "common/Version.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

namespace Globals {
namespace {

const QString kStartRecord = QStringLiteral("== session start ");
const QString kCleanEndRecord = QStringLiteral("== clean shutdown ");
const QString kNoRingNote = QStringLiteral("(no ring buffer captured before the crash)");

// The open session log, or null while it is closed or could not be opened.
std::unique_ptr<QFile> mSessionLog;

// The "logs" folder of the per-user data folder, created when missing;
// empty when there is none.
QString LogsFolder(bool create) {
  const QString support = AppInfo::UserSupport();
  if (support.isEmpty()) return {};
  const QDir folder(support);
  const QString logs = folder.filePath(QStringLiteral("logs"));
  if (create && !QDir(logs).exists()) folder.mkpath(QStringLiteral("logs"));
  return QDir(logs).exists() ? logs : QString();
}

QString NowForRecord() {
  const auto when = QDateTime::fromMSecsSinceEpoch(qint64(Clock::EpochSeconds() * 1000.0));
  return QLocale::system().toString(when, QLocale::ShortFormat);
}

std::filesystem::path NativePath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// The whole file, or nothing when it cannot be read.
std::optional<QByteArray> ReadWhole(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return data;
}

// Where the last start record begins, or -1. Only a record at the start of
// a line counts: a logged text that quotes one is not a record.
qsizetype LastRecordAt(const QString& text, const QString& record) {
  qsizetype at = text.lastIndexOf(record);
  while (at > 0 && text.at(at - 1) != u'\n') at = text.lastIndexOf(record, at - 1);
  return at;
}

}  // namespace

QString DetectPriorCrash() {
  try {
    const QString logs = LogsFolder(false);
    if (logs.isEmpty()) return {};
    const QString sessionPath = QDir(logs).filePath(QStringLiteral("session.log"));
    if (!QFileInfo::exists(sessionPath)) return {};
    const auto session = ReadWhole(sessionPath);
    if (!session || session->isEmpty()) return {};
    const QString text = QString::fromUtf8(*session);

    const qsizetype start = LastRecordAt(text, kStartRecord);
    if (start < 0) return {};
    // The start record fills the first line of the tail, so a clean-end
    // record can only come after a line break.
    if (QStringView(text).mid(start).contains(u'\n' + kCleanEndRecord)) return {};

    const QString ringPath = QDir(logs).filePath(QStringLiteral("crashring.log"));
    if (!QFileInfo::exists(ringPath)) return kNoRingNote;
    const auto ring = ReadWhole(ringPath);
    if (!ring) return {};
    return ring->isEmpty() ? kNoRingNote : QString::fromUtf8(*ring);
  } catch (...) {
    return {};
  }
}

void SessionLogOpen() {
  mSessionLog.reset();
  try {
    const QString logs = LogsFolder(true);
    if (logs.isEmpty()) return;
    const QString path = QDir(logs).filePath(QStringLiteral("session.log"));

    const QFileInfo info(path);
    if (info.exists() && info.size() > kSessionLogRotateBytes) {
      // The rename replaces an earlier "session.log.old".
      std::error_code error;
      std::filesystem::rename(NativePath(path), NativePath(path + QStringLiteral(".old")), error);
      if (error) return;
    }

    // A run that died mid-line must not glue the record onto its last line.
    bool endsMidLine = false;
    if (QFile existing(path); existing.open(QIODevice::ReadOnly) && existing.size() > 0)
      endsMidLine = existing.seek(existing.size() - 1) && existing.read(1) != "\n";

    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) return;
    file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    const qint64 before = file->size();
    QString record = kStartRecord + NowForRecord() + u' ' + UserAgent() + QStringLiteral(" ==\n");
    if (endsMidLine) record.prepend(u'\n');
    const QByteArray bytes = record.toUtf8();
    if (file->write(bytes) != bytes.size() || !file->flush()) {
      file->resize(before);
      return;
    }
    mSessionLog = std::move(file);
  } catch (...) {
    mSessionLog.reset();
  }
}

void SessionLogCloseClean() {
  if (!mSessionLog) return;
  try {
    const QByteArray record = (kCleanEndRecord + NowForRecord() + QStringLiteral(" ==\n")).toUtf8();
    mSessionLog->write(record);
    mSessionLog->flush();
    mSessionLog->close();
  } catch (...) {
    // The next start then reports this run as crashed, which is the safe side.
  }
  mSessionLog.reset();
}

bool SessionLogIsOpen() { return mSessionLog && mSessionLog->isOpen(); }

void SessionLogWrite(const QByteArray& entry, bool flush) {
  if (!SessionLogIsOpen()) return;
  mSessionLog->write(entry);
  if (flush) mSessionLog->flush();
}

void SessionLogAbandon() { mSessionLog.reset(); }

}  // namespace Globals
