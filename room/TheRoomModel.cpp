#include "room/TheRoom.h"

#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/RuntimeException.h"
#include "common/StringUtils.h"
#include "room/DoorInfo.h"
#include "room/DrawInfo.h"
#include "room/PictureInfo.h"
#include "room/RoomHost.h"
#include "room/RuzuduZizodezizi.h"
#include "room/UserInfo.h"

#include <QColor>

#include <algorithm>

namespace {

// Removes index `i` of each loose-prop list (the placeholder is 0).
template <typename... Lists>
void eraseAt(std::size_t i, Lists&... lists) {
  (lists.erase(lists.begin() + std::ptrdiff_t(i)), ...);
}

}  // namespace

void TheRoom::clearroom(bool all) {
  loosepropsid.assign(1, 0);
  loosepropscrc.assign(1, 0);
  loosepropsx.assign(1, 0);
  loosepropsy.assign(1, 0);
  if (all) {
    bgDownloadPercent = -1;
    mBgLoadedFor.clear();
  }
  const qint64 spots = qint64(door.size());
  const qint64 temp = std::count_if(door.begin(), door.end(), [](const auto& spot) { return spot->temp; });
  QString suffix = QStringLiteral(" (every spot kept; the save merges them)");
  if (all)
    suffix = temp == 0 ? QStringLiteral(" (room entry: every spot goes)")
                       : QStringLiteral(" (room entry: every spot goes, the ") + QString::number(temp) +
                             QStringLiteral(" script spots are DESTROYED)");
  Globals::DebugLogCat(Globals::DebugCat::IPT,
                       QStringLiteral("[CLEARROOM] all=") + (all ? QStringLiteral("True") : QStringLiteral("False")) +
                           QStringLiteral(" doors=") + QString::number(spots) + QStringLiteral(" temp=") +
                           QString::number(temp) + suffix,
                       QColor(0x00, 0xFF, 0x00));
  // On a save's re-read the spots stay whole: the reader merges them.
  if (all)
    for (const auto& spot : door) spot->parentroom.reset();
  if (all) {
    doorAnimations.clear();
    doorWebPAnimations.clear();
    doorWebPDecoders.clear();
    doorWebPCacheReaders.clear();
    doorVideoPlayers.clear();
  }
  draw.clear();
  if (all) {
    newdooradded = false;
    navInProgress = false;
    outchatNav = false;
    ReleaseBalloons();
    for (const auto& occupant : user) {
      occupant->StopAnimation();
      occupant->parentroom.reset();
    }
    if (currentUser) currentUser->parentroom.reset();
    currentUser.reset();
    user.clear();
    userLayered.clear();
  }
  door.clear();
}

std::optional<RoomDescription> TheRoom::readRoomDescription(const ByteBlock& message) const {
  try {
    return RoomDescription::Parse(message);
  } catch (const RuntimeException& e) {
    Globals::DebugLogCat(Globals::DebugCat::IPT,
                         QStringLiteral("[ROOMDATA] room description refused, the room is unchanged: ") + e.Message,
                         QColor(0xCC, 0x00, 0x00));
    return std::nullopt;
  }
}

void TheRoom::roomdata(const ByteBlock& message, bool newRoom) { roomdata(RoomDescription::Parse(message), newRoom); }

void TheRoom::roomdata(const RoomDescription& d, bool newRoom, PictureMap* oldPictures) {
  doubleclickdoor = -1;
  ROOMINFOflags = d.flags;
  ROOMINFOartist = decodeServerText(d.artist);
  ROOMINFOname = decodeServerText(d.name);
  customBGurl.clear();
  const QString background = decodeServerText(d.background).trimmed();
  ROOMINFObgfullname = background;
  ROOMINFObgname = background;
  if (background.contains(u'/')) {
    customBGurl = background;
    ROOMINFObgname = StringUtils::urlfilename(background);
  }
  // The password goes back unchanged in an operator's save, so its bytes
  // are kept as they are.
  ROOMINFOpassword = d.password;
  for (const RoomDescription::LooseProp& p : d.looseProps) LOOSEpropADD(p.y, p.x, p.id, p.checksum, true);

  const RoomHost& host = RoomHosting::Host();
  const bool noteInvisible = newRoom && (currentUserStatus & 1) && host.isAuthoring && host.isAuthoring();
  for (const RoomDescription::Spot& s : d.spots) {
    auto spot = std::make_shared<DoorInfo>();
    door.push_back(spot);
    spot->parentroom = weak_from_this();
    spot->flags = s.flags;
    spot->setLayerFromFlags();
    spot->refCon = s.refCon;
    spot->y = s.y;
    spot->x = s.x;
    spot->id = s.id;
    spot->dest = s.dest;
    spot->type = s.type;
    spot->state = s.state;
    spot->name = decodeServerText(s.name);
    spot->script = decodeServerText(s.script);
    DaveveViridaz->lastParsedSpotid = s.id;
    DaveveViridaz->isRoomScript = true;
    spot->Points.insert(spot->Points.end(), s.points.begin(), s.points.end());
    const qint64 points = qint64(s.points.size() / 2);
    if (noteInvisible && points < 3)
      logmsg(QStringLiteral("INVISIBLE DOOR.\nNumber of Points: ") + QString::number(points) +
                 QStringLiteral("\nYou can type ~selectdoorid ") + QString::number(s.id) +
                 QStringLiteral(" to open this doors info."),
             0x0000FF);
    for (const RoomDescription::State& st : s.states) spot->AddStatePic(st.picId, st.picX, st.picY, false);
  }
  newdooradded = false;
  ROOMINFOid = d.id;
  PICTURES.clear();
  for (const RoomDescription::Picture& p : d.pictures) {
    const QString name = decodeServerText(p.name);
    std::shared_ptr<PictureInfo> picture;
    if (oldPictures) {
      const auto old = oldPictures->find(p.id);
      if (old != oldPictures->end() && old->second->fullname == name && old->second->transparency == p.transparency) {
        picture = old->second;
        oldPictures->erase(old);
      }
    }
    if (!picture) {
      picture = std::make_shared<PictureInfo>();
      picture->fullname = name;
      picture->name = name;
      picture->id = p.id;
      picture->transparency = p.transparency;
    }
    PICTURES.push_back(picture);
  }
  // A stroke whose record is too short for its kind is left out alone.
  for (const RoomDescription::Paint& p : d.paint) {
    try {
      draw.push_back(std::make_shared<DrawInfo>(p.data, d.littleEndian, p.type));
    } catch (const OutOfBoundsException& e) {
      Globals::DebugLogCat(Globals::DebugCat::IPT, QStringLiteral("[ROOMDATA] paint stroke dropped: ") + e.Message,
                           QColor(0xCC, 0x00, 0x00));
    }
  }
}

void TheRoom::LOOSEpropADD(qint64 y, qint64 x, qint64 propId, quint32 checksum, bool append) {
  const std::ptrdiff_t at = append ? std::ptrdiff_t(loosepropsid.size()) : 1;
  loosepropsid.insert(loosepropsid.begin() + at, propId);
  loosepropscrc.insert(loosepropscrc.begin() + at, checksum);
  loosepropsx.insert(loosepropsx.begin() + at, x);
  loosepropsy.insert(loosepropsy.begin() + at, y);
  tempInt = propId;
  DaveveViridaz->triggerHotspotEvents(QStringLiteral("LOOSEPROPADDED"));
}

void TheRoom::LOOSEpropMOVE(qint64 y, qint64 x, qint64 index) {
  if (index < 1 || index >= qint64(loosepropsid.size())) return;
  loosepropsx[std::size_t(index)] = x;
  loosepropsy[std::size_t(index)] = y;
  DaveveViridaz->triggerHotspotEvents(QStringLiteral("LOOSEPROPMOVED"));
}

void TheRoom::LOOSEpropDELETE(qint64 index) {
  if (index == -1) {
    loosepropsid.assign(1, 0);
    loosepropscrc.assign(1, 0);
    loosepropsx.assign(1, 0);
    loosepropsy.assign(1, 0);
  } else {
    // The server counts from 0; the lists hold a placeholder first.
    const qint64 at = index + 1;
    if (at < 1 || at >= qint64(loosepropsid.size())) return;
    eraseAt(std::size_t(at), loosepropsid, loosepropscrc, loosepropsx, loosepropsy);
  }
  DaveveViridaz->triggerHotspotEvents(QStringLiteral("LOOSEPROPDELETED"));
}

void TheRoom::drawCMD(const ByteBlock& message) {
  const quint16 command = message.UInt16Value(16);
  if (command == 3) {
    draw.clear();
  } else if (command == 4) {
    if (!draw.empty()) draw.pop_back();
  } else {
    draw.push_back(std::make_shared<DrawInfo>(message.Bytes().mid(22), message.LittleEndian, command));
  }
}
