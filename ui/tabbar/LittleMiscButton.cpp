#include "ui/tabbar/LittleMiscButton.h"

#include "common/RuntimeException.h"

LittleMiscButton::LittleMiscButton(Picture data, Picture mask, Picture over, Picture down)
    : mData(std::move(data)), mDown(std::move(down)), mMask(std::move(mask)), mOver(std::move(over)) {
  if (!mData) throw NilObjectException(QStringLiteral("LittleMiscButton needs an image"));
  mPic = std::make_unique<MaskedPicture>(mData->width(), mData->height());
  QPainter g(&mPic->pixels());
  mData->drawAt(g, QPointF(0, 0));
}

bool LittleMiscButton::hit(qint64 px, qint64 py) const {
  // Both far edges count: the sensitive area is one pixel larger each way.
  return visible && mPic && x <= px && px <= x + width() && y <= py && py <= y + height();
}

bool LittleMiscButton::mouseDown(qint64 px, qint64 py) {
  if (!visible) return false;
  mClicked = hit(px, py);
  return mClicked;
}

bool LittleMiscButton::mouseDrag(qint64 px, qint64 py) { return mouseDown(px, py); }

bool LittleMiscButton::mouseMove(qint64 px, qint64 py) {
  if (!visible) return false;
  const bool was = mToggle;
  mToggle = hit(px, py);
  mClicked = mClicked && mToggle;
  return mToggle != was;
}

bool LittleMiscButton::mouseUp(qint64 px, qint64 py) {
  mClicked = false;
  return mouseMove(px, py);
}

void LittleMiscButton::paint(QPainter& g, qint64 offsetX, qint64 offsetY) {
  if (!visible || !mPic) return;
  g.save();
  const Picture& look = mClicked ? mDown : (mToggle ? mOver : mMask);
  if (look) {
    QPainter m(&mPic->mask());
    look->drawAt(m, QPointF(0, 0));
  }
  const QRectF box(offsetX + x, offsetY + y, width(), height());
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(0xEE, 0xEE, 0xEE));
  g.drawEllipse(box);
  g.setPen(QColor(0xBB, 0xBB, 0xBB));
  g.setBrush(Qt::NoBrush);
  g.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
  mPic->drawAt(g, box.topLeft());
  g.restore();
}
