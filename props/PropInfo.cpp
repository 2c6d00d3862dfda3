#include "props/PropInfo.h"

#include "common/Pref.h"
#include "common/PropRoomsHost.h"
#include "graphics/MyGraphics.h"
#include "graphics/MyPicture.h"
#include "props/PropFader.h"

namespace {

// The record's offsets count from the cell's corner; the drawing position
// from the wearer's, which lies 21 pixels in.
constexpr int kCellToWearer = 21;

}  // namespace

PropInfo::PropInfo(qint64 id) : ID(id) {}

PropInfo::PropInfo(qint64 id, quint32 checksum, qint16 h, qint16 v, qint64 flags, std::shared_ptr<MyPicture> picture)
    : CRC(checksum),
      FLAG(flags),
      ID(id),
      OffX(qint16(h - kCellToWearer)),
      OffY(qint16(v - kCellToWearer)),
      PROP(std::move(picture)) {
  if (!PROP) {
    PROP = FailedProp();
    isPlaceholder = true;
  }
}

void PropInfo::initPropFader() {
  if (Pref::disablePropFading) {
    fadein = kFadedIn;
    updateProp();
    if (const auto& paint = PropHosting::CurrentPropRoomsHost().paintCurrentRoomNow) paint();
    // A fade still running for other props stops where it is; they go on
    // with the next fader.
    FadeTimer.reset();
    return;
  }
  if (!FadeTimer) FadeTimer = std::make_shared<PropFader>();
  FadeTimer->Start();
}

void PropInfo::updateProp() {
  mDimmedNativePic = QImage();
  mBrightenedNativePic = QImage();
  if (const auto& show = PropHosting::CurrentPropRoomsHost().showPropInRooms) {
    if (const std::shared_ptr<PropInfo> self = weak_from_this().lock()) show(self);
  }
  if (fadein >= kFadedIn && PROP) {
    PROP->InvalidateCache();
    PROP->Opacity(1.0F);
  }
}

std::shared_ptr<MyPicture> PropInfo::FailedProp() {
  constexpr int side = kPlaceholderSide;
  constexpr int frame = 4;
  auto picture = std::make_shared<MyPicture>(side, side, MyPicture::PixelFormat32bppPARGB);
  const std::shared_ptr<MyGraphics> g = picture->Graphics();
  g->FillColor(255, 255, 220, 60);
  g->FillRect(0, 0, side, side);
  g->FillColor(255, 0, 0, 0);
  g->FillRect(0, 0, side, frame);
  g->FillRect(0, side - frame, side, frame);
  g->FillRect(0, 0, frame, side);
  g->FillRect(side - frame, 0, frame, side);
  g->TextFont = QStringLiteral("Arial");
  g->bold = true;
  g->TextSize = 16;
  g->DrawString(QStringLiteral("Update"), 30, 44, 116, 22);
  g->DrawString(QStringLiteral("Quillhaven"), 16, 66, 116, 22);
  g->bold = false;
  g->TextSize = 9;
  const auto centred = [&](const QString& text, float y) {
    const double width = g->StringSize(text, side, 14)[0];
    g->DrawString(text, float((side - width) / 2), y, 0, 0);
  };
  centred(QStringLiteral("to see this"), 99);
  centred(QStringLiteral("new prop format"), 113);
  return picture;
}
