// Worn props: dressing occupants, asking the Vivivu server and the prop web
// service for props that are missing, offering the user's own new props to
// the web service, and exporting the own avatar as a picture.
#include "room/TheRoom.h"

#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/Strings.h"
#include "graphics/MyPicture.h"
#include "net/PWSrequestTimer.h"
#include "net/PropRequestTimer.h"
#include "net/propSocPost.h"
#include "props/PropInfo.h"
#include "props/PropM.h"
#include "room/Main.h"
#include "room/RoomHost.h"
#include "room/RuzuduZizodezizi.h"
#include "room/UserInfo.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

constexpr qint64 kFaceSize = 44;
// The web service is asked at most this often per prop and connection.
constexpr qint64 kMaxWebServiceRequests = 10;
constexpr qint64 kWebServiceStepMs = 50;
constexpr int kAvatarSize = 220;

// The cached prop with a picture, or none.
std::shared_ptr<PropInfo> drawnProp(qint64 id) {
  std::shared_ptr<PropInfo> p = PropM::PROPfind(id, 0);
  return p && p->PROP ? p : nullptr;
}

bool isHeadProp(const PropInfo& p) { return PropM::GetFlag(p.FLAG, PropM::kFlagHead); }

}  // namespace

void TheRoom::dressprops(const std::shared_ptr<UserInfo>& occupant, bool repaint, const QList<qint64>& props,
                         bool repaintFace, bool flush) {
  if (!occupant) return;
  if (occupant->toPropIds() != props) {
    occupant->headprop = false;
    bool face = repaintFace;
    const bool showProps = repaint && !occupant->propmuted;
    // Queues each drawn prop's rectangle; a head prop also repaints the face.
    const auto markProps = [&] {
      for (const auto& worn : occupant->props) {
        const auto p = drawnProp(worn->ID);
        if (!p) continue;
        face = face || isHeadProp(*p);
        paintrect(occupant->x + p->OffX, occupant->y + p->OffY, p->PROP->Width(), p->PROP->Height(), false);
      }
    };
    if (showProps) markProps();
    const bool own = occupant == currentUser;
    occupant->props.clear();
    if (own) OwnPropIDs.clear();
    QList<qint64> candidates;
    RequestProp(props, false);
    for (const qint64 id : props) {
      const auto p = PropM::PROPfind(id, 0);
      if (p && (PropM::GetFlag(p->FLAG, PropM::kFlagPictureData) || PropM::GetFlag(p->FLAG, PropM::kFlagWebP)))
        candidates.append(id);
      // A prop not in the cache is worn without its picture until it arrives.
      occupant->props.push_back(p ? p : std::make_shared<PropInfo>(id));
      if (own) OwnPropIDs.push_back(id);
    }
    PropM::CacheRemovePropThrottled();
    if (own) SuggestPropUploads(candidates);
    for (const auto& worn : occupant->props)
      if (const auto p = drawnProp(worn->ID)) occupant->headprop = occupant->headprop || isHeadProp(*p);
    occupant->InitAnimate();
    if (showProps) markProps();
    if (face) paintrect(occupant->x - kFaceSize / 2, occupant->y - kFaceSize / 2, kFaceSize, kFaceSize, false);
  }
  if (flush) StartPaintFlushTimer();
}

void TheRoom::Setprops(const QList<qint64>& props, bool byUser) {
  if (byUser && lockUserProps) return;
  sendPropDress(props);
  dressprops(currentUser, true, props, false, true);
}

bool TheRoom::propIsBeingWorn(qint64 propId) const {
  return std::any_of(user.begin(), user.end(), [&](const auto& occupant) { return occupant->HasProp(propId); });
}

bool TheRoom::propWornInAnyRoom(qint64 propId) {
  const Main* main = Main::existing();
  if (!main) return false;
  return std::any_of(main->roomarray.begin(), main->roomarray.end(),
                     [propId](const auto& room) { return room && room->propIsBeingWorn(propId); });
}

void TheRoom::RequestProp(const QList<qint64>& props, bool trimCache) {
  for (const qint64 id : props) {
    if (PropM::PROPfind(id, 0)) continue;
    const std::int64_t index = PropM::FindBagProp(std::int32_t(id), 0);
    // A bag record that cannot be read is asked of the servers like a prop
    // that is not in the bag.
    if (index >= 0 && !PropM::RetrieveBagProp(index, trimCache)->isPlaceholder) continue;
    if (std::find(Rpropids.begin(), Rpropids.end(), id) != Rpropids.end()) continue;
    Rpropids.insert(Rpropids.begin(), id);
    requestPWSprop(id, kWebServiceStepMs);
  }
  if (!Rpropids.empty()) PropRequester->Begin();
}

bool TheRoom::PropRequesterTick() {
  if (Rpropids.empty()) return false;
  const qint64 oldest = Rpropids.back();
  Rpropids.pop_back();
  sendPropRequest(oldest);
  return true;
}

void TheRoom::requestPWSprop(qint64 propId, qint64 stepMs) {
  if (!PWSrt)
    PWSrt = new PWSrequestTimer(
        [this](const QList<qint64>& ids) {
          if (const auto& query = RoomHosting::Host().QueryPropWebService) query(*this, ids);
        },
        this);
  qint64& requests = alreadyDL[propId];
  if (requests >= kMaxWebServiceRequests) return;
  ++requests;
  PWSrt->addtorequest(propId, stepMs * requests);
}

// ---- Upload offers ----

namespace {

bool qualifiesForOffer(const TheRoom& room, qint64 id) {
  return !room.already.contains(id) && std::find(room.quepids.begin(), room.quepids.end(), id) == room.quepids.end();
}

// An offer to the server's own web service; when it ends its ids leave the
// room's list of props at the web service.
std::shared_ptr<propSocPost> newOffer(TheRoom& room) {
  std::weak_ptr<TheRoom> weak = room.weak_from_this();
  return std::make_shared<propSocPost>(
      room.serverhttp, [](qint64 id) { return PropM::NewPropRecord(id); },
      [weak](const QList<qint64>& ids) {
        const auto owner = weak.lock();
        if (!owner) return;
        for (const qint64 id : ids) {
          const auto at = std::find(owner->quepids.begin(), owner->quepids.end(), id);
          if (at != owner->quepids.end()) owner->quepids.erase(at);
        }
      });
}

void addToOffer(TheRoom& room, propSocPost& offer, qint64 id) {
  room.already.insert(id);
  offer.waitingPIDS.prepend(id);
  room.quepids.push_back(id);
  offer.quepid.append(id);
}

}  // namespace

void TheRoom::SuggestPropUpload(qint64 propId) {
  if (!qualifiesForOffer(*this, propId)) return;
  const std::shared_ptr<propSocPost> offer = newOffer(*this);
  addToOffer(*this, *offer, propId);
  offer->POSTNEWprops();
}

void TheRoom::SuggestPropUploads(const QList<qint64>& props) {
  std::shared_ptr<propSocPost> offer;
  for (auto id = props.crbegin(); id != props.crend(); ++id) {
    if (!qualifiesForOffer(*this, *id)) continue;
    if (!offer) offer = newOffer(*this);
    addToOffer(*this, *offer, *id);
    offer->POSTNEWprops();
  }
}

// ---- Avatar export ----

void TheRoom::exportavatar() {
  if (!currentUser) return;
  QImage avatar(kAvatarSize, kAvatarSize, QImage::Format_ARGB32_Premultiplied);
  avatar.fill(Qt::transparent);
  {
    QPainter painter(&avatar);
    for (const qint64 id : currentUser->toPropIds())
      if (const auto p = drawnProp(id))
        painter.drawImage(QPoint(int(p->OffX) + kAvatarSize / 2, int(p->OffY) + kAvatarSize / 2),
                          p->PROP->RBPicture(false));
  }
  QRect used;
  for (int row = 0; row < avatar.height(); ++row) {
    const auto* line = reinterpret_cast<const QRgb*>(avatar.constScanLine(row));
    for (int column = 0; column < avatar.width(); ++column)
      if (qAlpha(line[column]) != 0) used |= QRect(column, row, 1, 1);
  }
  const QImage cropped = used.isEmpty() ? avatar : avatar.copy(used);
  const auto& ask = RoomHosting::Host().AskSavePng;
  if (!ask) return;
  ask(Strings::untitled() + QStringLiteral(".png"), [cropped](const QString& path) {
    if (path.isEmpty()) return;
    // Written beside the target first, so a failed write leaves an earlier
    // file whole.
    const QString temporary = path + QStringLiteral(".tmp");
    std::error_code ignored;
    std::filesystem::remove(temporary.toStdString(), ignored);
    std::error_code failed;
    if (cropped.save(temporary, "PNG"))
      std::filesystem::rename(temporary.toStdString(), path.toStdString(), failed);
    else
      failed = std::make_error_code(std::errc::io_error);
    if (failed) {
      std::filesystem::remove(temporary.toStdString(), ignored);
      Globals::DebugLogCat(Globals::DebugCat::USR,
                           QStringLiteral("exportavatar: not saved: ") + QString::fromStdString(failed.message()),
                           QColor(0xCC, 0x00, 0x00));
    }
  });
}
