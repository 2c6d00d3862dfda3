// The bag's files: opening with retries while another program holds them,
// crash-safe replacement of a whole file, and the version file.
#include "common/RuntimeException.h"
#include "props/PropM.h"
#include "props/bag/PropBagFiles.h"

#include <QFile>
#include <QThread>
#include <QtEndian>

#include <unistd.h>
#include <cerrno>
#include <filesystem>

namespace PropM {

namespace {

constexpr int kOpenTries = 10;
constexpr int kRetryPauseMs = 200;

bool tryOpen(QFile& file, bool readWrite) {
  if (BagOpenRefused && BagOpenRefused(file.fileName())) return false;
  // Unbuffered: appends reach the file at once, so a positioned read of the
  // same stream never misses bytes still held in a buffer.
  return file.open((readWrite ? QIODevice::ReadWrite : QIODevice::ReadOnly) | QIODevice::Unbuffered |
                   QIODevice::ExistingOnly);
}

}  // namespace

std::int64_t BagMaxBytes() { return std::int64_t(1) << 32; }

void BagPause(int ms) {
  if (BagRetryPause)
    BagRetryPause(ms);
  else
    QThread::msleep(ulong(ms));
}

std::shared_ptr<QFile> OpenBagFileWithRetry(const QString& path, bool readWrite) {
  for (int attempt = 0; attempt < kOpenTries; ++attempt) {
    auto file = std::make_shared<QFile>(path);
    if (tryOpen(*file, readWrite) && file->error() == QFileDevice::NoError) return file;
    BagPause(kRetryPauseMs);
  }
  auto last = std::make_shared<QFile>(path);
  return tryOpen(*last, readWrite) ? last : nullptr;
}

void SyncToDisk(QFile& file) {
  if (!file.flush()) throw IOException(QStringLiteral("cannot flush ") + file.fileName(), EIO);
  if (::fsync(file.handle()) != 0) {
    const int err = errno;
    throw IOException(QStringLiteral("cannot sync ") + file.fileName(), err);
  }
}

void RenameBagFile(const QString& from, const QString& to) {
  std::error_code ec;
  std::filesystem::rename(std::filesystem::path(QFile::encodeName(from).toStdString()),
                          std::filesystem::path(QFile::encodeName(to).toStdString()), ec);
  if (ec) throw IOException(QStringLiteral("cannot rename ") + from + QStringLiteral(" to ") + to, ec.value());
}

bool WriteSyncedFile(const QString& path, const QByteArray& bytes) {
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  if (out.write(bytes) != bytes.size()) throw IOException(QStringLiteral("cannot write ") + path, EIO);
  if (BagCrashPoint) BagCrashPoint();
  SyncToDisk(out);
  out.close();
  return true;
}

void ReplaceBagFile(const QString& path, const QByteArray& bytes) {
  const QString tmp = path + QStringLiteral(".tmp");
  try {
    if (!WriteSyncedFile(tmp, bytes)) throw IOException(QStringLiteral("cannot create ") + tmp, EACCES);
    if (BagCrashPoint) BagCrashPoint();
    RenameBagFile(tmp, path);
  } catch (const IOException&) {
    QFile::remove(tmp);
    throw;
  }
  if (BagCrashPoint) BagCrashPoint();
}

void ParseBagIndexEntries(const QByteArray& bytes, std::vector<std::int32_t>& ids, std::vector<std::uint32_t>& crcs,
                          std::vector<std::int64_t>& starts, std::vector<std::uint32_t>& lengths) {
  const auto n = std::size_t(bytes.size() / 16);
  ids.assign(n, 0);
  crcs.assign(n, 0);
  starts.assign(n, 0);
  lengths.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const char* at = bytes.constData() + i * 16;
    ids[i] = qFromBigEndian<qint32>(at);
    crcs[i] = qFromBigEndian<quint32>(at + 4);
    starts[i] = qFromBigEndian<quint32>(at + 8);
    lengths[i] = qFromBigEndian<quint32>(at + 12);
  }
}

namespace {
bool purgeRunning = false;
}  // namespace

bool PurgeRunning() { return purgeRunning; }

void SetPurgeRunning(bool running) { purgeRunning = running; }

bool PropBagSaveVersion() {
  if (TheBag.isEmpty()) return true;
  ReplaceBagFile(TheBag + QStringLiteral("/Version"), QByteArray(1, '\x01'));
  return false;
}

}  // namespace PropM
