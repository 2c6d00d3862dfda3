// Whether a picture that a room names is shown from the media folders or
// fetched first, and forgetting and refetching every picture of the room.
#include "common/CrashRing.h"
#include "common/FileNamePolicy.h"
#include "common/FolderItem.h"
#include "common/StringUtils.h"
#include "graphics/InterfacePictures.h"
#include "graphics/MyPicture.h"
#include "net/WebFetch.h"
#include "room/PictureInfo.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QUrl>

namespace {

void logGfx(const QString& text, const QColor& colour) { Globals::DebugLogCat(Globals::DebugCat::GFX, text, colour); }

}  // namespace

bool TheRoom::RequestPicture(const QString& name, bool background, const QString& address) {
  if (const auto& request = RoomHosting::Host().RequestPicture) return request(*this, name, background, address);
  logGfx(QStringLiteral("[PICFLOOD] RequestPicture filen=") + name + QStringLiteral(" customurl=") +
             WebFetch::forLog(QUrl(address)) + QStringLiteral(" bg=") +
             (background ? QStringLiteral("True") : QStringLiteral("False")),
         QColor(0xFF, 0x88, 0));
  if (!FileNamePolicy::isSafeMediaName(name)) {
    logGfx(QStringLiteral("[SEC] picture name refused: ") + name, QColor(0xCC, 0, 0));
    return false;
  }
  const QString root = MediaRoot();
  if (root.isEmpty() || !QDir().mkpath(root + QStringLiteral("/Pictures"))) return false;
  // The shared folder wins over the server's.
  QString file = root + QStringLiteral("/Pictures/") + name;
  if (!QFileInfo::exists(file)) {
    RequestMediaDirectory(file, name, QStringLiteral("Pictures"));
    if (file.isEmpty()) return false;
  }
  const QString url = address.isEmpty() ? serverhttp + name : address;
  const QFileInfo info(file);
  if (!info.exists()) {
    DownloadVivivuFile(file, background, url);
    return false;
  }
  if (info.size() == 0) {
    DownloadVivivuFile(file, background, url);
    return false;
  }
  // The server's icon shows on the tab, which this build does not draw.
  if (name.compare(QStringLiteral("favicon.ico"), Qt::CaseInsensitive) == 0) return false;
  if (background) {
    if (IsVideoFile(file)) return LoadBackgroundPic(nullptr, false, file);
    const FolderItem item(file);
    const std::shared_ptr<MyPicture> picture = Globals::LoadMyPictureSmart(&item);
    // An undecodable background is not fetched again until it is deleted.
    if (!picture || picture->Width() < 1) return false;
    return LoadBackgroundPic(picture, false, file);
  }
  LoadDoorPic(FolderItem(file), false);
  return false;
}

void TheRoom::ReloadMedia() {
  logGfx(QStringLiteral("[PICFLOOD] ReloadMedia called — PICTURES count=") + QString::number(PICTURES.size()),
         QColor(0xFF, 0, 0x88));
  QString folder;
  if (!MediaRoot().isEmpty() && FileNamePolicy::isSafeComponent(serverMedia))
    folder = MediaRoot() + u'/' + serverMedia + QStringLiteral("/Pictures");
  dropBackgroundPlayers();
  doorAnimations.clear();
  doorWebPAnimations.clear();
  doorWebPDecoders.clear();
  doorWebPCacheReaders.clear();
  doorVideoPlayers.clear();
  const bool online = fullyloggedin && !error;
  const std::vector<std::shared_ptr<PictureInfo>> pictures = PICTURES;
  for (const auto& entry : pictures) {
    if (!entry) continue;
    entry->image.reset();
    entry->f.reset();
    entry->loaded = false;
    if (!folder.isEmpty() && FileNamePolicy::isSafeMediaName(entry->name)) QFile::remove(folder + u'/' + entry->name);
    if (online)
      RequestPicture(entry->name, false, StringUtils::isHTTPurl(entry->fullname) ? entry->fullname : QString());
  }
  if (!folder.isEmpty() && FileNamePolicy::isSafeMediaName(ROOMINFObgname))
    QFile::remove(folder + u'/' + ROOMINFObgname);
  if (online)
    RequestPicture(ROOMINFObgname, true, StringUtils::isHTTPurl(ROOMINFObgfullname) ? ROOMINFObgfullname : customBGurl);
  paintrect(0, 0, RoomWidth(), RoomHeight(), true);
}
