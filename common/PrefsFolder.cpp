#include "common/PrefsFolder.h"

#include "common/AppInfo.h"

#include <QDir>
#include <QStandardPaths>

namespace Globals {

QString PrefsFolderForVersion(int major) {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return QDir(base).filePath(AppInfo::ProductName() + u' ' + QString::number(major));
}

}  // namespace Globals
