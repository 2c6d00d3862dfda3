#include "graphics/PicturePlus.h"

#include "common/RuntimeException.h"
#include "graphics/FrameworkGraphics.h"
#include "graphics/GraphicsPlus.h"
#include "graphics/MyGraphics.h"
#include "graphics/MyPicture.h"

namespace {

[[noreturn]] void holdsNothing() { throw NilObjectException(QStringLiteral("PicturePlus: no picture held")); }

}  // namespace

std::int64_t PicturePlus::Width() const {
  if (gdi) return gdi->width();
  if (!gdiplus) holdsNothing();
  return gdiplus->Width();
}

std::int64_t PicturePlus::Height() const {
  if (gdi) return gdi->height();
  if (!gdiplus) holdsNothing();
  return gdiplus->Height();
}

std::shared_ptr<GraphicsPlus> PicturePlus::Graphics() const {
  if (gdi) return GraphicsPlus::From(std::make_shared<FrameworkGraphics>(gdi));
  if (!gdiplus) holdsNothing();
  return GraphicsPlus::From(gdiplus->Graphics());
}

void PicturePlus::Toggle(bool toGdiPlus) {
  if (toGdiPlus) {
    if (!gdiplus) {
      if (!gdi) holdsNothing();
      gdiplus = std::make_shared<MyPicture>(*gdi, MyPicture::PixelFormat32bppARGB);
    }
    gdi.reset();
    return;
  }
  // Straight from the pixels, with no PNG round trip; framework pictures
  // that are drawn on are premultiplied.
  if (gdiplus)
    gdi = std::make_shared<QImage>(gdiplus->RBPicture(false).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}
