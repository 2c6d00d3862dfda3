// The frame's upper passes: name tags with their decorations, chat
// balloons with tails and thought trails, spot outlines with the authoring
// handles, the paint strokes and the download bar.
#include "common/Globals.h"
#include "common/Pref.h"
#include "graphics/GdiPlusGraphicsPath.h"
#include "graphics/MyGraphics.h"
#include "graphics/MyPicture.h"
#include "room/Bubbles.h"
#include "room/DoorInfo.h"
#include "room/DrawInfo.h"
#include "room/Main.h"
#include "room/RoomHost.h"
#include "room/RoomPasses.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"

namespace {

constexpr float kTagHighlight = 0.25F;
constexpr float kWhisperDim = 0.5F;
constexpr qint64 kMinTagWidth = 11;
constexpr qint64 kBarHeight = 30;

QColor complement(const QColor& c) { return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue()); }

// The 16 occupant colours; a colour number beyond the table takes entry 0.
const QColor& occupantColour(qint64 facecolor) {
  return Globals::bubblecolors[std::size_t(facecolor >= 0 && facecolor < 16 ? facecolor : 0)];
}

void drawHandles(MyGraphics& g, const DoorInfo& spot, const QColor& inverse) {
  g.FillColor(255, inverse);
  const auto& p = spot.Points;
  const qint64 last = qint64(p.size()) - 1;
  for (qint64 i = 1; i + 1 <= last; i += 2) {
    const qint64 hx = spot.x + p[std::size_t(i)] - 3, hy = spot.y + p[std::size_t(i + 1)] - 3;
    g.FillOval(hx, hy, 6, 6);
    g.DrawOval(hx, hy, 6, 6);
  }
  g.DrawLine(spot.x - 6, spot.y, spot.x + 6, spot.y);
  g.DrawLine(spot.x, spot.y - 6, spot.x, spot.y + 6);
  g.FillColor(130, inverse);
  g.FillOval(spot.x - 3, spot.y - 3, 6, 6);
  g.DrawOval(spot.x - 3, spot.y - 3, 6, 6);
}

}  // namespace

namespace RoomPasses {

void NameTags(TheRoom& room, MyGraphics& g, qint64 count, Look look) {
  const auto& decorate = RoomHosting::Host().PaintDecoration;
  for (const auto& held : room.userLayered) {
    if (!held || !held->tag) continue;
    UserInfo& u = *held;
    if (u.tag->Width() < kMinTagWidth) u.CreateNameTag();
    if (!u.tag) continue;
    MyPicture& tag = *u.tag;
    const qint64 left = u.NameXbounds(u.x), top = u.NameYbounds(u.y);
    if (count != 0 && !room.CheckRects(left, top, tag.Width(), tag.Height(), count)) continue;
    const bool self = u.userid == room.currentUserId;
    double alpha = 1.0;
    if (look == Look::Frame) {
      tag.Brightness(u.userid == room.mouseoveruserid && !self ? kTagHighlight : 0.0F);
      if (room.HasWhisperTargets() && !room.IsWhisperTarget(u.userid) && !self) {
        tag.Opacity(kWhisperDim);
        alpha = kWhisperDim;
      } else {
        tag.Opacity(1.0F);
      }
    }
    // The own tag shows the decoration last put on until one is worn; the
    // paint only reads it.
    qint64 decoration = u.currentDecorationID;
    if (self && decoration == 0 && room.lastDecoID > 0) decoration = room.lastDecoID;
    if (decoration > 0 && decorate) decorate(g, left, top, tag.Width(), tag.Height(), decoration, u.userid, alpha);
    g.DrawPicture(false, &tag, left, top, 0, 0, 0, 0, 0, 0);
  }
}

void Balloons(TheRoom& room, MyGraphics& g, qint64 count, Look look) {
  for (const auto& held : room.bubble) {
    if (!held || !held->image) continue;
    const Bubbles& b = *held;
    // Below an embed the colours are set only for a tail that is drawn.
    if (b.image->Opacity() == 1.0F && (look == Look::Frame || b.tailPoly.size() >= 2)) {
      g.FillColor(200, QColor::fromRgb(QRgb(b.bcolor & 0xFFFFFFu)));
      g.LineColor(100, 0, 0, 0);
      if (b.tailPoly.size() >= 2) {
        const std::vector<std::int64_t> tail(b.tailPoly.begin(), b.tailPoly.end());
        g.LineWidth(1.0F);
        g.FillPolygon(tail);
        g.DrawPolygon(tail);
      } else if (look == Look::Frame && (b.type & Bubbles::kThought) &&
                 !(b.type & (Bubbles::kSpiky | Bubbles::kSticky))) {
        const qint64 ox = b.originx, oy = b.originy;
        const qint64 circles[3][4] = {
            {b.left ? ox : ox + 6, oy - 10, 4, 4},
            {b.left ? ox - 13 : ox + 13, oy - 13, 8, 8},
            {b.left ? ox - 28 : ox + 25, oy - 8, 12, 12},
        };
        g.LineWidth(1.0F);
        for (const auto& c : circles) g.FillOval(c[0], c[1], c[2], c[3]);
        for (const auto& c : circles) g.DrawOval(c[0], c[1], c[2], c[3]);
      }
    }
    if (count == 0 || room.CheckRects(b.x, b.y, b.width, b.height, count))
      g.DrawPicture(false, b.image.get(), b.x, b.y, 0, 0, 0, 0, 0, 0);
  }
}

void SpotOutlines(TheRoom& room, MyGraphics& g) {
  if (!DoorInfo::DoorVisible(true)) return;
  g.LineWidth(1.0F);
  const QColor outline = Pref::dooroutlinecolor;
  const QColor inverse = complement(outline);
  const bool authoring = room.isAuthoring();
  const auto& selection = RoomHosting::Host().SelectedSpotIndex;
  const qint64 selected = selection ? selection() : -1;
  for (std::size_t k = 0; k < room.door.size(); ++k) {
    const auto& spot = room.door[k];
    if (!spot || (spot->type <= 0 && !authoring)) continue;
    g.FillColor(75, inverse);
    g.FillPath(spot->gPath.get());
    g.LineColor(255, outline);
    g.DrawPath(spot->gPath.get());
    if (qint64(k) == selected) drawHandles(g, *spot, inverse);
  }
}

}  // namespace RoomPasses

void TheRoom::PAINTdraws(MyGraphics& surface, bool front, qint64 count) {
  // The length is read afresh for every stroke.
  for (std::size_t i = 0; i < draw.size(); ++i) {
    const std::shared_ptr<DrawInfo> stroke = draw[i];
    if (!stroke) continue;
    const bool inFront = (quint16(stroke->type) & DrawInfo::kFront) != 0;
    if (inFront != front) continue;
    if (count != 0 && !CheckRects(stroke->left, stroke->top, stroke->width, stroke->height, count)) continue;
    surface.LineWidth(float(stroke->pensize));
    surface.LineColor(stroke->penAlpha, stroke->rgbcolor);
    surface.FillColor(stroke->fillAlpha, stroke->colorfill);
    const GdiPlusGraphicsPath* path = stroke->gPath.get();
    const qint64 type = quint16(stroke->type);
    if (type & DrawInfo::kText) {
      surface.FillPath(path);
    } else if (type & DrawInfo::kOval) {
      if (stroke->fillAlpha != 0) surface.FillPath(path);
      if (stroke->penAlpha != 0) surface.DrawPath(path);
    } else if (type & DrawInfo::kFilled) {
      if (stroke->fillAlpha != 0) surface.FillPath(path);
      if (stroke->pensize >= 1 && stroke->penAlpha != 0) surface.DrawPath(path);
    } else {
      surface.DrawPath(path);
    }
  }
}

void TheRoom::Downloadfileprogress(MyGraphics* surface) {
  if (!isCurrentRoom() || bgDownloadPercent < 0) return;
  const qint64 W = RoomWidth(), H = RoomHeight();
  if (!surface) {
    paintrect(0, H - kBarHeight, W, kBarHeight, true);
    return;
  }
  MyGraphics& g = *surface;
  g.FillColor(200, 20, 20, 30);
  g.FillRect(0, H - kBarHeight, W, kBarHeight);
  const QColor bar = currentUser ? occupantColour(currentUser->facecolor) : QColor(60, 160, 255);
  const auto filled = qint64(double(W) * double(bgDownloadPercent) / 100.0);
  if (filled >= 1) {
    g.FillColor(220, bar);
    g.FillRect(0, H - kBarHeight, filled, kBarHeight);
  }
  g.FillColor(100, 255, 255, 255);
  g.FillRect(0, H - kBarHeight, W, 1);
  const QString label = QString::number(bgDownloadPercent) + QLatin1Char('%');
  g.TextFont = QStringLiteral("Segoe UI");
  g.TextSize = 14.0F;
  g.bold = true;
  const float tx = float(W / 2 - 20), ty = float(H - 25);
  g.FillColor(180, 0, 0, 0);
  g.DrawString(label, tx + 1, ty + 1, 0, 0);
  g.FillColor(255, 255, 255, 255);
  g.DrawString(label, tx, ty, 0, 0);
  g.bold = false;
}
