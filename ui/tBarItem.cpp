#include "ui/tBarItem.h"

#include "common/AppInfo.h"
#include "common/FileNamePolicy.h"
#include "common/FolderItem.h"
#include "graphics/InterfacePictures.h"
#include "graphics/MyPicture.h"

namespace {

bool isSpacer(const QString& id) {
  return id.isEmpty() || id == QLatin1String("-") || id == QLatin1String("~") || id == QLatin1String(" ");
}

}  // namespace

tBarItem::tBarItem(const QString& caption, const QString& id) : iconname(isSpacer(id) ? caption : id), name(caption) {
  SetIcon(id);
}

void tBarItem::SetIcon(const QString& id) {
  const auto cached = Globals::iconCache.constFind(id);
  if (cached != Globals::iconCache.constEnd() && *cached) {
    icon = *cached;
    return;
  }
  // Ids come from the layout file and the customisation window's rows: only
  // a plain file name may name a picture, so nothing outside the resource
  // folder is ever opened.
  const QString folder = AppInfo::ResourceFiles();
  if (!folder.isEmpty() && FileNamePolicy::isSafeComponent(id)) {
    const FolderItem file = FolderItem(folder).Child(id + QStringLiteral(".png"));
    if (file.Exists()) {
      auto loaded = std::make_shared<MyPicture>(&file, false);
      if (loaded->Width() > 0) {
        icon = std::move(loaded);
        return;
      }
    }
  }
  QImage blank(32, 32, QImage::Format_ARGB32_Premultiplied);
  blank.fill(Qt::transparent);
  icon = std::make_shared<MyPicture>(blank, MyPicture::PixelFormat32bppPARGB);
}
