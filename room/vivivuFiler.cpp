#include "room/vivivuFiler.h"

#include "common/CrashRing.h"
#include "common/FolderItem.h"
#include "common/RuntimeException.h"
#include "common/Strings.h"
#include "graphics/InterfacePictures.h"
#include "room/Main.h"
#include "room/PictureInfo.h"
#include "room/TheRoom.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// Names, folders and extensions compare ignoring case.
bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The extension of a name: its last three characters.
QString extension(const QString& name) { return name.right(3); }

std::shared_ptr<TheRoom> owning(const std::weak_ptr<TheRoom>& room) {
  std::shared_ptr<TheRoom> r = room.lock();
  if (!r) throw NilObjectException(QStringLiteral("the download has no room"));
  return r;
}

}  // namespace

vivivuFiler::vivivuFiler() = default;

vivivuFiler::~vivivuFiler() = default;

void vivivuFiler::closeup() {
  if (FileStream) FileStream->close();
  FileStream.reset();
}

void vivivuFiler::RequestFile(const QString& name, const QString& file) {
  const std::shared_ptr<TheRoom> room = owning(parentroom);
  fname = name;
  writeFile = file;
  closeup();
  if (QFileInfo::exists(writeFile)) QFile::remove(writeFile);
  auto stream = std::make_unique<QFile>(writeFile);
  if (!stream->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    room->logmsg(Strings::unabletorequestfile() + u' ' + filename + u'.');
    DownloadFileClose(true);
    return;
  }
  FileStream = std::move(stream);
  room->sendFileQuery(room->encodeServerText(name));
}

void vivivuFiler::AddToFile(const QByteArray& data) {
  if (!FileStream) return;
  // A piece past the announced size is cut there; a size of 0 or less
  // completes with the first piece, whole.
  qint64 take = data.size();
  if (size > 0) take = std::clamp<qint64>(size - currentsize, 0, take);
  if (currentsize + take > kMaxBytes) {
    Globals::DebugLog(QStringLiteral("[FILE] ") + filename + QStringLiteral(" grows past ") +
                      QString::number(kMaxBytes) + QStringLiteral(" bytes: download ended"));
    DownloadFileClose(true);
    return;
  }
  if (FileStream->write(data.constData(), take) != take || !FileStream->flush()) {
    const QString why = FileStream->errorString();
    DownloadFileClose(true);
    throw IOException(QStringLiteral("writing ") + filename + QStringLiteral(": ") + why);
  }
  currentsize = FileStream->size();
  if (const std::shared_ptr<TheRoom> room = parentroom.lock()) room->Downloadfileprogress();
  if (size <= currentsize) {
    closeup();
    Finished();
  }
}

void vivivuFiler::Finished() {
  // Read first: the end of the download clears it.
  const std::shared_ptr<TheRoom> owner = owning(parentroom);
  const QString done = writeFile.left(writeFile.size() - 4);
  std::error_code error;
  std::filesystem::rename(writeFile.toStdString(), done.toStdString(), error);
  if (error) {
    DownloadFileClose(true);
    throw IOException(QStringLiteral("renaming ") + filename + QStringLiteral(": ") +
                      QString::fromStdString(error.message()));
  }
  writeFile = done;
  deliver(owner, done);
  owner->logmsg(Strings::receivedfile() + u' ' + QFileInfo(done).fileName());
  DownloadFileClose(false);
}

void vivivuFiler::deliver(const std::shared_ptr<TheRoom>& owner, const QString& path) {
  const QFileInfo info(path);
  const QString name = info.fileName();
  if (!same(info.dir().dirName(), QStringLiteral("Pictures"))) {
    // A sound plays in the tab that asked for it.
    owner->playsound(name, false, false, true);
    return;
  }
  const Main* main = Main::existing();
  if (!main) return;
  // Only tabs connected to the same host and port: a server's announced
  // name could match another server's tabs.
  const std::vector<std::shared_ptr<TheRoom>> rooms = main->roomarray;
  const FolderItem file(path);
  for (const auto& room : rooms) {
    if (!room || !same(room->ConnectionKey(), owner->ConnectionKey())) continue;
    if (same(room->ROOMINFObgname, name)) room->LoadBackgroundPic(Globals::LoadMyPictureSmart(&file), true, path);
    const auto picture =
        std::find_if(room->PICTURES.begin(), room->PICTURES.end(), [&](const auto& p) { return same(p->name, name); });
    if (picture != room->PICTURES.end()) room->LoadDoorPic(path, true);
  }
}

void vivivuFiler::retry() {
  closeup();
  if (same(extension(fname), QStringLiteral("png"))) {
    RequestFile(fname.left(fname.size() - 3) + QStringLiteral("jpg"), writeFile);
    return;
  }
  if (!same(extension(fname), extension(filename)) && !same(extension(filename), QStringLiteral("png"))) {
    RequestFile(filename, writeFile);
    return;
  }
  if (filename.toLower() != QStringLiteral("favicon.ico")) {
    const std::shared_ptr<TheRoom> room = owning(parentroom);
    if (room->ShouldLogImageMiss(filename.toLower()))
      room->logmsg(Strings::file() + u' ' + filename + u' ' + Strings::wasnotfound());
  }
  DownloadFileClose(true);
}

void vivivuFiler::DownloadFileClose(bool deleteFile) {
  closeup();
  if (deleteFile && !writeFile.isEmpty()) QFile::remove(writeFile);
  // Nothing of this filer is touched after it leaves the list, which may
  // hold its last reference.
  const std::shared_ptr<TheRoom> room = parentroom.lock();
  parentroom.reset();
  if (room) std::erase_if(room->vivivufile, [this](const auto& f) { return f.get() == this; });
}
