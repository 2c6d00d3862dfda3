// The room outside its canvas: the tab caption and window title, the
// population label, the Discord presence, the authoring window's room page,
// leaving for another room and the passages' hover text.
#include "room/TheRoom.h"

#include "common/Pref.h"
#include "common/RuntimeException.h"
#include "common/Strings.h"
#include "room/DoorInfo.h"
#include "room/Main.h"
#include "room/PerfLog.h"
#include "room/RoomHost.h"
#include "room/RuzuduZizodezizi.h"

#include <cmath>

namespace {

constexpr qint64 kPassage = 1;

}  // namespace

void TheRoom::usercount() {
  if (!isCurrentRoom()) return;
  if (const auto& show = RoomHosting::Host().UserCountText)
    show(Strings::users() + QStringLiteral(": ") + QString::number(user.size()) + u'/' +
         QString::number(serverusercount));
  UpdateDiscordPresence();
}

void TheRoom::UpdateRoomTitles() {
  const RoomHost& host = RoomHosting::Host();
  if (Main* main = Main::existing()) {
    const auto& rooms = main->roomarray;
    const auto at = std::find_if(rooms.begin(), rooms.end(), [this](const auto& room) { return room.get() == this; });
    if (at != rooms.end() && host.SetTabCaption) host.SetTabCaption(qint64(at - rooms.begin()), servername);
  }
  if (!isCurrentRoom()) return;
  const QString zoomText = zoom == 1.0f ? QString() : QStringLiteral(" (%1%)").arg(std::llround(double(zoom) * 100.0));
  if (host.SetWindowTitle) host.SetWindowTitle(servername + QStringLiteral(" - ") + ROOMINFOname + zoomText);
}

void TheRoom::UpdateDiscordPresence() {
  if (!isCurrentRoom()) return;
  const RoomHost& host = RoomHosting::Host();
  if (!Pref::discordActivityEnabled) {
    if (host.DiscordIsConnected && host.DiscordIsConnected() && host.DiscordDisconnect) host.DiscordDisconnect();
    return;
  }
  QString details;
  QStringList parts;
  if (Pref::discordShowVivivu && !servername.isEmpty()) {
    details = Strings::discordInVivivu().replace(QStringLiteral("%1"), servername);
    if (Pref::discordShowRoomUsers)
      parts << Strings::discordSharingRoom().replace(QStringLiteral("%1"), QString::number(user.size()));
    if (Pref::discordShowServerUsers)
      parts << Strings::discordTotalVivivu().replace(QStringLiteral("%1"), QString::number(serverusercount));
  }
  if (host.DiscordSetActivity) host.DiscordSetActivity(details, parts.join(QStringLiteral(" / ")));
}

void TheRoom::DisplayRoomInfo() {
  SetEditModePaused(true);
  AuthorRoomPage page;
  page.roomid = QString::number(ROOMINFOid);
  page.entrypassVisible = serverHasEntryPasswords;
  page.roomname = ROOMINFOname;
  page.roompict = ROOMINFObgfullname;
  page.roomartist = ROOMINFOartist;
  const qint64 bits[] = {0x0002, 0x0004, 0x0040, 0x0010, 0x0020, 0x0080, 0x0100, 0x0200};
  for (std::size_t i = 0; i < page.checkBoxes.size(); ++i) page.checkBoxes[i] = (ROOMINFOflags & bits[i]) != 0;
  page.dropRanks = {Strings::rank_nobody(), Strings::rank_members(), Strings::rank_wizards(), Strings::rank_gods()};
  page.dropRow = roomPropDropRank >= 0 && roomPropDropRank <= 3 ? roomPropDropRank : 0;
  page.freezeRanks = {Strings::rank_anyone(), Strings::rank_members(), Strings::rank_wizards(), Strings::rank_gods(),
                      Strings::rank_nobody()};
  page.freezeRow = roomPropFreezeRank >= 0 && roomPropFreezeRank <= 4 ? roomPropFreezeRank : 0;
  page.dropRankEnabled = page.checkBoxes[7];
  page.ranksVisible = serverHasPropRanks;
  page.lock = (ROOMINFOflags & 0x0001) != 0 && !ROOMINFOpassword.isEmpty();
  if (const auto& show = RoomHosting::Host().ShowRoomInfo) show(*this, page);
}

void TheRoom::gotoroom(qint64 roomId, bool force) {
  if (force) {
    PerfLog::NavStart(this);
    sendRoomNav(roomId);
    return;
  }
  if (roomId == ROOMINFOid || navInProgress) return;
  // LEAVE handlers cannot keep the user in the room.
  DaveveViridaz->triggerHotspotEvents(QStringLiteral("LEAVE"));
  DaveveViridaz->triggerCyborgEvent(QStringLiteral("LEAVE"));
  if (const auto& reset = RoomHosting::Host().ResetTranslationFailures) reset();
  PerfLog::NavStart(this);
  sendRoomNav(roomId);
  navInProgress = true;
}

QString TheRoom::ReturnRoomName(const std::shared_ptr<DoorInfo>& spot) {
  if (!spot || spot->dest == 0 || spot->type != kPassage) return {};
  if (!RoomlistDATA) {
    if (!requestroomlistONCE) {
      sendRoomListRequest();
      requestroomlistONCE = true;
    }
    return Strings::clicktoenter();
  }
  const ByteBlock& list = *RoomlistDATA;
  try {
    const qint64 count = list.Int32Value(8);
    qsizetype at = 12;
    for (qint64 k = 0; k < count; ++k) {
      const qint64 id = list.Int32Value(at);
      const qint64 length = list.UInt8Value(at + 8);
      if (id == spot->dest) return Strings::clicktoenter() + u' ' + decodeServerText(list.StringValue(at + 9, length));
      at += 12 + length - (length % 4);
    }
  } catch (const OutOfBoundsException&) {
    // A record that reaches past the stored list ends the walk.
  }
  return Strings::clicktoenter();
}
