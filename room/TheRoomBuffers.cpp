// The room's off-screen pictures and render scale. Zoomed mode draws into a
// premultiplied GDI+ bitmap at room size that the frame copies, scaled, into
// bufferDbl; natural-size mode draws into a framework picture that the room
// view shows as it is. Both pictures are premultiplied QImages or GDI+
// bitmaps drawn in place: nothing is converted or copied per frame.
#include "common/RuntimeException.h"
#include "graphics/FrameworkGraphics.h"
#include "graphics/GdiPlus.h"
#include "graphics/MyGraphics.h"
#include "graphics/MyPicture.h"
#include "graphics/PicturePlus.h"
#include "room/TheRoom.h"

#include <QImage>

#include <cmath>

namespace {

constexpr qint64 kBlankWidth = 512;
constexpr qint64 kBlankHeight = 384;

// A framework picture kept opaque black until the first frame covers it.
std::shared_ptr<QImage> framePicture(qint64 width, qint64 height) {
  auto picture = std::make_shared<QImage>(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
  if (picture->isNull()) throw OutOfMemoryException(QStringLiteral("no memory for the room picture"));
  picture->fill(Qt::black);
  return picture;
}

}  // namespace

double TheRoom::effRenderScale() const {
  if (zoom != 1.0F) return 1.0;
  const double s = winDpiScale();
  return s < 1.0 ? 1.0 : s;
}

qint64 TheRoom::roomDisplayWidth() const { return CurrentBG ? qint64(double(CurrentBG->Width()) * double(zoom)) : 0; }

qint64 TheRoom::roomDisplayHeight() const { return CurrentBG ? qint64(double(CurrentBG->Height()) * double(zoom)) : 0; }

void TheRoom::resetBufferGraphics() {
  if (!CurrentBG) CurrentBG = std::make_shared<MyPicture>(kBlankWidth, kBlankHeight, MyPicture::PixelFormat32bppPARGB);
  const double W = double(CurrentBG->Width());
  const double H = double(CurrentBG->Height());
  if (GraphicsToggle) {
    const double s = effRenderScale();
    // GDI+ draws into pixels of ours, which the frame's copy reads as a
    // framework picture without converting them.
    const qint64 w = std::llround(W * s), h = std::llround(H * s);
    auto block = std::make_shared<QByteArray>(qsizetype(w * h * 4), '\0');
    auto picture = std::make_shared<MyPicture>(w, h, w * 4, MyPicture::PixelFormat32bppPARGB, block, true);
    if (picture->Handle() == 0) throw OutOfMemoryException(QStringLiteral("no memory for the room picture"));
    picture->useCachedBitmap = false;
    CurrentBG->InvalidateCache();
    buffer = PicturePlus::From(picture);
    const auto zw = qint64(double(w) * double(zoom));
    const auto zh = qint64(double(h) * double(zoom));
    if (!bufferDbl || bufferDbl->width() != zw || bufferDbl->height() != zh) bufferDbl = framePicture(zw, zh);
    auto view = std::shared_ptr<QImage>(new QImage(reinterpret_cast<uchar*>(block->data()), int(w), int(h), int(w * 4),
                                                   QImage::Format_ARGB32_Premultiplied),
                                        [block](QImage* image) { delete image; });
    g.reset();
    mBufferContext = std::make_shared<FrameworkGraphics>(view);
    g = picture->Graphics();
    if (s != 1.0) g->setScale(float(s), float(s));
  } else {
    auto picture = framePicture(qint64(W), qint64(H));
    buffer = PicturePlus::From(picture);
    bufferDbl.reset();
    // The surface draws into the picture's own memory: the context takes
    // its address once and the picture is never copied while it lives.
    g.reset();
    mBufferContext = std::make_shared<FrameworkGraphics>(picture);
    g = std::make_shared<MyGraphics>(mBufferContext.get());
  }
  g->TextAntiAlias(true);
  g->SetSmoothingMode(GdiPlus::SmoothingMode::AntiAlias);
  g->SetPixelOffsetMode(GdiPlus::PixelOffsetMode::Half);
  g->SetInterpolationMode(GdiPlus::InterpolationMode::NearestNeighbor);
  g->SetCompositingQuality(GdiPlus::CompositingQuality::HighSpeed);
}

std::shared_ptr<MyPicture> TheRoom::scaleForZoom(const std::shared_ptr<MyPicture>& picture, qint64& width,
                                                 qint64& height) const {
  if (!picture) {
    width = 0;
    height = 0;
    return nullptr;
  }
  const double f = double(zoom) * winDpiScale();
  width = picture->Width();
  height = picture->Height();
  if (f == 1.0) return picture;
  const qint64 nw = std::max<qint64>(std::llround(double(picture->Width()) * f), 1);
  const qint64 nh = std::max<qint64>(std::llround(double(picture->Height()) * f), 1);
  auto copy = picture->Resize(nw, nh, GdiPlus::InterpolationMode::HighQualityBicubic, false);
  if (!copy) return picture;
  width = nw;
  height = nh;
  return copy;
}
