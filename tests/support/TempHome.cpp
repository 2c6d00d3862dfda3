#include "tests/support/TempHome.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

namespace {

const char* const kVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"};

void pointAt(const QString& root) {
  const QDir dir(root);
  for (const char* sub : {"home", "home/Documents", "home/Desktop", "config", "data", "cache", "runtime"})
    dir.mkpath(QString::fromLatin1(sub));
  // Qt refuses a runtime folder that others can read.
  QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("HOME", dir.filePath(QStringLiteral("home")).toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
  qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
  qputenv("XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache")).toLocal8Bit());
  qputenv("XDG_RUNTIME_DIR", dir.filePath(QStringLiteral("runtime")).toLocal8Bit());
}

}  // namespace

TempHome::TempHome() {
  for (const char* name : kVariables) mSaved[name] = qgetenv(name);
  pointAt(mDir.path());
}

TempHome::~TempHome() {
  for (const auto& [name, value] : mSaved) qputenv(name.constData(), value);
}

QString TempHome::home() const { return mDir.filePath(QStringLiteral("home")); }
QString TempHome::configHome() const { return mDir.filePath(QStringLiteral("config")); }
QString TempHome::dataHome() const { return mDir.filePath(QStringLiteral("data")); }
QString TempHome::cacheHome() const { return mDir.filePath(QStringLiteral("cache")); }
QString TempHome::runtimeDir() const { return mDir.filePath(QStringLiteral("runtime")); }
QString TempHome::documents() const { return mDir.filePath(QStringLiteral("home/Documents")); }
QString TempHome::desktop() const { return mDir.filePath(QStringLiteral("home/Desktop")); }

void TempHome::isolateProcess() {
  // Lives for the whole run; removed when the process ends normally.
  static QTemporaryDir processHome;
  pointAt(processHome.path());
}
