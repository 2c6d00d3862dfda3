#include "room/PictureInfo.h"

#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/FileNamePolicy.h"
#include "common/RuntimeException.h"
#include "common/StringUtils.h"
#include "room/DoorInfo.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A name from a server or a script that would not stay a single file name
// in the media folder is refused and recorded.
bool acceptName(const QString& name, const QString& fullname) {
  if (FileNamePolicy::isSafeComponent(name)) return true;
  Globals::AppendCrashLog(QStringLiteral("SEC"), QStringLiteral("room picture refused, its name leaves the media "
                                                                "folder: ") +
                                                     fullname.left(200));
  return false;
}

// True when the path, symbolic links resolved, lies inside one of the
// folders.
bool insideFolders(const QString& path, const QStringList& folders) {
  const QString resolved = QFileInfo(path).canonicalFilePath();
  if (resolved.isEmpty()) return false;
  return std::any_of(folders.begin(), folders.end(), [&resolved](const QString& folder) {
    const QString base = QFileInfo(folder).canonicalFilePath();
    return !base.isEmpty() && resolved.startsWith(base + QLatin1Char('/'));
  });
}

}  // namespace

std::vector<std::shared_ptr<PictureInfo>>& PictureInfo::PictureCopy() {
  static std::vector<std::shared_ptr<PictureInfo>> copied;
  return copied;
}

std::shared_ptr<PictureInfo> PictureInfo::clone() const {
  auto c = std::make_shared<PictureInfo>();
  c->id = id;
  c->fullname = fullname;
  c->hasAlpha = hasAlpha;
  c->name = name;
  c->transparency = transparency;
  return c;
}

bool PictureInfo::IDExists(const TheRoom& room) const {
  return std::any_of(room.PICTURES.begin(), room.PICTURES.end(), [this](const auto& p) { return p && p->id == id; });
}

std::shared_ptr<PictureInfo> PictureInfo::NameExists(const TheRoom& room) const {
  const auto it = std::find_if(room.PICTURES.begin(), room.PICTURES.end(),
                               [this](const auto& p) { return p && sameText(p->name, name); });
  return it == room.PICTURES.end() ? nullptr : *it;
}

void PictureInfo::SetUniqueID(const TheRoom& room, DoorInfo* spot) {
  const qint64 old = id;
  while (IDExists(room)) ++id;
  if (!spot || id == old) return;
  for (DoorStateInfo& s : spot->stateInfos)
    if (s.picId == old) s.picId = id;
}

void PictureInfo::RetrievePicture(DoorInfo& spot, qint64 index) {
  if (!f && !loaded) {
    auto room = spot.parentroom.lock();
    if (!room) throw NilObjectException(QStringLiteral("the spot has no room"));
    specialrequest(*room);
    if (index == spot.state) spot.PictureDrawprep(this, true);
    return;
  }
  if (index != spot.state) return;
  if (image) {
    spot.PictureDrawprep(this, true);
  } else if (!loaded && f) {
    auto room = spot.parentroom.lock();
    if (!room) throw NilObjectException(QStringLiteral("the spot has no room"));
    room->LoadDoorPic(*f, true);
  }
}

void PictureInfo::loadLocalFile(TheRoom& room) {
  name = StringUtils::urlfilename(fullname);
  if (!acceptName(name, fullname)) return;
  // Only pictures of this server's media may be opened by path: the room
  // description comes from the server.
  const auto& folders = RoomHosting::Host().MediaFolders;
  if (!insideFolders(fullname, folders ? folders(room) : room.MediaFolders())) return;
  const FolderItem file(QFileInfo(fullname).canonicalFilePath());
  if (file.Exists()) room.LoadDoorPic(file, false);
}

void PictureInfo::requestAddress(TheRoom& room) {
  name = StringUtils::urlfilename(fullname);
  const qsizetype q = fullname.indexOf(u'?');
  if (q > 0) {
    QString suffix;
    const auto match = StringUtils::RegExExtract(fullname, QStringLiteral("[?&]file=([^&#]+)"));
    if (match && match->size() > 1)
      suffix = QString::fromUtf8(QByteArray::fromPercentEncoding(match->at(1).toUtf8()));
    else
      suffix = QString::fromLatin1(
          QCryptographicHash::hash(fullname.mid(q + 1).toUtf8(), QCryptographicHash::Md5).toHex().left(8));
    if (!suffix.isEmpty()) name += QLatin1Char('_') + suffix;
  }
  // Decoding "file=" can bring back separators or "..": the whole name is
  // checked, not only the address's last segment.
  if (!acceptName(name, fullname)) return;
  room.RequestPicture(name, false, fullname);
}

void PictureInfo::specialrequest(TheRoom& room) {
  if (fullname.startsWith(u'/') || fullname.contains(QLatin1String(":\\"))) {
    loadLocalFile(room);
  } else if (!sameText(name, fullname)) {
    if (acceptName(name, fullname)) room.RequestPicture(name, false, fullname);
  } else if (fullname.contains(u'/')) {
    requestAddress(room);
  } else if (acceptName(name, fullname)) {
    room.RequestPicture(name, false, QString());
  }
}

std::shared_ptr<PictureInfo> PictureInfo::findOrAdd(TheRoom& room, QString PictureInfo::*field, const QString& key,
                                                    const QString& fullName) {
  const auto it = std::find_if(room.PICTURES.begin(), room.PICTURES.end(),
                               [&](const auto& p) { return p && sameText((*p).*field, key); });
  if (it != room.PICTURES.end()) return *it;
  if (key.isEmpty()) return nullptr;
  auto entry = std::make_shared<PictureInfo>();
  entry->name = key;
  entry->fullname = fullName;
  entry->SetUniqueID(room, nullptr);
  room.PICTURES.push_back(entry);
  return entry;
}

std::shared_ptr<PictureInfo> PictureInfo::GetPicInfo(TheRoom& room, const QString& name) {
  return findOrAdd(room, &PictureInfo::fullname, name, name);
}

std::shared_ptr<PictureInfo> PictureInfo::GetPicInfo(TheRoom& room, const QString& fullName, const QString& name) {
  return findOrAdd(room, &PictureInfo::name, name, fullName);
}

void PictureInfo::addState(DoorInfo& spot, const std::shared_ptr<PictureInfo>& entry, qint64 index, bool temporary) {
  spot.storeCopy();
  const qint64 picId = entry ? entry->id : 0;
  if (index < 0) {
    spot.AddStatePic(picId, 0, 0, temporary);
    index = qint64(spot.stateInfos.size()) - 1;
  } else {
    spot.InsertStatePic(picId, 0, 0, index, temporary);
  }
  if (entry) entry->RetrievePicture(spot, index);
}

void PictureInfo::AddPicture(DoorInfo& spot, const QString& name, bool temporary) {
  auto room = spot.parentroom.lock();
  if (!room) throw NilObjectException(QStringLiteral("the spot has no room"));
  addState(spot, GetPicInfo(*room, name), -1, temporary);
}

void PictureInfo::AddPicture(DoorInfo& spot, const QString& fullName, const QString& name, bool temporary) {
  auto room = spot.parentroom.lock();
  if (!room) throw NilObjectException(QStringLiteral("the spot has no room"));
  addState(spot, GetPicInfo(*room, fullName, name), -1, temporary);
}

void PictureInfo::InsertPicture(TheRoom& room, DoorInfo& spot, const QString& name, qint64 index, bool temporary) {
  addState(spot, GetPicInfo(room, name), index, temporary);
}

void PictureInfo::RemovePicture(DoorInfo& spot, qint64 index, bool repaint) {
  auto room = spot.parentroom.lock();
  if (!room) throw NilObjectException(QStringLiteral("the spot has no room"));
  const qint64 shown = spot.state;
  const std::shared_ptr<PictureInfo> pic = room->RETURNdoorpicINDEX(spot, index);
  if (index <= shown && repaint) spot.PictureDrawprep(pic, false);
  spot.storeCopy();
  const DoorStateInfo* removed = spot.getStateInfo(index);
  if (!removed) return;
  const qint64 picId = removed->picId;
  spot.RemoveStatePic(index);
  if (index <= shown)
    if (auto now = room->RETURNdoorpicINDEX(spot, index)) now->RetrievePicture(spot, index);
  if (std::any_of(room->door.begin(), room->door.end(),
                  [picId](const auto& other) { return other && other->PicIDexists(picId); }))
    return;
  if (pic) {
    const auto it = std::find(room->PICTURES.begin(), room->PICTURES.end(), pic);
    if (it != room->PICTURES.end()) room->PICTURES.erase(it);
    // Every kind of player of the picture stops, not only the GIF ones.
    room->PruneRoomMedia();
  }
  if (repaint) room->PAINTnow();
}

void PictureInfo::CopyPictures(const TheRoom& room, const DoorInfo& spot) {
  auto& copied = PictureCopy();
  copied.clear();
  for (const DoorStateInfo& s : spot.stateInfos) {
    const auto it =
        std::find_if(room.PICTURES.begin(), room.PICTURES.end(), [&s](const auto& p) { return p && p->id == s.picId; });
    if (it != room.PICTURES.end()) copied.push_back((*it)->clone());
  }
}

void PictureInfo::PastePictures(TheRoom& room, DoorInfo& spot) {
  auto& copied = PictureCopy();
  std::vector<std::shared_ptr<PictureInfo>> fresh;
  fresh.reserve(copied.size());
  for (const auto& c : copied) fresh.push_back(c->clone());
  for (const auto& c : copied) {
    if (c->NameExists(room)) continue;
    c->SetUniqueID(room, &spot);
    room.PICTURES.push_back(c);
  }
  for (const auto& c : copied) {
    const auto target = c->NameExists(room);
    if (!target) continue;
    for (DoorStateInfo& s : spot.stateInfos)
      if (s.picId == c->id) s.picId = target->id;
  }
  copied = std::move(fresh);
}
