#include "common/GlobalsApp.h"

#include "app/App.h"

#include <QDir>
#include <QStandardPaths>

namespace Globals {

QString PrefsFolderForVersion(int major) {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return QDir(base).filePath(App::ProductName() + u' ' + QString::number(major));
}

QString PrefsFolderForApp() { return PrefsFolderForVersion(App::MajorVersion); }

std::int64_t AppVersionCode() {
  const QString digits = QString::number(App::MajorVersion) + QString::number(App::MinorVersion) +
                         QStringLiteral("%1").arg(App::BugVersion, 4, 10, QLatin1Char('0')) +
                         QStringLiteral("%1").arg(App::NonReleaseVersion, 2, 10, QLatin1Char('0'));
  return digits.toLongLong();
}

QString BuildArch() {
  return sizeof(void*) == 8 ? QStringLiteral("64-bit") : QStringLiteral("32-bit");
}

}  // namespace Globals
