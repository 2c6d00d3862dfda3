#include "graphics/InterfacePictures.h"

#include "common/AppInfo.h"
#include "common/CrashRing.h"
#include "common/FolderItem.h"
#include "graphics/MyPicture.h"
#include "graphics/MyPictureFunctions.h"
#include "graphics/PictureReader.h"
#include "media/WebPCodec.h"

#include <QColor>

namespace Globals {
namespace {

void logWeb(const QString& text, const QColor& colour) { DebugLogCat(DebugCat::WEB, text, colour); }

}  // namespace

void InitInterfaceResources() { InitInterfaceResources(FolderItem(AppInfo::ResourceFiles())); }

void InitInterfaceResources(const FolderItem& resources) {
  const FolderItem bookmarkFile = resources.Child(QStringLiteral("bookmark.png"));
  bookmark = MyPictureFunctions::OpenAsMyPicture(&bookmarkFile)->RBPicture(true);

  iconCache.clear();
  static const char* const kIcons[] = {"back",    "forward", "userlist",   "roomlist",  "browser",  "sounds",
                                       "paint",   "door",    "nametagson", "smiley",    "propbag",  "preferences",
                                       "logicon", "author",  "home",       "ipteditor", "translate"};
  for (const char* name : kIcons) {
    const QString key = QString::fromLatin1(name);
    const FolderItem file = resources.Child(key + QStringLiteral(".png"));
    if (file.Exists()) iconCache.insert(key, std::make_shared<MyPicture>(&file, false));
  }
}

std::shared_ptr<MyPicture> LoadMyPictureSmart(const FolderItem* file) {
  if (!file || !file->Exists()) return nullptr;
  if (WebPCodec::IsWebPFile(file)) {
    qint64 width = 0;
    qint64 height = 0;
    const bool animated = WebPCodec::IsAnimatedFile(file);
    if (animated && WebPCodec::GetAnimatedSize(file, width, height) && width > 0 && height > 0 &&
        PictureReader::withinLimits(width, height)) {
      logWeb(QStringLiteral("[webp] LoadMyPictureSmart: animated %1 (%2x%3), placeholder created")
                 .arg(file->Name())
                 .arg(width)
                 .arg(height),
             QColor(0, 136, 0));
      QImage placeholder(int(width), int(height), QImage::Format_ARGB32);
      placeholder.fill(Qt::transparent);
      return std::make_shared<MyPicture>(placeholder, MyPicture::PixelFormat32bppARGB);
    }
    if (!animated) {
      const QImage decoded = WebPCodec::Decode(file);
      if (!decoded.isNull()) {
        logWeb(QStringLiteral("[webp] LoadMyPictureSmart: decoded %1").arg(file->Name()), QColor(0, 136, 0));
        return std::make_shared<MyPicture>(decoded, MyPicture::PixelFormat32bppARGB);
      }
    }
    logWeb(
        QStringLiteral("[webp] LoadMyPictureSmart: WebP decode failed, falling back to legacy: %1").arg(file->Name()),
        QColor(204, 102, 0));
  }
  return std::make_shared<MyPicture>(file, false);
}

}  // namespace Globals
