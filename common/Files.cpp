#include "common/Files.h"

#include "common/AppInfo.h"
#include "common/FileNamePolicy.h"
#include "common/RuntimeException.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace Globals {
namespace {

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

[[noreturn]] void fail(const QString& what, const QString& path, int error) {
  throw IOException(QStringLiteral("%1: %2 (%3)").arg(what, path, QString::fromLocal8Bit(std::strerror(error))), error);
}

}  // namespace

FolderItem TemporaryFolder() {
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (cache.isEmpty() || !QDir().mkpath(cache))
    fail(QStringLiteral("No cache folder for temporary files"), cache, ENOENT);
  const QString path = QDir(cache).filePath(QStringLiteral("Quillhaven"));
  const QByteArray native = encoded(path);
  if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
    fail(QStringLiteral("Cannot make the temporary folder"), path, errno);
  // Whatever was there must be our own real folder, readable by us alone.
  struct stat st {};
  if (::lstat(native.constData(), &st) != 0) fail(QStringLiteral("Cannot read the temporary folder"), path, errno);
  if (!S_ISDIR(st.st_mode)) fail(QStringLiteral("The temporary folder is not a folder"), path, ENOTDIR);
  if (st.st_uid != ::geteuid()) fail(QStringLiteral("The temporary folder belongs to another user"), path, EPERM);
  if ((st.st_mode & 07777) != 0700 && ::chmod(native.constData(), 0700) != 0)
    fail(QStringLiteral("Cannot protect the temporary folder"), path, errno);
  return FolderItem(path);
}

FolderItem SafeAppTempFile(const QString& name) {
  if (!FileNamePolicy::isSafeComponent(name)) fail(QStringLiteral("Not a temporary file name"), name, EINVAL);
  return TemporaryFolder().Child(name);
}

std::unique_ptr<QFile> OpenSafeTempFile(const FolderItem& file) {
  const QByteArray native = encoded(file.NativePath());
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(native.constData(), kFlags, 0600);
  if (fd < 0 && errno == EEXIST) {
    // Replace an earlier file of ours; never write through a link or into
    // someone else's file.
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0) fail(QStringLiteral("Cannot open"), file.NativePath(), errno);
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
      fail(QStringLiteral("Refusing to replace"), file.NativePath(), EEXIST);
    if (::unlink(native.constData()) != 0) fail(QStringLiteral("Cannot replace"), file.NativePath(), errno);
    fd = ::open(native.constData(), kFlags, 0600);
  }
  if (fd < 0) fail(QStringLiteral("Cannot open"), file.NativePath(), errno);
  auto out = std::make_unique<QFile>();
  if (!out->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    fail(QStringLiteral("Cannot open"), file.NativePath(), EIO);
  }
  return out;
}

FolderItem ChatLogsFolder() {
  const QString support = AppInfo::UserSupport();
  if (support.isEmpty()) throw NilObjectException(QStringLiteral("The per-user data folder is not set up"));
  return FolderItem(support).Child(QStringLiteral("Chat Logs"));
}

FolderItem PrefsFolderForApp() {
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return FolderItem(config).Child(QStringLiteral("Quillhaven %1").arg(AppInfo::MajorVersion));
}

QString FolderItemError(const FolderItem* file) {
  if (!file) return QStringLiteral("File is nil.");
  switch (file->LastErrorCode()) {
    case 100: return QStringLiteral("Destination does not exist.");
    case 101: return QStringLiteral("File not found.");
    case 102: return QStringLiteral("Access was denied.");
    case 103: return QStringLiteral("You ran out of memory.");
    case 104: return QStringLiteral("The file is in use.");
    case 105: return QStringLiteral("Invalid file name.");
    default: return {};
  }
}

}  // namespace Globals
