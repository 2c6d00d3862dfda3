#include "app/App.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

QString App::SetUpUserSupport() {
  QString parent = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (parent.isEmpty()) parent = QDir::homePath();
  const QString folder = QDir(parent).filePath(QStringLiteral("Quillhaven"));
  sUserSupport = QDir().mkpath(folder) ? folder : QString();
  return sUserSupport;
}

QString App::ResourceFiles() {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Interface Graphics"));
}
