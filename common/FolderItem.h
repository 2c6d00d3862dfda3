#pragma once
// A file or folder by path, with the last error of the operations made
// through it, reported as the framework's file error codes:
//   100 destination does not exist   101 file not found
//   102 access denied                103 out of memory
//   104 file in use                  105 invalid name
// Other failures report 1000 + errno, so that every failure is at least 100;
// success reports 0.
#include <QString>

#include <optional>

class FolderItem final {
 public:
  FolderItem() = default;
  explicit FolderItem(QString path) : mPath(std::move(path)) {}

  [[nodiscard]] QString NativePath() const { return mPath; }
  [[nodiscard]] QString Name() const;
  // The item named `name` inside this folder.
  [[nodiscard]] FolderItem Child(const QString& name) const;
  // The folder holding this item; nothing for the root or an empty path.
  [[nodiscard]] std::optional<FolderItem> Parent() const;

  [[nodiscard]] bool Exists() const;
  [[nodiscard]] bool IsFolder() const;
  [[nodiscard]] bool IsReadable() const;
  [[nodiscard]] bool IsWriteable() const;
  [[nodiscard]] qint64 Length() const;  // 0 when missing

  // Makes the folder (not its parents) and records the outcome in
  // LastErrorCode: 0 when made or already a folder.
  void CreateAsFolder();
  [[nodiscard]] int LastErrorCode() const { return mLastErrorCode; }
  // Records a failed system call's errno for this item.
  void setLastErrorFromErrno(int error);

  // The file error code for an errno of an operation on `path` (ENOENT is
  // 100 when the parent folder is missing, else 101).
  [[nodiscard]] static int ErrorCodeForErrno(int error, const QString& path);

 private:
  QString mPath;
  int mLastErrorCode = 0;
};
