// The composition overlays of web embeds: after every frame, for each
// active embed, what of the room lies in front of it is drawn into a
// room-sized premultiplied picture, scaled to display pixels and pushed to
// the web-view bridge; a transparent page also gets what lies below it.
// The pictures live in blocks of our own, handed over as they are.
#include "common/Clock.h"
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "graphics/GdiPlus.h"
#include "graphics/MyGraphics.h"
#include "graphics/MyPicture.h"
#include "media/WebView2.h"
#include "props/PropInfo.h"
#include "room/DoorInfo.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>

namespace {

const QColor kOverlayDump(0x00, 0x88, 0xCC);
qint64 lastOvlDiag = 0;

// A transparent premultiplied picture whose pixels are a block of ours, in
// the bridge's layout (B, G, R, A; rows of exactly 4 × width bytes).
struct BridgePicture {
  BridgePicture(qint64 width, qint64 height)
      : block(std::make_shared<QByteArray>(qsizetype(width * height * 4), '\0')),
        picture(std::make_shared<MyPicture>(width, height, width * 4, MyPicture::PixelFormat32bppPARGB, block, true)) {}
  [[nodiscard]] const void* pixels() const {
    picture->Graphics()->Flush(GdiPlus::FlushIntention::Sync);
    return block->constData();
  }
  std::shared_ptr<QByteArray> block;
  std::shared_ptr<MyPicture> picture;
};

// The embed's layer: its override when set, else its picture layer, 0 to 3.
qint64 embedLayerOf(const DoorInfo& spot) {
  const qint64 layer = spot.embedLayerOverride >= 0 ? spot.embedLayerOverride : spot.drawlayer;
  return std::clamp<qint64>(layer, 0, 3);
}

bool activeEmbed(const std::shared_ptr<DoorInfo>& spot) {
  return spot && spot->webViewerActive && spot->webViewHandle >= 0;
}

QString yesNo(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

bool TheRoom::RectHit(qint64 x, qint64 y, qint64 width, qint64 height, qint64 left, qint64 top, qint64 right,
                      qint64 bottom) {
  return left < x + width && x < right && top < y + height && y < bottom;
}

bool TheRoom::hasWebEmbed() const {
  return std::any_of(door.begin(), door.end(), [](const auto& spot) { return spot && spot->webViewerActive; });
}

void TheRoom::ReassertEmbedZOrder() {
  for (const auto& spot : door)
    if (activeEmbed(spot)) WebView2::WV2_RaiseView(spot->webViewHandle);
}

void TheRoom::RenderCompositionOverlay() {
  if (!WebView2::compositionMode || !CurrentBG) return;
  const auto embeds = std::count_if(door.begin(), door.end(), activeEmbed);
  if (embeds >= 2 && Clock::Ticks() - lastOvlDiag > 180) {
    lastOvlDiag = Clock::Ticks();
    for (std::size_t i = 0; i < door.size(); ++i) {
      if (!activeEmbed(door[i])) continue;
      const DoorInfo& e = *door[i];
      const qint64 layer = e.embedLayerOverride >= 0 ? e.embedLayerOverride : e.drawlayer;
      Globals::DebugLogCat(Globals::DebugCat::WEB,
                           QStringLiteral("[OVL] emb h=%1 idx=%2 L=%3 box=(%4,%5,%6,%7) transp=%8")
                               .arg(e.webViewHandle)
                               .arg(i)
                               .arg(layer)
                               .arg(e.LeftEdge)
                               .arg(e.TopEdge)
                               .arg(e.RightEdge)
                               .arg(e.BottomEdge)
                               .arg(yesNo(e.webViewTransparent)),
                           kOverlayDump);
    }
    for (const auto& u : userLayered) {
      if (!u) continue;
      const auto loaded = std::count_if(u->props.begin(), u->props.end(), [](const auto& p) { return p && p->PROP; });
      QStringList over;
      for (const auto& e : door)
        if (activeEmbed(e) && e->LeftEdge <= u->x && u->x <= e->RightEdge && e->TopEdge <= u->y &&
            u->y <= e->BottomEdge)
          over << QString::number(e->webViewHandle);
      Globals::DebugLogCat(Globals::DebugCat::WEB,
                           QStringLiteral("[OVL] usr %1 @(%2,%3) props=%4/%5 muted=%6 overEmb=[%7]")
                               .arg(u->name)
                               .arg(u->x)
                               .arg(u->y)
                               .arg(loaded)
                               .arg(u->props.size())
                               .arg(yesNo(u->propmuted), over.join(QLatin1Char(' '))),
                           kOverlayDump);
    }
  }
  for (std::size_t i = 0; i < door.size(); ++i)
    if (activeEmbed(door[i])) RenderOneCompositionEmbed(*door[i], door[i]->webViewHandle, qint64(i));
}

namespace {

// The picture at display size (zoom × DPI scale): the picture itself at
// factor 1, else a smoothly scaled copy of at least 1 × 1.
std::shared_ptr<BridgePicture> displaySize(const TheRoom& room, const std::shared_ptr<BridgePicture>& picture) {
  const double f = double(room.zoom) * room.winDpiScale();
  if (f == 1.0) return picture;
  const qint64 w = std::max<qint64>(std::llround(double(picture->picture->Width()) * f), 1);
  const qint64 h = std::max<qint64>(std::llround(double(picture->picture->Height()) * f), 1);
  auto scaled = std::make_shared<BridgePicture>(w, h);
  const auto g = scaled->picture->Graphics();
  g->SetInterpolationMode(GdiPlus::InterpolationMode::HighQualityBicubic);
  g->SetPixelOffsetMode(GdiPlus::PixelOffsetMode::Half);
  picture->picture->Graphics()->Flush(GdiPlus::FlushIntention::Sync);
  g->DrawPicture(false, picture->picture.get(), 0, 0, w, h, 0, 0, 0, 0);
  return scaled;
}

}  // namespace

void TheRoom::RenderOneCompositionEmbed(DoorInfo& spot, qint64 handle, qint64 index) {
  const qint64 layer = embedLayerOf(spot);
  const qint64 bgW = RoomWidth(), bgH = RoomHeight();
  if (bgW <= 0 || bgH <= 0) return;
  auto overlay = std::make_shared<BridgePicture>(bgW, bgH);
  DrawEmbedSide(*overlay->picture->Graphics(), layer, index, true);
  const auto shown = displaySize(*this, overlay);
  const qint32 W = qint32(shown->picture->Width()), H = qint32(shown->picture->Height());
  const qint32 result = WebView2::WV2_UpdateOverlay(qint32(handle), shown->pixels(), W, H);
  const QString signature = QStringLiteral("%1x%2/%3").arg(W).arg(H).arg(result);
  if (signature != mLastOvSig) {
    mLastOvSig = signature;
    const double scale = double(zoom) * winDpiScale();
    Globals::DebugLogCat(
        Globals::DebugCat::WEB,
        QStringLiteral("[OVL] push %1x%2 rc=%3 src=%4x%5 zoom=%6 dpi=%7 eff=%8 embW=%9 embH=%10 box=(%11,%12,%13,%14)")
            .arg(W)
            .arg(H)
            .arg(result)
            .arg(bgW)
            .arg(bgH)
            .arg(double(zoom), 0, 'f', 2)
            .arg(winDpiScale(), 0, 'f', 2)
            .arg(effRenderScale(), 0, 'f', 2)
            .arg(std::llround(double(spot.RightEdge - spot.LeftEdge) * scale))
            .arg(std::llround(double(spot.BottomEdge - spot.TopEdge) * scale))
            .arg(spot.LeftEdge)
            .arg(spot.TopEdge)
            .arg(spot.RightEdge)
            .arg(spot.BottomEdge),
        result == 0 ? QColor(0x00, 0x88, 0x00) : QColor(0xCC, 0x00, 0x00));
  }
  if (spot.webViewTransparent) PushTransparentRoomBg(&spot, handle, layer, index);
}

void TheRoom::PushTransparentRoomBg(DoorInfo* spot, qint64 handle, qint64 layer, qint64 index) {
  if (!spot || !CurrentBG || !spot->webViewTransparent) return;
  const qint64 bgW = RoomWidth(), bgH = RoomHeight();
  if (bgW < 1 || bgH < 1) return;
  std::shared_ptr<MyPicture> source = BackgroundFrame();
  if (const auto& players = RoomHosting::Host().AnimatedBackgroundFrame)
    if (auto frame = players(*this)) source = *frame;
  if (!source) return;
  auto below = std::make_shared<BridgePicture>(bgW, bgH);
  const auto g = below->picture->Graphics();
  g->DrawPicture(false, source.get(), 0, 0, 0, 0, 0, 0, 0, 0);
  DrawBelowEmbedLayers(*g, layer, index);
  const auto shown = displaySize(*this, below);
  const qint32 result = WebView2::WV2_UpdateRoomBg(qint32(handle), shown->pixels(), qint32(shown->picture->Width()),
                                                   qint32(shown->picture->Height()));
  if (result != 0 || spot->webBgPushed) return;
  spot->webBgPushed = true;
  Globals::DebugLogCat(Globals::DebugCat::WEB,
                       QStringLiteral("[ROOMBG] OK spot=%1 handle=%2 layer=%3 %4x%5")
                           .arg(spot->id)
                           .arg(handle)
                           .arg(layer)
                           .arg(bgW)
                           .arg(bgH),
                       QColor(0x00, 0xFF, 0x00));
}
