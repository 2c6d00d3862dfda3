// The room's mouse gestures: the press that chooses what a gesture is, the
// drag that carries it on locally and the release that sends its result.
#include "room/TheRoom.h"

#include "common/Clock.h"
#include "common/Globals.h"
#include "common/Pref.h"
#include "common/RuntimeException.h"
#include "common/StringUtils.h"
#include "common/Strings.h"
#include "graphics/GdiPlusGraphicsPath.h"
#include "graphics/GdiPlusPoint.h"
#include "graphics/PicturePlus.h"
#include "platform/keyboard/Keyboard.h"
#include "room/ChatEnvironment.h"
#include "room/DoorInfo.h"
#include "room/DrawInfo.h"
#include "room/Main.h"
#include "room/RoomHost.h"
#include "room/RoomInput.h"
#include "room/RoomPasses.h"
#include "room/RuzuduZizodezizi.h"
#include "room/UserInfo.h"

#include <QImage>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr quint32 kBlue = 0x0000FF;
// A room description above this many bytes leaves no room for paint.
constexpr qsizetype kPaintableRoomBytes = 15000;
constexpr double kPaintStepMicros = 50;
constexpr double kThrottleMicros = 100000;

Main& mainWindow() {
  Main* main = Main::existing();
  if (!main) throw NilObjectException(QStringLiteral("there is no main window"));
  return *main;
}

// The pen's shift: half the pen for the line tool, none for filled shapes.
qint64 penOffset() { return Pref::painttool ? 0 : qint64(std::floor(double(Pref::paintsize) / 2.0)); }

// Sends the stroke of the main window's points through the active room.
void DrawNthLine(bool filled, bool back, const QColor& colour, qint64 size, const std::vector<qint64>& points) {
  const std::shared_ptr<TheRoom> room = mainWindow().currentroom;
  if (!room) throw NilObjectException(QStringLiteral("there is no active room"));
  room->sendDraw(filled, back, colour.rgb() & 0xFFFFFF, size, QList<qint64>(points.begin(), points.end()),
                 Pref::penAlpha, Pref::fillAlpha, Pref::fillpaintcolor.rgb() & 0xFFFFFF);
}

}  // namespace

bool TheRoom::bgmousedown(qint64 x, qint64 y) {
  Main& main = mainWindow();
  if (main.blegging) return true;
  const qint64 rx = RoomInput::ToRoom(x, zoom);
  const qint64 ry = RoomInput::ToRoom(y, zoom);
  if (main.ChatEnvironment1 && main.ChatEnvironment1->bg) main.ChatEnvironment1->bg->setFocus();
  if (error) {
    if (const auto& connect = RoomHosting::Host().ShowConnect) connect(ROOMINFOid);
    return false;
  }
  if (RoomInput::Checked("OptionsDraw")) return paintPress(x, y, rx, ry);
  // A hit test that takes the press has done its own action.
  if (MouseDownSelf(rx, ry) || MouseDownProp(rx, ry) || MouseDownUser(rx, ry) || MouseDownLooseProp(rx, ry))
    return false;
  bool handled = false;
  if (RoomInput::Checked("OperatorRoomInfo")) {
    RoomInput::Beep();
  } else if (RoomInput::Checked("OperatorDragImages") && MouseDownPictureDrag(rx, ry)) {
    handled = true;
  } else {
    handled = MouseDownDoor(rx, ry);
  }
  // A menu of the spot press ran the event loop: the room may have gone.
  if (mDestroyed) return false;
  const RoomInput::MouseEvent event = RoomInput::Current();
  if (event.contextual && !RoomInput::MainAuthoring() && !RoomInput::Checked("OperatorDragImages") &&
      (!mouseoverDoor || (mouseoverDoor->flags & DoorInfo::kDontMoveHere) == 0)) {
    main.blegging = true;
    if (currentUser) currentUser->paintfacechange(false);
    return true;
  }
  return event.alt || handled;
}

bool TheRoom::paintPress(qint64 x, qint64 y, qint64 rx, qint64 ry) {
  if ((currentUserStatus & 1) == 0) {
    if ((serverflags & 0x0004) == 0) {
      RoomInput::Beep();
      logmsg(Strings::paintingisdisabled(), kBlue);
      return false;
    }
    if ((ROOMINFOflags & 0x0004) != 0) {
      RoomInput::Beep();
      logmsg(Strings::paintingisnotallowed(), kBlue);
      return false;
    }
  }
  // The server keeps the paint in the room description: a room that could
  // not be described (too big to save at all) has no room for it either.
  const QByteArray description = roomdataSEND(true, true);
  if (description.isEmpty() || description.size() > kPaintableRoomBytes) {
    RoomInput::Beep();
    logmsg(Strings::thisroomfullpaintedin(), kBlue);
    return false;
  }
  if (Keyboard::AsyncControlKey()) {
    // The colour pick samples the zoomed picture the canvas shows, or at
    // 100 % the room picture itself at the room point.
    const QImage* picture = bufferDbl ? bufferDbl.get() : nullptr;
    double px = double(x), py = double(y);
    const double s = effRenderScale();
    if (!picture && buffer && buffer->AsFramework()) {
      picture = buffer->AsFramework().get();
      px = double(rx);
      py = double(ry);
    }
    if (picture && !picture->isNull()) {
      const qint64 cx = std::clamp<qint64>(std::llround(px * s), 0, picture->width() - 1);
      const qint64 cy = std::clamp<qint64>(std::llround(py * s), 0, picture->height() - 1);
      QColor colour = picture->pixelColor(int(cx), int(cy));
      colour.setAlpha(255);
      Pref::paintcolor = colour;
    }
    if (const auto& refresh = RoomHosting::Host().RefreshPaintWindow) refresh();
    return false;
  }
  Main& main = mainWindow();
  if (!RoomInput::Current().contextual) {
    const qint64 half = penOffset();
    main.paintpoints.push_back(rx - half);
    main.paintpoints.push_back(ry - half);
    return true;
  }
  copyStroke(rx, ry);
  return false;
}

void TheRoom::copyStroke(qint64 x, qint64 y) {
  const auto source = std::find_if(draw.begin(), draw.end(), [&](const auto& s) { return s && s->isWithin(x, y); });
  if (source == draw.end()) return;
  const DrawInfo& stroke = **source;
  Main& main = mainWindow();
  main.paintpoints.clear();
  const bool alt = Keyboard::AsyncOptionKey();
  qint64 o = 0;
  if (alt) o = (stroke.type & DrawInfo::kShape) ? Pref::paintsize / 2 : stroke.pensize / 2 - Pref::paintsize / 2;
  if (stroke.gPath) {
    const std::int64_t count = stroke.gPath->GetPointCount();
    GdiPlusGraphicsPath::Array<GdiPlusPoint> points;
    (void)stroke.gPath->GetPathPointsI(&points, count);
    for (const auto& p : points) {
      main.paintpoints.push_back(p->X() + o);
      main.paintpoints.push_back(p->Y() + o);
    }
  }
  DrawNthLine(!alt, Pref::penback, Pref::paintcolor, Pref::paintsize, main.paintpoints);
  main.paintpoints.clear();
}

void TheRoom::bgmousedrag(qint64 x, qint64 y) {
  Main& main = mainWindow();
  const qint64 rx = RoomInput::ToRoom(x, zoom);
  const qint64 ry = RoomInput::ToRoom(y, zoom);
  const double now = Clock::Microseconds();
  if (RoomInput::Checked("OptionsDraw")) {
    if (now <= main.dragdrawtime + kPaintStepMicros) return;
    auto& points = main.paintpoints;
    if (points.empty()) return;
    const qint64 p = penOffset();
    const qint64 cx = rx - p, cy = ry - p;
    const bool repeat = points.size() >= 4 && points[points.size() - 2] == cx && points.back() == cy;
    if (!repeat) {
      points.push_back(cx);
      points.push_back(cy);
      if (main.ChatEnvironment1 && main.ChatEnvironment1->bg) main.ChatEnvironment1->bg->update();
    }
    main.dragdrawtime = now;
    return;
  }
  if (RoomInput::Checked("OperatorDragImages")) {
    DragSpotPicture(rx, ry);
    return;
  }
  if (RoomInput::MainAuthoring()) {
    DragSpotShape(rx, ry);
    return;
  }
  if (currentSpot && (rx != Globals::lastSpotDragX || ry != Globals::lastSpotDragY) &&
      now > Globals::lastSpotDragTime + kThrottleMicros) {
    Globals::lastSpotDragX = rx;
    Globals::lastSpotDragY = ry;
    Globals::lastSpotDragTime = now;
    (void)DaveveViridaz->triggerHotspotEvent(currentSpot, QStringLiteral("MOUSEDRAG"));
  }
  if (main.blegging && now > Globals::lastDragSetposTime + kThrottleMicros) {
    Globals::lastDragSetposTime = now;
    setpos(rx, ry, Pref::superslidelive, false, false);
  }
}

void TheRoom::bgmouseup(qint64 x, qint64 y) {
  Main& main = mainWindow();
  if (RoomInput::Checked("OptionsDraw")) {
    auto& points = main.paintpoints;
    if (points.empty()) return;
    const qint64 offset = penOffset();
    const qint64 ex = x - offset, ey = y - offset;
    if (points.size() < 4 || points[points.size() - 2] != ex || points.back() != ey) {
      points.push_back(ex);
      points.push_back(ey);
    }
    DrawNthLine(Pref::painttool, Pref::penback, Pref::paintcolor, Pref::paintsize, points);
    points.clear();
    return;
  }
  if (RoomInput::MainAuthoring() && RoomInput::Checked("OptionsOperator")) {
    const std::shared_ptr<DoorInfo> spot = selectedDoor();
    if (!spot) return;
    if (x == MouseDownDoorXY[3] && y == MouseDownDoorXY[4]) return;
    if (MouseDownDoorXY[2] == 0 && !Keyboard::AsyncOptionKey())
      sendDoorLoc(ROOMINFOid, spot->id, spot->x, spot->y);
    else
      sendRoomSave();
    return;
  }
  if (RoomInput::Checked("OperatorDragImages") && RoomInput::Checked("OptionsOperator")) {
    const auto& host = RoomHosting::Host();
    const QByteArray record = host.PictureDragRecord ? host.PictureDragRecord() : QByteArray();
    if (host.SetPictureDragRecord) host.SetPictureDragRecord(QByteArray());
    // Only a record this gesture's press wrote names a picture to place; one
    // left from a press whose release never came places nothing.
    const bool pressed = std::exchange(mPictureDragPressed, false);
    if (!pressed || record.size() != 10) return;
    const auto field = [&](int at) { return qint64(StringUtils::Ascii2Short(record.mid(at, 2), false)); };
    const qint64 index = field(0);
    if (index < 0 || index >= qint64(door.size())) return;
    const DoorInfo& spot = *door[std::size_t(index)];
    const qint64 h = x + field(4) - spot.x;
    const qint64 v = y + field(6) - spot.y;
    sendSetPicLoc(ROOMINFOid, field(8), v, h);
    if (main.TextField2) main.TextField2->setText(QStringLiteral("%1 %2 PICLOC").arg(h).arg(v));
    return;
  }
  if (currentSpot) {
    (void)DaveveViridaz->triggerHotspotEvent(currentSpot, QStringLiteral("MOUSEUP"));
    currentSpot.reset();
  }
  if (main.blegging) {
    setpos(x, y, true, false, true);
    main.blegging = false;
    if (currentUser) currentUser->paintfacechange(false);
  }
}

void TheRoom::sendRoomSave() { Write(roomdataSEND(false, true)); }

std::shared_ptr<DoorInfo> TheRoom::selectedDoor() const {
  const auto& selection = RoomHosting::Host().SelectedSpotIndex;
  const qint64 index = selection ? selection() : -1;
  if (index < 0 || index >= qint64(door.size())) return nullptr;
  return door[std::size_t(index)];
}
