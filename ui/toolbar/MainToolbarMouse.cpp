// The toolbar's pointer handling: the hit test, press and release into
// Action, the hover fade run by the timer, the tooltip text and drags over
// buttons.
#include "graphics/MyPicture.h"
#include "ui/controls/ToolTip2.h"
#include "ui/toolbar/MainToolbar.h"

#include <QTimer>

namespace {

bool isButton(const tBarItem& item) {
  return item.name != QLatin1String(" ") && item.name != QLatin1String("-") && item.name != QLatin1String("~");
}

}  // namespace

int MainToolbar::buttonAtX(int x) const {
  const int h = height();
  int e = 0;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (!isButton(buttons[i])) {
      e += spacerWidth(i);
      continue;
    }
    if (e <= x && x < e + h) return static_cast<int>(i);
    e += h;
  }
  return -1;
}

tBarItem* MainToolbar::ButtonMouse(int x, int y) {
  if (y < 0 || y > height()) return nullptr;
  return itemAt(buttonAtX(x));
}

bool MainToolbar::Canvas1_MouseDown(int x, int y, bool contextual) {
  if (contextual) return false;
  mClicked = indexOf(ButtonMouse(x, y));
  if (tBarItem* item = ClickedButton(); item && item->enabled) reDraw();
  return true;
}

void MainToolbar::Canvas1_MouseUp(int x, int y) {
  tBarItem* r = ButtonMouse(x, y);
  if (r && r == ClickedButton() && r->enabled) emit Action(r->name);
  mClicked = -1;
  reDraw();
}

bool MainToolbar::unsettled(const tBarItem& item) {
  if (!item.enabled) return item.highLightOpacity > 0;
  return (item.mouseOver && item.highLightOpacity < 100) || (!item.mouseOver && item.highLightOpacity > 0);
}

void MainToolbar::startHoverTimer() {
  if (!mHoverTimer->isActive()) mHoverTimer->start();
}

void MainToolbar::setTipText(const QString& text) {
  if (mTip) mTip->setText(text);
}

void MainToolbar::Canvas1_MouseMove(int x, int /*y*/) {
  const int old = mMouseOver;
  const int hovered = buttonAtX(x);
  bool change = false;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    tBarItem& item = buttons[i];
    if (isButton(item)) item.mouseOver = static_cast<int>(i) == hovered;
    change = change || unsettled(item);
  }
  if (change) startHoverTimer();
  mMouseOver = hovered;
  if (hovered < 0)
    setTipText(QString());
  else if (hovered != old)
    setTipText(buttons[std::size_t(hovered)].name);
}

void MainToolbar::Canvas1_MouseExit() {
  startHoverTimer();
  for (auto& item : buttons) item.mouseOver = false;
  mMouseOver = -1;
}

void MainToolbar::HoverTimer_Action() {
  bool still = false;
  for (auto& item : buttons) {
    if (!item.enabled) {
      item.highLightOpacity = 0;
    } else if (item.mouseOver) {
      item.highLightOpacity += 35;
      if (item.icon) item.icon->Brightness(qMin(item.icon->Brightness() + 0.04F, 0.1F));
      if (item.highLightOpacity > 100) item.highLightOpacity = 100;
    } else {
      if (item.icon) item.icon->Brightness(0);
      if (item.highLightOpacity > 0) item.highLightOpacity = qMax(0.0F, item.highLightOpacity - 10);
    }
    still = still || unsettled(item);
  }
  reDraw();
  if (!still) {
    for (auto& item : buttons) item.mouseOver = false;
    mHoverTimer->stop();
  }
}

bool MainToolbar::Canvas1_DragOver(int x, int y) {
  const int r = indexOf(ButtonMouse(x, y));
  if (r != mMouseOver) {
    if (tBarItem* entered = itemAt(r)) emit DragEnterButton(entered);
    if (tBarItem* left = itemAt(mMouseOver)) emit DragExitButton(left);
    mMouseOver = r;
  }
  return false;
}

void MainToolbar::Canvas1_DragExit() {
  if (tBarItem* left = MouseOverButton()) emit DragExitButton(left);
  mMouseOver = -1;
}

void MainToolbar::Canvas1_DropObject(const QMimeData* drag, int x, int y) {
  if (tBarItem* r = ButtonMouse(x, y)) emit DropObjectButton(r, drag);
}
