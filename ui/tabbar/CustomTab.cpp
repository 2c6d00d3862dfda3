#include "ui/tabbar/CustomTab.h"

#include "graphics/ProjectPictures.h"
#include "ui/tabbar/CustomTabGlobals.h"

CustomTab::CustomTab(const QString& caption, bool closeBox, qint64 facing)
    : CustomTab(caption, nullptr, closeBox, facing) {}

CustomTab::CustomTab(const QString& caption, Picture icon, bool closeBox, qint64 facing) : mCaptionStr(caption) {
  if (closeBox) makeCloseBox();
  mIconPic = std::move(icon);
  mFacing = facing;
  buildTab(0, false);
}

CustomTab::~CustomTab() = default;

void CustomTab::makeCloseBox() {
  // Without its image there is nothing to make the close box from: the tab
  // goes without one.
  if (!ProjectPictures::closeBoxData()) return;
  mCloseBoxButton =
      std::make_unique<LittleMiscButton>(ProjectPictures::closeBoxData(), ProjectPictures::closeBoxMask(),
                                         ProjectPictures::closeBoxMaskOver(), ProjectPictures::closeBoxMaskClicked());
}

void CustomTab::setCaption(const QString& text) {
  if (text.compare(mCaptionStr, Qt::CaseInsensitive) == 0) return;
  mCaptionStr = text;
  buildTab(0, true);
}

void CustomTab::setCloseBox(bool on) {
  if (on == closeBox()) return;
  if (on)
    makeCloseBox();
  else
    mCloseBoxButton.reset();
  buildTab(0, false);
}

void CustomTab::setIcon(Picture icon) {
  mIconPic = std::move(icon);
  buildTab(0, true);
}

qint64 CustomTab::width() const { return mTabPicture ? mTabPicture->width() : 0; }

qint64 CustomTab::height() const { return mTabPicture ? mTabPicture->height() : 0; }

void CustomTab::setWidth(qint64 width) {
  if (width != this->width()) buildTab(width, false);
}

void CustomTab::setHeight(qint64 height) {
  if (height != this->height()) buildTab(height, false);
}

void CustomTab::ApplyTheme() {
  // Only the colours change: the tab keeps the width the strip's layout gave
  // it, so the tabs stay end to end.
  if (mTabPicture)
    buildPictures(width());
  else
    buildTab(0, true);
}

qint64 CustomTab::optimumSize() {
  // An oversized icon is replaced once by its 16 × 16 copy, whose margins and
  // white pixels are left out when drawn.
  if (mIconPic && (mIconPic->width() > kIconBox || mIconPic->height() > kIconBox))
    mIconPic = CustomTabGlobals::scaleToFit(mIconPic, kIconBox, kIconBox, 1, QColor(Qt::white));
  const qint64 iconPart = mIconPic ? kIconBox : 0;
  qint64 closePart = 0;
  if (closeBox()) {
    const Picture data = ProjectPictures::closeBoxData();
    closePart = data ? data->width() : kCloseBoxFallback;
  }
  const qint64 left = CustomTabGlobals::OutlineWidth(ProjectPictures::leftTabOutline());
  const qint64 right = CustomTabGlobals::OutlineWidth(ProjectPictures::rightTabOutline());
  const qint64 captionPart = CustomTabGlobals::stringWidth(mCaptionStr, 0, QStringLiteral("System"));
  return left + iconPart + 7 + closePart + right + captionPart + 6;
}

bool CustomTab::hit(qint64 px, qint64 py) const {
  // Both far edges count, as for the close box.
  return visible && enabled && x() <= px && px <= x() + width() && y() <= py && py <= y() + height();
}

bool CustomTab::mouseDown(qint64 px, qint64 py) {
  // The close box is asked whatever the tab's flags say.
  mClosing = mCloseBoxButton ? mCloseBoxButton->mouseDown(px - x(), py - y()) : false;
  return hit(px, py) || mClosing;
}

bool CustomTab::mouseDrag(qint64 px, qint64 py) {
  if (!visible || !enabled) return false;
  if (mCloseBoxButton && mClosing) {
    if (!mCloseBoxButton->mouseMove(px - x(), py - y())) return false;
    // Coming back onto the close box arms it again.
    (void)mCloseBoxButton->mouseDrag(px - x(), py - y());
    return true;
  }
  const bool was = mMouseHit;
  mMouseHit = hit(px, py);
  return mMouseHit != was;
}

bool CustomTab::mouseMove(qint64 px, qint64 py) {
  if (!visible || !enabled || !mCloseBoxButton) return false;
  return mCloseBoxButton->mouseMove(px - x(), py - y());
}

bool CustomTab::mouseUp(qint64 px, qint64 py) {
  mMouseHit = false;
  if (mCloseBoxButton && mClosing) {
    mClosing = false;
    // A point outside any close box: the answer is whether the pointer was
    // over the close box when last seen.
    return mCloseBoxButton->mouseUp(-1, -1);
  }
  return hit(px, py);
}

CustomTab::Picture CustomTab::backPattern() const {
  if (mFacing == 1) return ProjectPictures::tabBackgroundS();
  if (mFacing == 0 || mFacing == 2 || mFacing == 3) return ProjectPictures::tabBackground();
  return nullptr;
}
