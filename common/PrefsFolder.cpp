#include "common/PrefsFolder.h"

#include "app/App.h"

#include <QDir>
#include <QStandardPaths>

namespace Globals {

QString PrefsFolderForVersion(int major) {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return QDir(base).filePath(App::ProductName() + u' ' + QString::number(major));
}

}  // namespace Globals
