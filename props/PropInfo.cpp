#include "props/PropInfo.h"

#include "graphics/MyPicture.h"

#include <QImage>

PropInfo::PropInfo(qint64 id, quint32 checksum, qint16 h, qint16 v, qint64 flags, std::shared_ptr<MyPicture> picture)
    : ID(id), CRC(checksum), FLAG(flags), OffX(qint16(h - 21)), OffY(qint16(v - 21)), PROP(std::move(picture)) {}

std::shared_ptr<MyPicture> PropInfo::FailedProp() {
  static const std::shared_ptr<MyPicture> failed = [] {
    QImage blank(44, 44, QImage::Format_ARGB32_Premultiplied);
    blank.fill(0);
    return std::make_shared<MyPicture>(blank, MyPicture::PixelFormat32bppPARGB);
  }();
  return failed;
}
