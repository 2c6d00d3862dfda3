// One spot picture layer of the frame: per spot of the layer its fill, its
// styled text, its state picture with the state's adjustments and clip, and
// its frame. Opaque pictures at their own size are redrawn only under the
// dirty rectangles; anything that blends, scales or turns is drawn whole.
#include "common/Globals.h"
#include "graphics/GdiPlusBrush.h"
#include "graphics/GdiPlusGraphicsPath.h"
#include "graphics/GdiPlusMatrix.h"
#include "graphics/GdiPlusRectF.h"
#include "graphics/MyGraphics.h"
#include "graphics/MyPicture.h"
#include "room/DoorInfo.h"
#include "room/PictureInfo.h"
#include "room/RoomPasses.h"
#include "room/TheRoom.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 kShadow = 0x20;

// The spot's text style on the surface, as the spot's name is measured.
void applyTextStyle(MyGraphics& g, const DoorInfo& spot) {
  g.MeasureTrailingSpaces = false;
  g.TextFont = spot.fontName;
  g.TextSize = float(spot.fontSize);
  g.bold = spot.fontBold;
  g.italic = spot.fontItalic;
  g.Underline = spot.fontUnderline;
  g.Strikeout = spot.fontStrikeout;
  g.center = spot.fontCenter;
  g.wrap = true;
  g.FillColor(quint32(spot.fontColor));
}

// The first entry of the picture list with that id that holds a picture.
const PictureInfo* statePicture(const TheRoom& room, qint64 id) {
  for (const auto& entry : room.PICTURES)
    if (entry && entry->id == id && entry->image) return entry.get();
  return nullptr;
}

// Removes the outline from the surface's clip. libgdiplus cannot take an
// area out of an unbounded clip, so the clip is bounded by the room first
// (which changes nothing of what is drawn).
void excludeFromClip(MyGraphics& g, const TheRoom& room, const GdiPlusGraphicsPath* path) {
  if (!path) return;
  const GdiPlusRectF bounds(0, 0, float(room.RoomWidth()), float(room.RoomHeight()));
  g.SetClip(&bounds, GdiPlus::CombineMode::Intersect);
  g.SetClipPath(path, true);
}

// The state's adjustments on the shared picture, and smooth scaling only
// where the picture is really scaled.
void adjust(MyGraphics& g, MyPicture& picture, const DoorInfo& spot, const DoorStateInfo& state, qint64 width,
            qint64 height) {
  picture.Opacity((spot.flags & kShadow) ? 0.5F : state.opacity);
  picture.Saturation(state.saturation);
  picture.Brightness(state.brightness);
  picture.HueSaturationLightness(state.hue, 0, 0);
  picture.Blur(state.blur);
  picture.Contrast(state.contrast);
  const bool ownSize = width == picture.Width() && height == picture.Height();
  g.SetInterpolationMode(spot.picPosition == 2 || spot.picPosition == 4 || ownSize
                             ? GdiPlus::InterpolationMode::NearestNeighbor
                             : GdiPlus::InterpolationMode::HighQualityBicubic);
}

void drawText(TheRoom& room, MyGraphics& g, const DoorInfo& spot, qint64 count) {
  qint64 left = 0, top = 0, width = 0, height = 0;
  spot.nameRect(left, top, width, height, 0, 0, true);
  applyTextStyle(g, spot);
  if (count != 0 && !room.CheckRects(left, top, width, height, count)) return;
  const qint64 w0 = spot.RightEdge - spot.LeftEdge - spot.fontPad;
  const qint64 h0 = spot.BottomEdge - spot.TopEdge - spot.fontPad;
  const auto size = g.StringSize(spot.name, float(w0), float(h0));
  const auto sw = qint64(size[0]);
  const auto sh = qint64(size[1]);
  const double x = double(spot.LeftEdge) + std::round(double(w0 - sw) / 2.0 + double(spot.fontPad) / 2.0) - 1.0;
  const double y = double(spot.TopEdge) + std::round(double(h0 - sh) / 2.0 + double(spot.fontPad) / 2.0) - 1.0;
  g.DrawString(spot.name, float(x), float(y), float(sw + 2), float(sh + 2));
}

void drawStatePicture(TheRoom& room, MyGraphics& g, DoorInfo& spot, qint64 count) {
  const DoorStateInfo* state = spot.getStateInfo();
  if (!state) return;
  const PictureInfo* entry = statePicture(room, state->picId);
  if (!entry) return;
  MyPicture& picture = *entry->image;
  qint64 left = 0, top = 0, width = 0, height = 0;
  spot.picBounds(left, top, width, height, entry, state, false);
  if (state->aMatrix)
    g.SetTransform(state->aMatrix.get());
  else
    g.ResetTransform();
  adjust(g, picture, spot, *state, width, height);
  if (count == 0) {
    g.DrawPicture(false, &picture, left, top, width, height, 0, 0, 0, 0);
    return;
  }
  // A turned picture is drawn whole too: copies through its rotation would
  // land away from the dirty rectangles.
  const bool whole = (spot.flags & kShadow) || entry->hasAlpha || picture.Opacity() < 1.0F || picture.effect ||
                     spot.picPosition > 1 || state->aMatrix;
  const auto& r = room.PAINTrects;
  for (qint64 i = 1; i + 3 <= count; i += 4) {
    const auto k = std::size_t(i);
    if (!Globals::CheckRegion(r[k], r[k + 1], r[k + 2], r[k + 3], left, top, width, height)) continue;
    if (whole) {
      g.DrawPicture(false, &picture, left, top, width, height, 0, 0, 0, 0);
      return;
    }
    // Only the part of the rectangle over the picture takes its pixels.
    const qint64 x0 = std::max(r[k], left), y0 = std::max(r[k + 1], top);
    const qint64 x1 = std::min(r[k] + r[k + 2], left + width), y1 = std::min(r[k + 1] + r[k + 3], top + height);
    g.DrawPicture(false, &picture, x0, y0, x1 - x0, y1 - y0, x0 - left, y0 - top, x1 - x0, y1 - y0);
  }
}

}  // namespace

void TheRoom::PAINTdoorpics(MyGraphics& surface, qint64 layer, qint64 count) {
  for (const auto& held : door) {
    if (!held || held->drawlayer != layer) continue;
    DoorInfo& spot = *held;
    // Every spot starts in room units: an earlier spot's turned picture
    // must not turn this one's fill, text, clip or frame.
    surface.ResetTransform();
    qint64 bx = 0, by = 0, bw = 0, bh = 0;
    if (spot.brush) {
      spot.polygonBounds(bx, by, bw, bh);
      if (count == 0 || CheckRects(bx, by, bw, bh, count)) surface.FillPath(spot.brush.get(), spot.gPath.get());
    }
    if (!spot.fontName.isEmpty()) drawText(*this, surface, spot, count);
    if (spot.Clip >= 1)
      surface.SetClipPath(spot.gPath.get(), false);
    else if (spot.Clip < 0)
      excludeFromClip(surface, *this, spot.gPath.get());
    else
      setDoorClipping();
    drawStatePicture(*this, surface, spot, count);
    if ((spot.flags & DoorInfo::kDrawFrame) && spot.borderColor != 0) {
      spot.polygonBounds(bx, by, bw, bh);
      if (count == 0 || CheckRects(bx, by, bw, bh, count)) {
        surface.ResetClip();
        surface.LineColor(spot.borderColor);
        surface.LineWidth(float(spot.borderSize));
        surface.DrawPath(spot.gPath.get());
      }
    }
    surface.ResetClip();
  }
  g->ResetTransform();
  g->SetInterpolationMode(GdiPlus::InterpolationMode::NearestNeighbor);
}

void TheRoom::setDoorClipping() {
  for (const auto& spot : door) {
    if (!spot || !spot->gPath) continue;
    if (spot->Clip > 1)
      excludeFromClip(*g, *this, spot->gPath.get());
    else if (spot->Clip < -1)
      g->SetClipPath(spot->gPath.get(), false);
  }
}

bool TheRoom::DoorInFrontOfEmbed(const DoorInfo& spot, qint64 spotIndex, qint64 embedIndex) const {
  if (embedIndex < 0 || embedIndex >= qint64(door.size()) || !door[std::size_t(embedIndex)])
    return embedIndex < spotIndex;
  const DoorInfo& embed = *door[std::size_t(embedIndex)];
  const bool override = embed.embedLayerOverride >= 0;
  qint64 layer = override ? embed.embedLayerOverride : embed.drawlayer;
  // An embed on layer 0 by its own layer has nothing of layer 0 over it.
  const bool tie = override || embed.drawlayer > 0;
  layer = std::clamp<qint64>(layer, 0, 3);
  const qint64 own = spot.drawlayer;
  if (layer != own) return layer < own;
  return tie && embedIndex < spotIndex;
}

void TheRoom::DrawDoorLayerInto(MyGraphics& surface, qint64 lowestLayer, qint64 highestLayer, qint64 embedIndex,
                                bool inFront) {
  for (std::size_t i = 0; i < door.size(); ++i) {
    if (!door[i]) continue;
    DoorInfo& spot = *door[i];
    if (DoorInFrontOfEmbed(spot, qint64(i), embedIndex) != inFront) continue;
    if (spot.drawlayer < lowestLayer || spot.drawlayer > highestLayer) continue;
    if (spot.webViewerActive && spot.webViewHandle >= 0) continue;  // the page shows itself
    surface.ResetTransform();
    const DoorStateInfo* state = spot.getStateInfo();
    const PictureInfo* entry = state ? statePicture(*this, state->picId) : nullptr;
    if (entry) {
      qint64 left = 0, top = 0, width = 0, height = 0;
      spot.picBounds(left, top, width, height, entry, state, false);
      if (state->aMatrix) surface.SetTransform(state->aMatrix.get());
      adjust(surface, *entry->image, spot, *state, width, height);
      surface.DrawPicture(false, entry->image.get(), left, top, width, height, 0, 0, 0, 0);
    }
    if ((spot.flags & DoorInfo::kDrawFrame) && spot.borderColor != 0) {
      surface.LineColor(spot.borderColor);
      surface.LineWidth(float(spot.borderSize));
      surface.DrawPath(spot.gPath.get());
    }
    if ((spot.flags & DoorInfo::kShowName) && !spot.name.toUtf8().isEmpty() && spot.fontName.isEmpty()) {
      surface.ResetTransform();
      qint64 x = 0, y = 0, w = 0, h = 0;
      spot.nameRect(x, y, w, h, 0, 0, false);
      RoomPasses::SpotLabel(surface, spot, x, y, w, h);
      surface.center = 0;
    }
  }
  surface.ResetTransform();
}
