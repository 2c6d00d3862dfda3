#include "common/FolderItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace {
QByteArray encoded(const QString& path) { return QFile::encodeName(path); }
}  // namespace

QString FolderItem::Name() const { return QFileInfo(mPath).fileName(); }

FolderItem FolderItem::Child(const QString& name) const { return FolderItem(QDir(mPath).filePath(name)); }

std::optional<FolderItem> FolderItem::Parent() const {
  if (mPath.isEmpty()) return std::nullopt;
  const QString clean = QDir::cleanPath(QFileInfo(mPath).absoluteFilePath());
  if (clean == QStringLiteral("/")) return std::nullopt;
  return FolderItem(QFileInfo(clean).path());
}

bool FolderItem::Exists() const {
  struct stat st {};
  return !mPath.isEmpty() && ::stat(encoded(mPath).constData(), &st) == 0;
}

bool FolderItem::IsFolder() const {
  struct stat st {};
  return !mPath.isEmpty() && ::stat(encoded(mPath).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FolderItem::IsReadable() const { return !mPath.isEmpty() && ::access(encoded(mPath).constData(), R_OK) == 0; }

bool FolderItem::IsWriteable() const { return !mPath.isEmpty() && ::access(encoded(mPath).constData(), W_OK) == 0; }

qint64 FolderItem::Length() const {
  struct stat st {};
  if (mPath.isEmpty() || ::stat(encoded(mPath).constData(), &st) != 0) return 0;
  return qint64(st.st_size);
}

void FolderItem::CreateAsFolder() {
  if (mPath.isEmpty()) {
    setLastErrorFromErrno(ENOENT);
    return;
  }
  if (::mkdir(encoded(mPath).constData(), 0777) == 0) {
    mLastErrorCode = 0;
    return;
  }
  const int error = errno;
  if (error == EEXIST && IsFolder()) {
    mLastErrorCode = 0;
    return;
  }
  setLastErrorFromErrno(error);
}

void FolderItem::setLastErrorFromErrno(int error) { mLastErrorCode = ErrorCodeForErrno(error, mPath); }

int FolderItem::ErrorCodeForErrno(int error, const QString& path) {
  switch (error) {
    case 0: return 0;
    case ENOENT: {
      const QString parent = QFileInfo(QFileInfo(path).absoluteFilePath()).path();
      struct stat st {};
      const bool parentIsFolder = ::stat(encoded(parent).constData(), &st) == 0 && S_ISDIR(st.st_mode);
      return parentIsFolder ? 101 : 100;
    }
    case EACCES:
    case EPERM:
    case EROFS: return 102;
    case ENOMEM: return 103;
    case EBUSY:
    case ETXTBSY: return 104;
    case EINVAL:
    case ENAMETOOLONG: return 105;
    default: return 1000 + error;
  }
}
