#include "ui/tabbar/CustomTabGlobals.h"

#include "common/AppInfo.h"
#include "common/FolderItem.h"
#include "graphics/MyPicture.h"
#include "graphics/MyPictureFunctions.h"
#include "graphics/ProjectPictures.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>

namespace CustomTabGlobals {

std::shared_ptr<MaskedPicture> scaleToFit(const std::shared_ptr<const MaskedPicture>& pic, int width, int height,
                                          int transparent, const QColor& background) {
  if (!pic) return nullptr;
  auto result = std::make_shared<MaskedPicture>(width, height);
  const int pw = pic->width();
  const int ph = pic->height();
  {
    QPainter g(&result->pixels());
    if (width >= pw && height >= ph) {
      // Centred at its own size; an odd difference lands on a half pixel.
      pic->drawAt(g, QPointF((width - pw) / 2.0, (height - ph) / 2.0));
    } else {
      // The factor is kept in single precision, so 16 / 100 gives 15 pixels,
      // not 16.
      const float factor = float(std::min(double(width) / pw, double(height) / ph));
      const int nw = int(double(pw) * double(factor));
      const int nh = int(double(ph) * double(factor));
      const int x = (width - nw) / 2;
      const int y = (height - nh) / 2;
      if (transparent == 0) g.fillRect(QRect(0, 0, width, height), background);
      g.setRenderHint(QPainter::SmoothPixmapTransform);
      if (nw > 0 && nh > 0) pic->drawInto(g, QRectF(x, y, nw, nh));
    }
  }
  result->setTransparent(transparent);
  return result;
}

qint64 stringWidth(const QString& text, int size, const QString& fontName) {
  if (text.isEmpty()) return 0;
  MaskedPicture scratch(128, 32);
  const QFontMetricsF metrics(TextFont(fontName, size < 1 ? 13 : size), &scratch.pixels());
  return qint64(metrics.horizontalAdvance(text));
}

std::shared_ptr<MaskedPicture> rightTabImg(qint64 facing) {
  static std::array<std::shared_ptr<MaskedPicture>, 3> rightTabPic;
  std::size_t slot = 0;
  ProjectPictures::Picture outline;
  ProjectPictures::Picture mask;
  if (facing == 0 || facing == 2 || facing == 3) {
    outline = ProjectPictures::rightTabOutline();
    mask = ProjectPictures::rightTabOutlineMask();
  } else if (facing == 1) {
    slot = 1;
    outline = ProjectPictures::rightTabOutlineS();
    mask = ProjectPictures::rightTabOutlineMaskS();
  } else {
    return nullptr;
  }
  if (!outline || !mask) return nullptr;
  auto& composed = rightTabPic[slot];
  if (!composed) composed = std::make_shared<MaskedPicture>(outline->width(), outline->height());
  {
    QPainter m(&composed->mask());
    mask->drawAt(m, QPointF(0, 0));
  }
  {
    QPainter g(&composed->pixels());
    outline->drawAt(g, QPointF(0, 0));
  }
  return composed;
}

std::shared_ptr<const MaskedPicture> ResourcePicture(const QString& fileName) {
  const FolderItem file = FolderItem(AppInfo::ResourceFiles()).Child(fileName);
  if (!file.Exists()) return nullptr;
  const QImage image = MyPictureFunctions::OpenAsMyPicture(&file)->RBPicture(true);
  if (image.isNull()) return nullptr;
  return std::make_shared<const MaskedPicture>(image);
}

qint64 OutlineWidth(const std::shared_ptr<const MaskedPicture>& outline) { return outline ? outline->width() : 6; }

QFont TextFont(const QString& name, double points) {
  QFont font = QApplication::font();
  if (!name.isEmpty() && name.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0) font.setFamily(name);
  if (points >= 1) font.setPointSizeF(points);
  return font;
}

}  // namespace CustomTabGlobals
