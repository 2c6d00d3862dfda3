#include "common/AppInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace AppInfo {
namespace {

QString& userSupport() {
  static QString folder;
  return folder;
}

}  // namespace

QString ProductName() { return QStringLiteral("Quillhaven"); }

QString UserSupport() { return userSupport(); }

QString SetUpUserSupport() {
  QString parent = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (parent.isEmpty()) parent = QDir::homePath();
  const QString folder = QDir(parent).filePath(ProductName());
  userSupport() = QDir().mkpath(folder) ? folder : QString();
  return userSupport();
}

QString ResourceFiles() {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Interface Graphics"));
}

}  // namespace AppInfo
