// Making a file the room's background: a video (by its first bytes), an
// animated WebP (frame 0 at once, the rest decoded in deferred steps), an
// animated GIF or a still picture; then the settle steps: the buffer for
// the new size, ROOMREADY, a zoom and scroll waiting for the background, the
// window fit and, for a downloaded file, the repaint.
#include "common/CrashRing.h"
#include "common/FolderItem.h"
#include "graphics/MyPicture.h"
#include "media/WebPAnimationReader.h"
#include "media/WebPCodec.h"
#include "platform/reelmint/libmf.h"
#include "room/GifAnimation.h"
#include "room/RoomHost.h"
#include "room/RoomScriptEvents.h"
#include "room/RuzuduZizodezizi.h"
#include "room/TheRoom.h"
#include "room/WebPAnimation.h"
#include "room/WebPAsyncBgDecoder.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>

namespace {

void logWeb(const QString& text, const QColor& colour) { Globals::DebugLogCat(Globals::DebugCat::WEB, text, colour); }

// The background never holds the caller's picture itself: a PARGB copy.
std::shared_ptr<MyPicture> copyOf(MyPicture& picture) {
  return picture.MakeCopy(1.0F, MyPicture::PixelFormat32bppPARGB);
}

std::shared_ptr<MyPicture> pictureOf(const QImage& frame) {
  auto picture = std::make_shared<MyPicture>(frame, MyPicture::PixelFormat32bppARGB);
  return copyOf(*picture);
}

}  // namespace

bool TheRoom::IsVideoFile(const QString& file) {
  if (file.isEmpty()) return false;
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = in.read(12);
  if (head.size() < 12) return false;
  if (head.startsWith(QByteArrayLiteral("\x1A\x45\xDF\xA3"))) return true;
  return head.mid(4, 4) == QByteArrayLiteral("ftyp");
}

bool TheRoom::AttachVideoBG(const QString& file) {
  const QString name = QFileInfo(file).fileName();
  if (!libmf::IsAvailable()) {
    logWeb(QStringLiteral("[VideoBG] file is video but Reelmint unavailable: ") + name, QColor(0xFF, 0x8C, 0));
    return false;
  }
  // The bridge in this build extracts frames but has no player that pulls
  // them while the room shows: the video does not play, and the background
  // picture and its players stay as they are.
  logWeb(QStringLiteral("[VideoBG] no video player in this build for: ") + name, QColor(0xFF, 0x8C, 0));
  return false;
}

void TheRoom::dropBackgroundPlayers() {
  if (backgroundAnimation) backgroundAnimation->parentroom.reset();
  backgroundAnimation.reset();
  if (backgroundWebPAnimation) backgroundWebPAnimation->parentroom.reset();
  backgroundWebPAnimation.reset();
}

std::shared_ptr<MyPicture> TheRoom::BackgroundFrame() const {
  if (backgroundAnimation && backgroundAnimation->currentPic) return backgroundAnimation->currentPic;
  return CurrentBG;
}

bool TheRoom::LoadBackgroundPic(const std::shared_ptr<MyPicture>& picture, bool fromNetwork, const QString& file) {
  if (!file.isEmpty() && QFileInfo::exists(file) && IsVideoFile(file)) return AttachVideoBG(file);
  videoBGPlayer.reset();
  if (!picture || picture->Width() <= 0 || picture->Height() <= 0) return false;
  const qint64 oldWidth = CurrentBG ? CurrentBG->Width() : 0;
  const qint64 oldHeight = CurrentBG ? CurrentBG->Height() : 0;
  const FolderItem item(file);
  const std::shared_ptr<TheRoom> self = shared_from_this();
  if (!file.isEmpty() && WebPCodec::IsAnimatedFile(&item)) {
    WebPAnimationReader reader;
    QImage frame0;
    qint64 delay = 0;
    if (reader.Open(file) && reader.Next(frame0, delay)) {
      backgroundAnimation.reset();
      CurrentBG = pictureOf(frame0);
      backgroundWebPAnimation =
          std::make_shared<WebPAnimation>(self, std::vector<QImage>{frame0}, std::vector<qint64>{delay}, CurrentBG);
      backgroundWebPDecoder = std::make_shared<WebPAsyncBgDecoder>(backgroundWebPAnimation, file, 1);
      logWeb(QStringLiteral("[webp] animated BG: sync frame 0 done (%1x%2), async decode started for rest")
                 .arg(reader.CanvasWidth())
                 .arg(reader.CanvasHeight()),
             QColor(0, 0x88, 0));
    } else {
      // Nothing of the animation decodes: the caller's picture shows still.
      backgroundAnimation.reset();
      backgroundWebPAnimation.reset();
      CurrentBG = copyOf(*picture);
    }
  } else if (picture->isAnimated()) {
    backgroundWebPAnimation.reset();
    backgroundAnimation = std::make_shared<GifAnimation>(self, picture);
    CurrentBG = copyOf(*backgroundAnimation->currentPic);
  } else {
    backgroundAnimation.reset();
    backgroundWebPAnimation.reset();
    CurrentBG = copyOf(*picture);
  }
  // Settle.
  mBgLoadedFor = ROOMINFObgfullname;
  GraphicsToggle = zoom != 1.0F;
  resetBufferGraphics();
  if (scriptEvents) {
    scriptEvents->RoomReady(*this);
  } else if (DaveveViridaz) {
    DaveveViridaz->triggerHotspotEvents(QStringLiteral("ROOMREADY"));
    DaveveViridaz->triggerCyborgEvent(QStringLiteral("ROOMREADY"));
  }
  const RoomHost& host = RoomHosting::Host();
  bool zoomed = false;
  if (hasPendingZoom) {
    hasPendingZoom = false;
    zoomed = true;
    if (isCurrentRoom()) {
      if (host.ZoomToFit) host.ZoomToFit(pendingZoom, false);
    } else {
      zoom = pendingZoom;
      GraphicsToggle = pendingZoom != 1.0F;
      resetBufferGraphics();
      zoomWebEmbeds();
    }
  }
  if (CurrentBG->Width() != oldWidth || CurrentBG->Height() != oldHeight || zoomed) {
    if (isCurrentRoom()) {
      if (host.ApplyRoomFit) host.ApplyRoomFit();
    } else {
      needsRoomFit = true;
    }
  }
  if (hasPendingScroll) {
    hasPendingScroll = false;
    if (isCurrentRoom()) {
      if (host.SetRoomScroll) host.SetRoomScroll(pendingScrollX, pendingScrollY);
    } else {
      savedScrollX = pendingScrollX;
      savedScrollY = pendingScrollY;
    }
  }
  if (!fromNetwork) return false;
  PAINTrects.assign(1, 0);
  PAINTROOM();
  return true;
}
