#include "ui/FilesUi.h"

#include "common/AppInfo.h"
#include "common/FileNamePolicy.h"
#include "common/Files.h"
#include "common/FolderItem.h"
#include "common/RuntimeException.h"
#include "common/Strings.h"
#include "ui/AlertService.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace Globals {

bool FolderItemCreateError(const FolderItem& folder) {
  if (folder.LastErrorCode() < 100) return false;
  const QString eol = QStringLiteral("\n");
  const QString read = folder.IsReadable() ? QString() : QStringLiteral("You do not have read access.");
  const QString write = folder.IsWriteable() ? QString() : QStringLiteral("You do not have write access.");
  const QString message = QStringLiteral("Error creating directory ") + folder.NativePath() + eol + eol +
                          FolderItemError(&folder) + eol + read + eol + write;
  AlertService::Current().ShowMessage(nullptr, message, {});
  return true;
}

void RevealinFinder(const FolderItem* file) {
  if (!file) throw NilObjectException(QStringLiteral("RevealinFinder: no file"));
  const std::optional<FolderItem> parent = file->Parent();
  if (!parent) throw NilObjectException(QStringLiteral("RevealinFinder: the file has no parent folder"));
  QDesktopServices::openUrl(QUrl::fromLocalFile(parent->NativePath()));
}

void GetPictureName(const QString& serverFolder, std::function<void(QString)> done) {
  QDir start(AppInfo::UserSupport());
  start.setPath(start.filePath(QStringLiteral("Media")));
  // The folder name comes from a server: it may only name a folder inside Media.
  if (FileNamePolicy::isSafeComponent(serverFolder))
    start.setPath(start.filePath(serverFolder) + QStringLiteral("/Pictures"));
  AlertService::Current().ChooseFile(Strings::selectfiletousefilename(), start.path(),
                                     [done = std::move(done)](const QString& path) {
                                       if (done) done(path.isEmpty() ? QString() : QFileInfo(path).fileName());
                                     });
}

}  // namespace Globals
