#include "room/RoomMediaDownloads.h"

#include "common/CrashRing.h"
#include "common/FolderItem.h"
#include "common/Strings.h"
#include "graphics/InterfacePictures.h"
#include "net/HTTPFileManager.h"
#include "room/Main.h"
#include "room/MediaPreload.h"
#include "room/PictureInfo.h"
#include "room/TheRoom.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>
#include <filesystem>

namespace RoomMediaDownloads {
namespace {

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The open rooms whose server media folder is `serverFolder`.
std::vector<std::shared_ptr<TheRoom>> roomsOf(const QString& serverFolder) {
  std::vector<std::shared_ptr<TheRoom>> rooms;
  const Main* main = Main::existing();
  if (!main || serverFolder.isEmpty()) return rooms;
  for (const auto& room : main->roomarray)
    if (room && !room->mDestroyed && same(room->serverMedia, serverFolder)) rooms.push_back(room);
  return rooms;
}

struct Placed {
  QString file;    // the final file
  QString name;    // its name
  QString kind;    // "Pictures" or "Sounds"
  QString server;  // the server folder
};

Placed place(const QString& tmpFile) {
  const QFileInfo info(tmpFile);
  Placed p;
  p.name = info.fileName();
  if (p.name.endsWith(QStringLiteral(".tmp"), Qt::CaseInsensitive)) p.name.chop(4);
  p.file = info.dir().filePath(p.name);
  p.kind = info.dir().dirName();
  QDir up = info.dir();
  if (up.cdUp()) p.server = up.dirName();
  return p;
}

void showPicture(TheRoom& room, const Placed& p) {
  const FolderItem file(p.file);
  if (same(room.ROOMINFObgname, p.name)) {
    room.bgDownloadPercent = -1;
    room.LoadBackgroundPic(Globals::LoadMyPictureSmart(&file), true, p.file);
  }
  const bool named = std::any_of(room.PICTURES.begin(), room.PICTURES.end(),
                                 [&](const auto& e) { return e && same(e->name, p.name); });
  // A file that gives no picture is thrown away, to be fetched again.
  if (named && room.LoadDoorPic(file, true)) QFile::remove(p.file);
}

}  // namespace

HTTPFileManager& Downloader() {
  static QPointer<HTTPFileManager> manager;
  if (!manager) {
    manager = new HTTPFileManager(QCoreApplication::instance());
    QObject::connect(manager, &HTTPFileManager::ReceivedFile, manager, &FileReceived);
    QObject::connect(manager, &HTTPFileManager::DownloadError, manager, &FileFailed);
  }
  return *manager;
}

void FileReceived(const QString& tmpFile) {
  const Placed p = place(tmpFile);
  std::error_code error;
  std::filesystem::rename(tmpFile.toStdString(), p.file.toStdString(), error);
  if (error) {
    Globals::DebugLogCat(Globals::DebugCat::GFX,
                         QStringLiteral("[FILE] renaming ") + p.name + QStringLiteral(" failed: ") +
                             QString::fromStdString(error.message()),
                         QColor(0xCC, 0, 0));
    QFile::remove(tmpFile);
    return;
  }
  bool quiet = false;
  if (const std::shared_ptr<TheRoom> preloader = MediaPreload::Take(p.file, quiet)) {
    if (!MediaPreload::ContentMatches(p.file)) {
      Globals::DebugLogCat(
          Globals::DebugCat::GFX,
          QStringLiteral("[PRELOAD] ") + p.name + QStringLiteral(" is not what its name says: deleted"),
          QColor(0xCC, 0, 0));
      QFile::remove(p.file);
      preloader->PreloadFinished(false);
      return;
    }
    Globals::DebugLogCat(Globals::DebugCat::GFX, QStringLiteral("[PRELOAD] arrived: ") + p.name, QColor(0, 0x88, 0));
    preloader->PreloadFinished(true);
  }
  const std::vector<std::shared_ptr<TheRoom>> rooms = roomsOf(p.server);
  if (same(p.kind, QStringLiteral("Sounds"))) {
    // A sound fetched for a script command, or ahead, is not played on
    // arrival.
    if (TheRoom::soundstopped || quiet) return;
    for (const auto& room : rooms) {
      if (room->error) continue;
      room->playsound(p.name, false, false, true);
      break;
    }
    return;
  }
  if (p.name.startsWith(QStringLiteral("favicon."), Qt::CaseInsensitive)) return;
  for (const auto& room : rooms) showPicture(*room, p);
}

void FileFailed(const QString& tmpFile, const QString& why) {
  const Placed p = place(tmpFile);
  Globals::DebugLogCat(Globals::DebugCat::GFX,
                       QStringLiteral("[FILE] HTTP download of ") + p.name + QStringLiteral(" failed: ") + why,
                       QColor(0xFF, 0x8C, 0));
  bool quiet = false;
  if (const std::shared_ptr<TheRoom> preloader = MediaPreload::Take(p.file, quiet)) {
    Globals::DebugLogCat(Globals::DebugCat::GFX,
                         QStringLiteral("[PRELOAD] failed: ") + p.name + QStringLiteral(" ") + why, QColor(0xCC, 0, 0));
    preloader->PreloadFinished(false);
    // Fetched ahead only: nothing shows it, so it is not asked again.
    if (quiet) return;
  }
  const std::vector<std::shared_ptr<TheRoom>> rooms = roomsOf(p.server);
  if (rooms.empty()) return;
  const std::shared_ptr<TheRoom>& room = rooms.front();
  for (const auto& r : rooms) r->bgDownloadPercent = -1;
  // The Vivivu server may still have the file.
  if (room->IsConnected() && !p.name.startsWith(QStringLiteral("favicon."), Qt::CaseInsensitive))
    room->DownloadVivivuAsset(tmpFile);
}

}  // namespace RoomMediaDownloads
