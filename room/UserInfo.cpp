#include "room/UserInfo.h"

#include "common/Clock.h"
#include "common/Pref.h"
#include "common/RuntimeException.h"
#include "graphics/MyPicture.h"
#include "props/PropInfo.h"
#include "props/PropM.h"
#include "room/Main.h"
#include "room/RuzuduZizodezizi.h"
#include "room/TheRoom.h"

#include <algorithm>

namespace {

constexpr qint64 kFace = 44;  // the face is 44 x 44 pixels around (x, y)
// A smiley prop never carries these flags: head, and the two flag values
// that make a prop something other than a plain face picture.
constexpr qint64 kNotASmiley = 2 | 1024 | 2048;
constexpr qint64 kSmileyFlags = 256;

// A prop that may serve as the face: not yet decoded, or a picture that fits
// the face without any of the flags above.
bool IsValidSmileyShape(const std::shared_ptr<PropInfo>& p) {
  if (!p) return false;
  if (!p->PROP) return true;
  if (p->PROP->Width() > kFace || p->PROP->Height() > kFace) return false;
  return !PropM::GetFlag(p->FLAG, kNotASmiley);
}

}  // namespace

UserInfo::UserInfo() {
  QObject::connect(&mTimer, &QTimer::timeout, [this] { Event_Action(); });
}

UserInfo::~UserInfo() = default;

std::shared_ptr<TheRoom> UserInfo::room() const {
  std::shared_ptr<TheRoom> r = parentroom.lock();
  if (!r) throw NilObjectException(QStringLiteral("the occupant has no room"));
  return r;
}

// ---- Worn props ----

QList<qint64> UserInfo::blockPIDs2Ary(const ByteBlock& block) {
  QList<qint64> ids;
  for (qsizetype offset = 0; offset < block.Size(); offset += 8) ids.append(block.Int32Value(offset));
  return ids;
}

QList<qint64> UserInfo::toPropIds() const {
  QList<qint64> ids;
  ids.reserve(qsizetype(props.size()));
  for (const auto& p : props) ids.append(p->ID);
  return ids;
}

bool UserInfo::CheckProps(const QList<qint64>& ids) const { return ids != toPropIds(); }

bool UserInfo::HasProp(qint64 id) const {
  return std::any_of(props.begin(), props.end(), [id](const auto& p) { return p->ID == id; });
}

void UserInfo::RemoveProp(qint64 id) {
  QList<qint64> ids = toPropIds();
  const qsizetype at = ids.indexOf(id);
  if (at < 0) return;
  ids.removeAt(at);
  // The worn list changes when the room dresses its own occupant with it.
  room()->Setprops(ids, false);
}

// ---- Face and colour ----

void UserInfo::CacheSmiley() {
  const qint64 id = PropM::givesmiley(face, facecolor);
  const auto checksum = quint32(id + 2147483648LL + 1);
  const std::shared_ptr<PropInfo> cached = PropM::PROPfind(id, checksum);
  if (IsValidSmileyShape(cached)) {
    Smiley = cached;
    return;
  }
  if (std::shared_ptr<MyPicture> picture = PropM::BuildSmileyFromSet(face, facecolor))
    Smiley = std::make_shared<PropInfo>(id, checksum, 0, 0, kSmileyFlags, std::move(picture));
  else
    Smiley = std::make_shared<PropInfo>(0, 0, -1, -1, 0, PropInfo::FailedProp());
}

namespace {

// Stores a changed face or colour number and tells the room's scripts.
void changeValue(UserInfo& occupant, quint8& field, qint64 value, bool withName, const QString& event) {
  if (value == qint64(field)) return;
  field = quint8(value & 0xFF);
  occupant.CacheSmiley();
  occupant.paintfacechange(withName);
  const std::shared_ptr<TheRoom> room = occupant.parentroom.lock();
  if (!room) throw NilObjectException(QStringLiteral("the occupant has no room"));
  if (!room->DaveveViridaz) throw NilObjectException(QStringLiteral("the room has no script host"));
  room->tempInt = occupant.userid;
  room->DaveveViridaz->triggerEvents(event);
}

}  // namespace

void UserInfo::changeFace(qint64 value) { changeValue(*this, face, value, false, QStringLiteral("FACECHANGE")); }

// The name tag takes its colour from the colour number, so it is redrawn.
void UserInfo::changeColor(qint64 value) { changeValue(*this, facecolor, value, true, QStringLiteral("COLORCHANGE")); }

// ---- Animation ----

bool UserInfo::isFrame(qint64 index) const {
  const auto& p = props[std::size_t(index)];
  return p->PROP && PropM::GetFlag(p->FLAG, PropInfo::kAnimate);
}

void UserInfo::InitAnimate() {
  const auto stop = [this] {
    mTimer.stop();
    Currentindex = -1;
  };
  if (Pref::animation || props.size() < 2) return stop();
  qint64 frames = 0;
  bounce = false;
  for (qint64 k = 0; k < qint64(props.size()); ++k) {
    if (!isFrame(k)) continue;
    ++frames;
    if (PropM::GetFlag(props[std::size_t(k)]->FLAG, PropInfo::kBounce)) bounce = true;
  }
  direction = false;
  if (frames < 2) return stop();
  if (mTimer.isActive()) return;
  mTimer.setInterval(kAnimationPeriodMs);
  mTimer.start();
  Animate();
}

void UserInfo::Event_Action() { AnimateThrottled(); }

void UserInfo::AnimateThrottled() {
  if (!mTimer.isActive()) return;
  const double now = Clock::Microseconds();
  if (mLastAnimMicros > 0 && now - mLastAnimMicros < kAnimationThrottleMicros) return;
  mLastAnimMicros = now;
  Animate();
}

void UserInfo::Animate() {
  if (!mTimer.isActive()) return;
  Prepdraw(false);
  if (GetNextIndex()) {
    if (bounce)
      direction = !direction;
    else
      Currentindex = -1;
    GetNextIndex();
  }
  Prepdraw(true);
}

bool UserInfo::GetNextIndex() {
  const qint64 last = qint64(props.size()) - 1;
  if (!direction) {
    for (qint64 j = 0; j <= last; ++j)
      if (j > Currentindex && isFrame(j)) {
        Currentindex = j;
        return false;
      }
    return true;
  }
  for (qint64 i = last; i >= 0; --i)
    if (i < Currentindex && isFrame(i)) {
      Currentindex = i;
      return false;
    }
  return true;
}

void UserInfo::Prepdraw(bool flush) {
  if (Currentindex < 0 || Currentindex >= qint64(props.size())) return;
  const auto& p = props[std::size_t(Currentindex)];
  if (!p->PROP) return;
  room()->paintrect(x + p->OffX, y + p->OffY, p->PROP->Width(), p->PROP->Height(), flush);
}

// ---- Repaint marking ----

void UserInfo::paintfacechange(bool withName) {
  room()->paintrect(x - kFace / 2, y - kFace / 2, kFace, kFace, !withName);
  if (!withName) return;
  CreateNameTag();
  markTag(true);
}

void UserInfo::PrepDrawEntity() {
  const std::shared_ptr<TheRoom> r = room();
  for (const auto& p : props)
    if (p->PROP) r->paintrect(x + p->OffX, y + p->OffY, p->PROP->Width(), p->PROP->Height(), false);
  // While a head prop covers the face, the face shows only during a
  // contextual press in the room.
  const Main* main = Main::existing();
  const bool blegging = main && main->blegging;
  if (!headprop || blegging) {
    const qint64 offX = Smiley ? Smiley->OffX : 0;
    const qint64 offY = Smiley ? Smiley->OffY : 0;
    r->paintrect(x + offX, y + offY, kFace, kFace, false);
  }
  if (Pref::showNames) markTag(false);
}
