// Presses on spots: the ordinary click that walks there and selects the
// spot, and the authoring gestures that select spots, grab their handles,
// drag them and their pictures, with the spot menus and commands.
#include "room/TheRoom.h"

#include "common/StringUtils.h"
#include "common/Strings.h"
#include "graphics/MyPicture.h"
#include "room/DoorInfo.h"
#include "room/Main.h"
#include "room/PictureInfo.h"
#include "room/RoomHost.h"
#include "room/RoomInput.h"

#include <QLineEdit>

#include <algorithm>

namespace {

constexpr quint32 kBlue = 0x0000FF;

bool authoringPress() { return RoomInput::MainAuthoring() && RoomInput::Checked("OptionsOperator"); }

bool doubleClicked() {
  const auto& test = RoomHosting::Host().DoubleClicked;
  return test && test();
}

// Strictly within 4 pixels of the handle on both axes.
bool nearHandle(qint64 x, qint64 y, qint64 hx, qint64 hy) {
  return hx - 4 < x && x < hx + 4 && hy - 4 < y && y < hy + 4;
}

qint64 selection() {
  const auto& selected = RoomHosting::Host().SelectedSpotIndex;
  return selected ? selected() : -1;
}

}  // namespace

bool TheRoom::MouseDownDoor(qint64 x, qint64 y) {
  const bool authoring = authoringPress();
  const bool contextual = RoomInput::Current().contextual;
  // The selected spot's handles come first, wherever they lie.
  if (authoring) {
    if (const std::shared_ptr<DoorInfo> d = selectedDoor()) {
      for (std::size_t j = 1; j + 1 < d->Points.size(); j += 2) {
        if (nearHandle(x, y, d->x + d->Points[j], d->y + d->Points[j + 1])) {
          MouseDownDoorXY[2] = qint64(j);
          return true;
        }
      }
      if (nearHandle(x, y, d->x, d->y)) {
        if (doubleClicked()) {
          d->ReCenterDoor();
          sendRoomSave();
          RoomInput::UpdateEnvironment();
          return false;
        }
        MouseDownDoorXY[0] = x;
        MouseDownDoorXY[1] = y;
        MouseDownDoorXY[2] = -2;
        return true;
      }
    }
  }
  const std::shared_ptr<DoorInfo> spot = MouseOverDoorLayer(x, y);
  if (spot && authoring) {
    if ((ROOMINFOflags & 0x0001) != 0 && !ROOMINFOpassword.isEmpty()) {
      RoomInput::Beep();
      logmsg(Strings::theroomislocked(), kBlue);
      return true;
    }
    const qint64 i = qint64(std::find(door.begin(), door.end(), spot) - door.begin());
    RoomInput::SetSelection(i);
    MouseDownDoorXY = {spot->x - x, spot->y - y, 0, x, y};
    PAINTrects.assign(1, 0);
    PAINTROOM();
    if (contextual) {
      ContextualMenuDoorAuthor(spot);
      return false;
    }
    if (doubleClicked() && i == doubleclickdoor) opendoorinfo(i, false);
    doubleclickdoor = i;
    return true;
  }
  if (spot) {
    currentSpot = spot;
    if ((spot->flags & DoorInfo::kDontMoveHere) == 0) setpos(x, y, true, false, false);
    (void)selectspot(spot);
    return true;
  }
  if (!authoring) {
    setpos(x, y, true, false, false);
    return false;
  }
  if (!contextual) {
    RoomInput::SetSelection(-1);
    doubleclickdoor = -1;
    PAINTrects.assign(1, 0);
    PAINTROOM();
    return false;
  }
  floorMenu();
  return false;
}

void TheRoom::floorMenu() {
  const RoomInput::Menu menu{
      {Strings::newdoor()}, {QStringLiteral("-")}, {Strings::pastedoor(), false, DoorInfo::DoorCopy() != nullptr}};
  const RoomInput::MenuEntry* picked = RoomInput::PopUp(menu);
  if (!picked || mDestroyed) return;
  if (picked->text == Strings::newdoor())
    AuthorNewSpot();
  else if (picked->text == Strings::pastedoor())
    pasteDoor();
}

void TheRoom::pasteDoor() {
  const std::shared_ptr<DoorInfo> held = DoorInfo::DoorCopy();
  if (!held) return;
  // The clipboard keeps its own copy, so it never shares a spot with a room.
  std::shared_ptr<DoorInfo> kept = held->clone(false);
  kept->parentroom.reset();
  DoorInfo::setDoorCopy(kept);
  held->parentroom = weak_from_this();
  PictureInfo::PastePictures(*this, *held);
  held->SetUniqueID();
  door.push_back(held);
  RoomInput::SetSelection(qint64(door.size()) - 1);
  RoomInput::UpdateEnvironment();
  sendRoomSave();
}

void TheRoom::DragSpotShape(qint64 rx, qint64 ry) {
  const std::shared_ptr<DoorInfo> s = selectedDoor();
  if (!s) return;
  // Without a background there are no bounds to keep the spot in.
  if (!CurrentBG) return;
  const qint64 w = CurrentBG->Width(), h = CurrentBG->Height();
  const qint64 mode = MouseDownDoorXY[2];
  auto& p = s->Points;
  if (mode == 0) {
    qint64 nx = rx + MouseDownDoorXY[0], ny = ry + MouseDownDoorXY[1];
    for (std::size_t k = 1; k + 1 < p.size(); k += 2) {
      const qint64 px = p[k], py = p[k + 1];
      if (ny + py > h) ny = h - py;
      if (ny + py < 0) ny = -py;
      if (nx + px > w) nx = w - px;
      if (nx + px < 0) nx = -px;
    }
    s->x = nx;
    s->y = ny;
  } else if (mode == -2) {
    const qint64 ox = s->x, oy = s->y;
    s->x = rx;
    s->y = ry;
    for (std::size_t k = 1; k + 1 < p.size(); k += 2) {
      p[k] = ox + p[k] - rx;
      p[k + 1] = oy + p[k + 1] - ry;
    }
  } else if (mode >= 1 && std::size_t(mode) + 1 < p.size()) {
    p[std::size_t(mode)] = std::clamp<qint64>(rx, 0, w) - s->x;
    p[std::size_t(mode) + 1] = std::clamp<qint64>(ry, 0, h) - s->y;
  }
  s->doorPrep();
  PAINTROOM();
}

bool TheRoom::MouseDownPictureDrag(qint64 x, qint64 y) {
  for (qint64 i = qint64(door.size()) - 1; i >= 0; --i) {
    DoorInfo& s = *door[std::size_t(i)];
    const DoorStateInfo* info = s.getStateInfo();
    if (!info) continue;
    for (const auto& entry : PICTURES) {
      if (!entry || entry->id != info->picId || !entry->image) continue;
      const qint64 w = entry->image->Width(), h = entry->image->Height();
      const qint64 left = s.x + info->picX - w / 2, top = s.y + info->picY - h / 2;
      if (x < left || x > left + w || y < top || y > top + h) continue;
      const auto short2 = [](qint64 v) { return StringUtils::Short2Ascii(qint16(v), false); };
      const QByteArray record =
          short2(i) + short2(s.state) + short2(s.x + info->picX - x) + short2(s.y + info->picY - y) + short2(s.id);
      if (const auto& set = RoomHosting::Host().SetPictureDragRecord) set(record);
      mPictureDragPressed = true;
      return true;
    }
  }
  return false;
}

void TheRoom::DragSpotPicture(qint64 rx, qint64 ry) {
  if (!CurrentBG) return;
  if (rx <= 0 || rx >= CurrentBG->Width() || ry <= 0 || ry >= CurrentBG->Height()) return;
  // A record from a press that hit no picture moves nothing.
  if (!mPictureDragPressed) return;
  const auto& get = RoomHosting::Host().PictureDragRecord;
  const QByteArray record = get ? get() : QByteArray();
  if (record.size() != 10) return;
  const auto field = [&](int at) { return qint64(StringUtils::Ascii2Short(record.mid(at, 2), false)); };
  const qint64 index = field(0);
  if (index < 0 || index >= qint64(door.size())) return;
  const std::shared_ptr<DoorInfo> s = door[std::size_t(index)];
  const qint64 nx = rx + field(4) - s->x;
  const qint64 ny = ry + field(6) - s->y;
  setpicloc(ROOMINFOid, s->id, s->state, ny, nx);
  Main* main = Main::existing();
  if (main && main->TextField2) {
    main->TextField2->setText(QStringLiteral("%1 %2 PICLOC").arg(nx).arg(ny));
    main->TextField2->update();
  }
}

// ---- The operator's spot commands ----

void TheRoom::AuthorDoorLayerMoveBottom() {
  const qint64 s = selection();
  if (s >= 0 && s < qint64(door.size())) moveSpotLayer(s, 0);
}

void TheRoom::AuthorDoorLayerMoveBackwards() {
  const qint64 s = selection();
  if (s >= 1 && s < qint64(door.size())) moveSpotLayer(s, s - 1);
}

void TheRoom::AuthorDoorLayerMoveForwards() {
  const qint64 s = selection();
  if (s >= 0 && s < qint64(door.size()) - 1) moveSpotLayer(s, s + 1);
}

void TheRoom::AuthorDoorLayerMoveTop() {
  const qint64 s = selection();
  if (s >= 0 && s < qint64(door.size())) moveSpotLayer(s, qint64(door.size()) - 1);
}

void TheRoom::moveSpotLayer(qint64 from, qint64 to) {
  const std::shared_ptr<DoorInfo> spot = door[std::size_t(from)];
  door.erase(door.begin() + from);
  door.insert(door.begin() + to, spot);
  RoomInput::SetSelection(to);
  sendRoomSave();
  spot->prepDraw(false);
  PAINTnow();
}

void TheRoom::AuthorDoorRotateRight() { rotateSelected(10.0); }

void TheRoom::AuthorDoorRotateLeft() { rotateSelected(-10.0); }

void TheRoom::rotateSelected(double degrees) {
  const qint64 s = selection();
  if (s < 0 || s >= qint64(door.size())) return;
  // Turned about the edges as last prepared; neither prepared nor painted.
  door[std::size_t(s)]->Rotate(degrees);
  sendRoomSave();
}

void TheRoom::AuthorNewSpot() {
  if (const auto& check = RoomHosting::Host().CheckAuthoring) check();
  sendNewSpot();
  newdooradded = true;
}

void TheRoom::ContextualMenuDoorAuthor(const std::shared_ptr<DoorInfo>& spot) {
  const QString sep = QStringLiteral("-");
  RoomInput::Menu menu{{Strings::doorinfo()},
                       {Strings::editscript()},
                       {sep},
                       {Strings::newdoor()},
                       {Strings::clonedoor()},
                       {sep},
                       {Strings::copydoor()},
                       {Strings::pastedoor()},
                       {Strings::deletedoor()},
                       {sep}};
  menu[7].enabled = DoorInfo::DoorCopy() != nullptr;
  RoomInput::MenuEntry layers{Strings::doorlayers()};
  layers.children = {
      {Strings::movetobottom()}, {Strings::movebackward()}, {Strings::moveforward()}, {Strings::movetotop()}};
  menu.push_back(std::move(layers));
  RoomInput::MenuEntry rotate{Strings::rotatedoor()};
  rotate.children = {{Strings::rotateright(), false, true, QStringLiteral("Ctrl+Shift+>")},
                     {Strings::rotateleft(), false, true, QStringLiteral("Ctrl+Shift+<")}};
  menu.push_back(std::move(rotate));
  const RoomInput::MenuEntry* picked = RoomInput::PopUp(menu);
  if (!picked || mDestroyed) return;
  // The first key whose text reads as the chosen entry's decides.
  const QString& t = picked->text;
  if (t == Strings::doorinfo())
    opendoorinfo(selection(), false);
  else if (t == Strings::editscript())
    opendoorinfo(selection(), true);
  else if (t == Strings::rotateright())
    AuthorDoorRotateRight();
  else if (t == Strings::rotateleft())
    AuthorDoorRotateLeft();
  else if (t == Strings::newdoor())
    AuthorNewSpot();
  else if (t == Strings::movetobottom())
    AuthorDoorLayerMoveBottom();
  else if (t == Strings::movebackward())
    AuthorDoorLayerMoveBackwards();
  else if (t == Strings::moveforward())
    AuthorDoorLayerMoveForwards();
  else if (t == Strings::movetotop())
    AuthorDoorLayerMoveTop();
  else if (t == Strings::copydoor()) {
    PictureInfo::CopyPictures(*this, *spot);
    std::shared_ptr<DoorInfo> copy = spot->clone(false);
    copy->parentroom.reset();
    DoorInfo::setDoorCopy(std::move(copy));
  } else if (t == Strings::pastedoor()) {
    pasteDoor();
  } else if (t == Strings::clonedoor()) {
    door.push_back(spot->clone(true));
    RoomInput::SetSelection(qint64(door.size()) - 1);
    RoomInput::UpdateEnvironment();
    sendRoomSave();
  } else if (t == Strings::deletedoor()) {
    (void)spot->Delete();
  }
}
