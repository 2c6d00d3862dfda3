// The frame's floor passes: loose props, spot names and the avatars with
// their faces, worn props and status icons. Prop pictures are shared by
// loose props and occupants, so each draw sets the picture's brightness
// (and opacity where the rules call for it) right before it draws.
#include "common/Pref.h"
#include "graphics/MyGraphics.h"
#include "graphics/MyPicture.h"
#include "graphics/MyPictureFunctions.h"
#include "props/PropInfo.h"
#include "props/PropM.h"
#include "room/DoorInfo.h"
#include "room/Main.h"
#include "room/RoomHost.h"
#include "room/RoomPasses.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"

namespace {

constexpr qint64 kFaceCell = 44;
constexpr float kFaceHighlight = 0.25F;
constexpr float kPropHighlight = 0.19F;
constexpr float kWhisperDim = 0.5F;

bool dirty(const TheRoom& room, qint64 x, qint64 y, qint64 w, qint64 h, qint64 count) {
  return count == 0 || room.CheckRects(x, y, w, h, count);
}

// A prop whose fade-in is complete shows at full opacity.
void fadeComplete(const PropInfo& prop) {
  if (prop.fadein == PropInfo::kFadedIn) prop.PROP->Opacity(1.0F);
}

// The occupant is at full strength unless the user whispers to others.
void whisperStrength(const TheRoom& room, const UserInfo& occupant, const PropInfo& prop) {
  if (!room.HasWhisperTargets() || room.IsWhisperTarget(occupant.userid) || occupant.userid == room.currentUserId) {
    fadeComplete(prop);
  } else if (prop.fadein == PropInfo::kFadedIn || prop.PROP->Opacity() > kWhisperDim) {
    prop.PROP->Opacity(kWhisperDim);
  }
}

bool highlighted(const TheRoom& room, const UserInfo& occupant) {
  return !Pref::dontHighlightAvatars && occupant.userid == room.mouseoveruserid &&
         occupant.userid != room.currentUserId;
}

void drawFace(TheRoom& room, MyGraphics& g, const UserInfo& u, qint64 count, RoomPasses::Look look) {
  if (room.hideSmileys || (u.headprop && !u.propmuted) || !u.Smiley || !u.Smiley->PROP) return;
  const PropInfo& face = *u.Smiley;
  const qint64 fx = u.x + face.OffX, fy = u.y + face.OffY;
  if (!dirty(room, fx, fy, kFaceCell, kFaceCell, count)) return;
  if (look == RoomPasses::Look::Frame) {
    face.PROP->Brightness(highlighted(room, u) ? kFaceHighlight : 0.0F);
    whisperStrength(room, u, face);
  }
  g.DrawPicture(false, face.PROP.get(), fx, fy, 0, 0, 0, 0, 0, 0);
}

// The animated prop shown this frame: the first animated one with a picture
// while animation is off, else the one the animation is at.
qint64 shownFrame(const UserInfo& u) {
  if (!Pref::animation && u.AnimationRunning()) return u.Currentindex;
  for (std::size_t j = 0; j < u.props.size(); ++j)
    if (u.props[j] && u.props[j]->PROP && PropM::GetFlag(u.props[j]->FLAG, PropInfo::kAnimate)) return qint64(j);
  return -1;
}

void drawWornProps(TheRoom& room, MyGraphics& g, const UserInfo& u, qint64 count, RoomPasses::Look look) {
  const qint64 frame = shownFrame(u);
  const bool lit = highlighted(room, u);
  for (std::size_t j = 0; j < u.props.size(); ++j) {
    const auto& prop = u.props[j];
    if (!prop || !prop->PROP) continue;
    const qint64 px = u.x + prop->OffX, py = u.y + prop->OffY;
    if (!dirty(room, px, py, prop->PROP->Width(), prop->PROP->Height(), count)) continue;
    if (PropM::GetFlag(prop->FLAG, PropInfo::kAnimate) && qint64(j) != frame) continue;
    if (look == RoomPasses::Look::Frame) {
      prop->PROP->Brightness(lit ? kPropHighlight : 0.0F);
      whisperStrength(room, u, *prop);
    }
    g.DrawPicture(false, prop->PROP.get(), px, py, 0, 0, 0, 0, 0, 0);
  }
}

}  // namespace

namespace RoomPasses {

bool MenuChecked(const char* item) {
  const auto& checked = RoomHosting::Host().MenuItemChecked;
  return checked && checked(QString::fromLatin1(item));
}

void LooseProps(TheRoom& room, MyGraphics& g, qint64 count) {
  const std::size_t last = room.loosepropsid.size();
  for (std::size_t i = 1; i < last && i < room.loosepropsx.size() && i < room.loosepropsy.size(); ++i) {
    const auto prop = PropM::PROPfind(room.loosepropsid[i], 0);
    // No picture without a native image or area reaches GDI+.
    if (!prop || !prop->PROP || prop->PROP->Handle() == 0 || prop->PROP->Width() <= 0 || prop->PROP->Height() <= 0)
      continue;
    const qint64 x = room.loosepropsx[i], y = room.loosepropsy[i];
    if (!dirty(room, x, y, prop->PROP->Width(), prop->PROP->Height(), count)) continue;
    prop->PROP->Brightness(0.0F);
    fadeComplete(*prop);
    g.DrawPicture(false, prop->PROP.get(), x, y, 0, 0, 0, 0, 0, 0);
  }
}

void SpotLabel(MyGraphics& g, const DoorInfo& spot, qint64 x, qint64 y, qint64 w, qint64 h) {
  // The style the label was measured in.
  g.MeasureTrailingSpaces = false;
  g.wrap = false;
  g.center = 1;
  g.TextFont = QStringLiteral("Arial");
  g.TextSize = 11.0F;
  g.bold = false;
  g.italic = false;
  g.Underline = false;
  g.Strikeout = false;
  g.FillColor(255, 255, 255, 255);
  g.FillRoundedRect(x, y, w - 1, h - 1, 10);
  g.FillColor(0xFF000000u);
  g.DrawString(spot.name, float(double(x) + double(w) / 2.0), float(double(y) + double(h) / 2.0), 0, 0);
}

void SpotNames(TheRoom& room, MyGraphics& g, qint64 count) {
  g.MeasureTrailingSpaces = false;
  for (const auto& spot : room.door) {
    if (!spot || !PropM::GetFlag(spot->flags, DoorInfo::kShowName) || spot->name.toUtf8().isEmpty() ||
        !spot->fontName.isEmpty())
      continue;
    qint64 x = 0, y = 0, w = 0, h = 0;
    spot->nameRect(x, y, w, h, 0, 0, false);
    if (dirty(room, x, y, w, h, count)) SpotLabel(g, *spot, x, y, w, h);
  }
  g.center = 0;
}

void Avatars(TheRoom& room, MyGraphics& g, qint64 count, Look look) {
  const Main* main = Main::existing();
  const bool frame = look == Look::Frame;
  const bool noteShown = frame && Pref::superslidelive && main && main->blegging;
  for (const auto& held : room.userLayered) {
    if (!held) continue;
    const UserInfo& u = *held;
    drawFace(room, g, u, count, look);
    if (!u.propmuted)
      drawWornProps(room, g, u, count, look);
    else if (frame)
      g.DrawPicture(false, MyPictureFunctions::StopIcon().get(), u.x - 15, u.y - 15, 0, 0, 0, 0, 0, 0);
    if (noteShown && held == room.currentUser)
      g.DrawPicture(false, MyPictureFunctions::NoteIcon().get(), u.x - 16, u.y - 16, 0, 0, 0, 0, 0, 0);
  }
}

}  // namespace RoomPasses
