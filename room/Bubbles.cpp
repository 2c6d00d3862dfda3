#include "room/Bubbles.h"

#include "common/Globals.h"
#include "common/Pref.h"
#include "common/RuntimeException.h"
#include "graphics/GdiPlusBitmap.h"
#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusFont.h"
#include "graphics/GdiPlusFontFamily.h"
#include "graphics/GdiPlusGraphics.h"
#include "graphics/GdiPlusGraphicsPath.h"
#include "graphics/GdiPlusPen.h"
#include "graphics/GdiPlusRectF.h"
#include "graphics/GdiPlusSolidBrush.h"
#include "graphics/GdiPlusStringFormat.h"
#include "graphics/MyPicture.h"
#include "room/GdiSurface.h"
#include "room/Main.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"

#include <algorithm>

namespace {

constexpr qint64 kCorner = 19;  // the rounded body's corner box
constexpr qint64 kLobe = 8;     // the thought cloud's lobe radius
constexpr int kOutlineAlpha = 80;

// The rounded body: a rectangle from (2, 1) whose corners are quarter arcs.
void roundedShape(GdiSurface& surface, qint64 w, qint64 h, const GdiPlusBrush* fill, const GdiPlusPen* pen) {
  const qint64 left = 2;
  const qint64 top = 1;
  const qint64 right = left + (w - 5);
  const qint64 bottom = top + (h - 5);
  GdiPlusGraphicsPath path;
  path.AddArcI(left, top, kCorner, kCorner, 180, 90);
  path.AddArcI(right - kCorner, top, kCorner, kCorner, 270, 90);
  path.AddArcI(right - kCorner, bottom - kCorner, kCorner, kCorner, 0, 90);
  path.AddArcI(left, bottom - kCorner, kCorner, kCorner, 90, 90);
  path.CloseFigure();
  surface.Graphics().FillPath(fill, &path);
  if (pen) surface.Graphics().DrawPath(pen, &path);
}

void spikyShape(GdiSurface& surface, qint64 w, qint64 h, const GdiPlusBrush* fill, const GdiPlusPen* pen) {
  const std::vector<std::int64_t> points = Bubbles::SpikyPolygon(w, h);
  surface.Graphics().FillPoolygonII(fill, &points, GdiPlus::FillMode::Alternate);
  if (pen) surface.Graphics().DrawPoolygonII(pen, &points);
}

// The cloud: a rounded core with overlapping circles along its four edges.
// Each outline is drawn first and the filled union over it, so only the
// cloud's outer edge keeps its line.
void cloudShape(GdiSurface& surface, qint64 w, qint64 h, const GdiPlusBrush* fill, const GdiPlusPen* pen) {
  const qint64 d = 2 * kLobe;
  GdiPlusGraphicsPath path(GdiPlus::FillMode::Winding);
  path.AddEllipseI(kLobe / 2, kLobe / 2, std::max<qint64>(w - kLobe, 1), std::max<qint64>(h - kLobe, 1));
  const auto along = [&](qint64 length, auto&& circleAt) {
    const qint64 steps = std::max<qint64>(1, (length - d) / kLobe);
    for (qint64 k = 0; k <= steps; ++k) circleAt(k * (length - d) / steps);
  };
  along(w, [&](qint64 at) {
    path.AddEllipseI(at, 0, d, d);
    path.AddEllipseI(at, h - d - 1, d, d);
  });
  along(h, [&](qint64 at) {
    path.AddEllipseI(0, at, d, d);
    path.AddEllipseI(w - d - 1, at, d, d);
  });
  if (pen) surface.Graphics().DrawPath(pen, &path);
  surface.Graphics().FillPath(fill, &path);
}

void smoothSurface(GdiSurface& surface) {
  surface.AntiAlias(true);
  surface.Graphics().SetPixelOffsetMode(GdiPlus::PixelOffsetMode::HighQuality);
}

}  // namespace

Bubbles::Bubbles() {
  mTimer.setSingleShot(true);
  // The end of life may drop the last reference to the balloon; the action
  // keeps it alive until it returns.
  QObject::connect(&mTimer, &QTimer::timeout, [this] {
    if (const std::shared_ptr<Bubbles> self = weak_from_this().lock()) self->Event_Action();
  });
}

Bubbles::~Bubbles() = default;

std::shared_ptr<TheRoom> Bubbles::room() const {
  std::shared_ptr<TheRoom> r = parentroom.lock();
  if (!r) throw NilObjectException(QStringLiteral("the balloon has no room"));
  return r;
}

// ---- Display ----

bool Bubbles::BUBBLEdrawOK() {
  const std::shared_ptr<TheRoom> r = room();
  for (auto it = r->bubble.rbegin(); it != r->bubble.rend(); ++it) {
    const Bubbles& other = **it;
    if (&other == this || !other.image || other.image->Opacity() != 1.0F || (other.type & kSticky)) continue;
    if (Globals::CheckRegion(x, y, width - 1, height - 3, other.x, other.y, other.width - 1, other.height - 3))
      return false;
  }
  mTimer.start();
  Create();
  BUBBLEdrawPrep();
  speak(*r);
  return true;
}

void Bubbles::speak(const TheRoom& r) const {
  const Main* main = Main::existing();
  if (!Pref::speechOn || !main || main->currentroom.get() != &r) return;
  bool allowed = true;
  switch (kind) {
    case 0: allowed = Pref::speechReadChat; break;
    case 1: allowed = Pref::speechReadWhispers; break;
    case 2: allowed = Pref::speechReadServerMsg; break;
    case 3: allowed = Pref::speechReadRoomMsg; break;
    default: break;
  }
  if (allowed && Pref::speechMaxLength > 0 && chatstr.toUcs4().size() > Pref::speechMaxLength) allowed = false;
  if (allowed && !Pref::speechReadOwn && owner && owner == r.currentUser) allowed = false;
  if (!allowed) return;
  if (const auto& say = RoomHosting::Host().SpeakText) say(chatstr, true);
}

void Bubbles::Event_Action() {
  mTimer.stop();
  const std::shared_ptr<TheRoom> r = parentroom.lock();
  if (!r) return;
  if (type & kSticky) {
    fading = true;
    r->StartBubbleAnimator();
    return;
  }
  BUBBLEdrawPrep();
  const auto it = std::find_if(r->bubble.begin(), r->bubble.end(), [this](const auto& b) { return b.get() == this; });
  if (it != r->bubble.end()) {
    owner.reset();
    r->bubble.erase(it);
    BUBBLEdrawPrep();
  }
  OfferWaiting(*r);
}

void Bubbles::OfferWaiting(TheRoom& r) {
  // Index by index: a balloon shown in this walk blocks the ones after it.
  for (std::size_t k = 0; k < r.bubble.size(); ++k) {
    const std::shared_ptr<Bubbles> waiting = r.bubble[k];
    if (!waiting->image) waiting->BUBBLEdrawOK();
  }
}

void Bubbles::BUBBLEdrawPrep() {
  if (!image) return;
  const std::shared_ptr<TheRoom> r = room();
  r->paintrect(x, y, width, height, false);
  if (image->Opacity() != 1.0F) return;
  if ((type & kThought) && !(type & (kSpiky | kSticky))) {
    r->paintrect(left ? originx - 28 : originx + 5, originy - 14, 35, 21, false);
    return;
  }
  if (tailPoly.size() < 2) return;
  qint64 minX = 999999999;
  qint64 minY = 999999999;
  qint64 maxX = 0;
  qint64 maxY = 0;
  for (std::size_t k = 0; k < tailPoly.size(); ++k) {
    qint64& low = k % 2 == 0 ? minX : minY;
    qint64& high = k % 2 == 0 ? maxX : maxY;
    low = std::min(low, tailPoly[k]);
    high = std::max(high, tailPoly[k]);
  }
  r->paintrect(minX, minY, maxX - minX + 1, maxY - minY, false);
}

// ---- Placement ----

qint64 Bubbles::Xbounds(qint64 atLeft, qint64 ofWidth) const {
  const qint64 roomWidth = room()->RoomWidth();
  return roomWidth < atLeft + ofWidth ? roomWidth - ofWidth : atLeft;
}

qint64 Bubbles::Ybounds(qint64 centre, qint64 ofHeight) const {
  const qint64 roomHeight = room()->RoomHeight();
  const qint64 top = centre - ofHeight / 2;
  if (top < 4) return 4;
  if (top > roomHeight - ofHeight - 33) return roomHeight - ofHeight - 33;
  return top;
}

// ---- Rendering ----

void Bubbles::Create() {
  if (type & kSpiky)
    BubbleSpikey();
  else if (type & kThought)
    BubbleThought();
  else
    Bubble();
}

void Bubbles::Bubble() { render(roundedShape, 8, 4); }

void Bubbles::BubbleSpikey() {
  height += 4;
  render(spikyShape, 25, 21);
}

void Bubbles::BubbleThought() {
  width += 14;
  height += 15;
  render(cloudShape, 14, 11);
}

void Bubbles::render(Shape shape, qint64 textX, qint64 textY) {
  image.reset();
  GdiSurface body(width, height);
  smoothSurface(body);
  body.Graphics().SetInterpolationMode(GdiPlus::InterpolationMode::HighQualityBicubic);

  // The soft shadow: the shape in black at half size, stretched back over
  // the body's picture 2 pixels down.
  {
    GdiSurface shadow(width, height);
    smoothSurface(shadow);
    const GdiPlusSolidBrush black(0xFF000000u);
    shape(shadow, width, height, &black, nullptr);
    shadow.Graphics().Flush(GdiPlus::FlushIntention::Sync);
    GdiSurface small(std::max<qint64>(width / 2, 1), std::max<qint64>(height / 2, 1));
    small.Graphics().SetInterpolationMode(GdiPlus::InterpolationMode::HighQualityBicubic);
    small.Graphics().DrawImage(&shadow.Bitmap(), 0.0F, 0.0F, float(small.Width()), float(small.Height()));
    small.Graphics().Flush(GdiPlus::FlushIntention::Sync);
    body.Graphics().DrawImage(&small.Bitmap(), 0.0F, 2.0F, float(width), float(height));
  }

  const GdiPlusSolidBrush fill(0xFF000000u | (bcolor & 0xFFFFFFu));
  const GdiPlusColor outlineColour(std::uint8_t(kOutlineAlpha), 0, 0, 0);
  const GdiPlusPen outline(&outlineColour, 1.0F);
  shape(body, width, height, &fill, &outline);

  // Dark text on a light body, light text on a dark one.
  const int sum = int((bcolor >> 16) & 0xFF) + int((bcolor >> 8) & 0xFF) + int(bcolor & 0xFF);
  const GdiPlusSolidBrush ink(sum > 382 ? 0xFF000000u : 0xFFFFFFFFu);
  body.TextFont = Pref::speechfontmenu;
  body.TextSize = float(Pref::speechfontsize);
  body.italic = whisper;
  body.bold = Pref::bubbleboldtext;
  body.center = Pref::bubblecentertext;
  body.wrap = true;
  body.TextAntiAlias(true);
  const GdiPlusFontFamily family(body.TextFont, nullptr);
  const GdiPlusFont font(&family, body.TextSize, body.MyFontStyle(), GdiPlus::Unit::Point);
  const std::shared_ptr<GdiPlusStringFormat> format = body.MyStringFormat();
  const GdiPlusRectF box(float(textX), float(textY), GDIwidth, GDIheight);
  body.Graphics().DrawsString(chatstr, -1, &font, &box, format.get(), &ink);
  image = body.Picture();
}

std::vector<std::int64_t> Bubbles::SpikyPolygon(qint64 w, qint64 h) {
  const qint64 n = std::max<qint64>(2, (w - 32) / 12);
  const qint64 m = std::max<qint64>(2, (h - 36) / 12);
  const qint64 sx = (w - 32) / n;
  const qint64 sy = (h - 36) / m;
  const double hx = double(sx) / 2;
  const double hy = double(sy) / 2;
  // The lean moves the tips from 10 pixels before to 10 after the middle of
  // their slots, so the spikes fan outwards.
  const auto lean = [](qint64 k, qint64 count) { return 20.0 * double(k) / double(count - 1) - 10; };
  std::vector<std::int64_t> points;
  points.reserve(std::size_t(8 * (n + m)));
  const auto add = [&points](double px, double py) {
    points.push_back(std::int64_t(px));
    points.push_back(std::int64_t(py));
  };
  for (qint64 i = 0; i < n; ++i) {
    add(16 + double(i * sx) + hx + lean(i, n), 0);
    add(double(16 + (i + 1) * sx), 16);
  }
  for (qint64 j = 0; j < m; ++j) {
    add(double(w), 16 + double(j * sy) + hy + lean(j, m));
    add(double(w - 16), double(16 + (j + 1) * sy));
  }
  for (qint64 k = 0; k < n; ++k) {
    add(double(w - 16 - k * sx) - hx + lean(n - 1 - k, n), double(h - 4));
    add(double(w - 16 - (k + 1) * sx), double(h - 20));
  }
  for (qint64 l = 0; l < m; ++l) {
    add(0, double(h - 20 - l * sy) - hy + lean(m - 1 - l, m));
    add(16, double(h - 20 - (l + 1) * sy));
  }
  return points;
}
