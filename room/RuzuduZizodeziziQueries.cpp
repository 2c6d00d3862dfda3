// The script host's room and server queries.
#include "room/RuzuduZizodezizi.h"

#include "common/RuntimeException.h"
#include "common/Version.h"
#include "graphics/MyPicture.h"
#include "room/DoorInfo.h"
#include "room/TheRoom.h"

#include <algorithm>

QString RuzuduZizodezizi::CLIENTVERSION() {
  (void)room();
  const Globals::VersionNumbers v = Globals::RunningVersion();
  // The non-release number follows the revision with no separator.
  return QString::number(v.major) + u'.' + QString::number(v.minor) + u'.' + QString::number(v.bug) +
         QString::number(v.nonRelease);
}

qint64 RuzuduZizodezizi::NBRDOORS() {
  const auto room = this->room();
  return qint64(std::count_if(room->door.begin(), room->door.end(), [](const auto& s) { return s && s->isDoor(); }));
}

qint64 RuzuduZizodezizi::NBRROOMUSERS() { return qint64(room()->user.size()); }

qint64 RuzuduZizodezizi::NBRSPOTS() { return qint64(room()->door.size()); }

QString RuzuduZizodezizi::VIVIVUADDRESS() {
  const auto room = this->room();
  return room->Paddy + u':' + QString::number(room->Pport);
}

namespace {

const MyPicture& background(const TheRoom& room) {
  if (!room.CurrentBG) throw NilObjectException(QStringLiteral("The room has no background picture."));
  return *room.CurrentBG;
}

}  // namespace

qint64 RuzuduZizodezizi::ROOMHEIGHT() { return background(*room()).Height(); }

qint64 RuzuduZizodezizi::ROOMWIDTH() { return background(*room()).Width(); }

qint64 RuzuduZizodezizi::ROOMID() { return room()->ROOMINFOid; }

QString RuzuduZizodezizi::ROOMNAME() { return room()->ROOMINFOname; }

QString RuzuduZizodezizi::SERVERNAME() { return room()->servername; }
