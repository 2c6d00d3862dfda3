#pragma once
// Reading back what a test made the program write.
#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

namespace FileReadBack {

// The whole file, or an empty array when it does not exist.
inline QByteArray bytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

inline QString text(const QString& path) { return QString::fromUtf8(bytes(path)); }

// The file's lines without their line ends (LF or CR LF).
inline QStringList lines(const QString& path) {
  QString t = text(path);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QStringList out = t.split(u'\n');
  if (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
  return out;
}

// The permission bits (0600, 0700, ...) of a file or folder, -1 if missing.
inline int mode(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
  return int(st.st_mode & 07777);
}

inline bool write(const QString& path, const QByteArray& data) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(data) == data.size();
}

}  // namespace FileReadBack
