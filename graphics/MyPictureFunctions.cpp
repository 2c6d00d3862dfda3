#include "graphics/MyPictureFunctions.h"

#include "common/AppInfo.h"
#include "common/FolderItem.h"
#include "common/RuntimeException.h"
#include "graphics/MyPicture.h"
#include "graphics/ProjectPictures.h"

namespace MyPictureFunctions {

std::shared_ptr<MyPicture> OpenAsMyPicture(const FolderItem* file) { return std::make_shared<MyPicture>(file, false); }

std::shared_ptr<MyPicture> NoteIcon() {
  static std::shared_ptr<MyPicture> note;
  if (!note) {
    const QString folder = AppInfo::ResourceFiles();
    if (folder.isEmpty()) throw NilObjectException(QStringLiteral("MyPictureFunctions: no resource folder"));
    const FolderItem file = FolderItem(folder).Child(QStringLiteral("warning.png"));
    note = OpenAsMyPicture(&file);
  }
  return note;
}

std::shared_ptr<MyPicture> StopIcon() {
  static std::shared_ptr<MyPicture> stop;
  if (!stop) {
    const ProjectPictures::Picture remove = ProjectPictures::remove();
    if (!remove) throw NilObjectException(QStringLiteral("MyPictureFunctions: no built-in stop picture"));
    stop = std::make_shared<MyPicture>(remove->composed(), MyPicture::PixelFormat32bppARGB);
  }
  return stop;
}

}  // namespace MyPictureFunctions
