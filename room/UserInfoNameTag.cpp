// The occupant's name tag: rendered once into a picture whenever the name,
// the colour or the name-tag settings change, and placed centred below the
// face inside the room's background.
#include "common/Globals.h"
#include "common/Pref.h"
#include "common/RuntimeException.h"
#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusFontFamily.h"
#include "graphics/GdiPlusGraphics.h"
#include "graphics/GdiPlusGraphicsPath.h"
#include "graphics/GdiPlusLinearGradientBrush.h"
#include "graphics/GdiPlusPen.h"
#include "graphics/GdiPlusPoint.h"
#include "graphics/GdiPlusPointF.h"
#include "graphics/GdiPlusSolidBrush.h"
#include "graphics/GdiPlusStringFormat.h"
#include "graphics/MyPicture.h"
#include "room/GdiSurface.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kShadowAlpha = 50;
constexpr int kGradientFromSize = 15;  // font sizes from here on get a gradient
constexpr double kGradientValueStep = 0.3;

// The font settings of a name tag on a surface.
void setTagFont(GdiSurface& surface) {
  surface.TextFont = Pref::nametagfontmenu;
  surface.TextSize = float(Pref::nametagfontsize);
  surface.bold = Pref::nametagboldbevel;
}

std::uint32_t argb(int alpha, const QColor& colour) {
  return (std::uint32_t(alpha) << 24) | (colour.rgb() & 0xFFFFFFu);
}

// The colour with its value moved by `step`, kept within 0 to 1.
QColor shiftedValue(const QColor& colour, double step) {
  const QColor hsv = colour.toHsv();
  const double value = std::clamp(hsv.valueF() + step, 0.0, 1.0);
  return QColor::fromHsvF(hsv.hsvHueF(), hsv.hsvSaturationF(), value);
}

// The room's size, from its background picture.
std::pair<qint64, qint64> roomSize(const std::weak_ptr<TheRoom>& parent) {
  const std::shared_ptr<TheRoom> room = parent.lock();
  if (!room) throw NilObjectException(QStringLiteral("the occupant has no room"));
  return {room->RoomWidth(), room->RoomHeight()};
}

}  // namespace

void UserInfo::CreateNameTag() {
  tag.reset();
  // Measured on the shared measuring surface, whose name-tag font stays set
  // afterwards as it would on a room's surface.
  GdiSurface& measuring = GdiSurface::Measuring();
  measuring.Graphics().SetInterpolationMode(GdiPlus::InterpolationMode::HighQualityBicubic);
  setTagFont(measuring);
  measuring.Underline = false;
  measuring.Strikeout = false;
  measuring.wrap = false;
  measuring.TextAntiAlias(true);
  const auto [w, h] = measuring.StringSize(name);
  measuring.TextAntiAlias(false);

  GdiSurface surface(qint64(w + 2), qint64(h + 3));  // truncated toward zero
  GdiPlusGraphics& g = surface.Graphics();
  surface.TextAntiAlias(true);
  surface.AntiAlias(true);
  setTagFont(surface);
  g.SetPixelOffsetMode(GdiPlus::PixelOffsetMode::HighQuality);
  g.SetInterpolationMode(GdiPlus::InterpolationMode::HighQualityBicubic);

  GdiPlusGraphicsPath path(GdiPlus::FillMode::Alternate);
  const GdiPlusFontFamily family(Pref::nametagfontmenu, nullptr);
  const GdiPlusPoint origin(1, 1);
  const std::shared_ptr<GdiPlusStringFormat> format = surface.MyStringFormat();
  path.AddString(name, -1, &family, surface.MyFontStyle(), float(Pref::nametagfontsize), &origin, format.get());

  const GdiPlusColor black(0xFF000000u);
  const GdiPlusPen outline(&black, 1.0F);
  g.DrawPath(&outline, &path);

  QColor shadow(0, 0, 0);
  QColor text;
  if (Pref::nametagcustomcolor) {
    shadow = Pref::nametagbgcolor;
    text = Pref::nametagtextcolor;
  } else {
    text = Globals::bubblecolors[facecolor <= 15 ? facecolor : 0];
  }
  const auto tagWidth = qint64(w + 2);
  const auto tagHeight = qint64(h + 3);
  if (Pref::nametagbg) {
    const GdiPlusSolidBrush box(argb(255, Pref::nametagbgcolor));
    g.FillReectangleI(&box, 0, 0, tagWidth, tagHeight);
  } else {
    // A soft shadow: three ever wider strokes, 0, 0.5 and 1.5 pixels down.
    const GdiPlusColor shadowColour(argb(kShadowAlpha, shadow));
    for (int n = 2; n <= 4; ++n) {
      const GdiPlusPen pen(&shadowColour, float(n));
      g.TranslateTransform(0, float(n - 2) * 0.5F, GdiPlus::MatrixOrder::Prepend);
      g.DrawPath(&pen, &path);
    }
  }
  g.ResetTransform();
  if (Pref::nametagfontsize >= kGradientFromSize) {
    const GdiPlusPointF from(0, 0);
    const GdiPlusPointF to(0, float(tagHeight));
    const GdiPlusColor top(argb(255, shiftedValue(text, kGradientValueStep)));
    const GdiPlusColor bottom(argb(255, shiftedValue(text, -kGradientValueStep)));
    const GdiPlusLinearGradientBrush gradient(&from, &to, &top, &bottom, GdiPlus::WrapMode::Tile);
    g.FillPath(&gradient, &path);
  } else {
    const GdiPlusSolidBrush flat(argb(255, text));
    g.FillPath(&flat, &path);
  }
  tag = surface.Picture();
}

void UserInfo::updatename(const QString& newName, bool repaint) {
  if (repaint) markTag(false);
  name = newName;
  CreateNameTag();
  if (repaint) markTag(true);
}

void UserInfo::markTag(bool flush) {
  if (!tag) throw NilObjectException(QStringLiteral("the occupant has no name tag"));
  room()->paintrect(NameXbounds(x), NameYbounds(y), tag->Width(), tag->Height(), flush);
}

qint64 UserInfo::NameXbounds(qint64 atX) const {
  if (!tag) throw NilObjectException(QStringLiteral("the occupant has no name tag"));
  if (customNameTagPosition.size() == 2) atX = customNameTagPosition[0];
  const qint64 width = tag->Width();
  const qint64 roomWidth = roomSize(parentroom).first;
  const qint64 left = atX - width / 2;
  if (left < 0) return 0;
  if (roomWidth - width < left) return roomWidth - width;
  return left;
}

qint64 UserInfo::NameYbounds(qint64 atY) const {
  if (!tag) throw NilObjectException(QStringLiteral("the occupant has no name tag"));
  if (customNameTagPosition.size() == 2) atY = customNameTagPosition[1];
  const qint64 height = tag->Height();
  const qint64 roomHeight = roomSize(parentroom).second;
  const qint64 top = atY + 22 - height / 2;
  if (roomHeight - height < top) return roomHeight - height;
  if (top < 0) return 0;
  return top;
}
