// How the strip puts itself on the screen: the paint event, the immediate
// repaint, the status icons and the re-colouring after a theme change.
#include "graphics/ProjectPictures.h"
#include "platform/win32/ExportTable.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowHandles.h"
#include "ui/tabbar/CustomTabGlobals.h"
#include "ui/tabbar/CustomTabPanelTabs.h"
#include "ui/theme/Theme.h"

#include <QPaintEvent>
#include <QShowEvent>

#include <utility>

namespace {

// The more-tabs button sits this far from the right edge, and this far from
// the top edge (facing 0) or the bottom edge (other facings).
constexpr qint64 kButtonFromRight = 17;
constexpr qint64 kButtonGap = 2;
const QColor kBandLines(0xAA, 0xAA, 0xAA);

}  // namespace

void CustomTabPanelTabs::paintEvent(QPaintEvent*) {
  QPainter g(this);
  Event_Paint(g);
}

void CustomTabPanelTabs::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Event_Open();
}

void CustomTabPanelTabs::Event_Open() {
  if (mOpened) return;
  mOpened = true;
  fitSize();
  // Without its image there is no button: the strip then shows no overflow.
  if (ProjectPictures::moreTabsData())
    mScrollRightIcn =
        std::make_unique<LittleMiscButton>(ProjectPictures::moreTabsData(), ProjectPictures::moreTabsMask(),
                                           ProjectPictures::moreTabsMaskOver(), ProjectPictures::moreTabsMaskClicked());
  EnsureIconsLoaded();
  mLastWidth = width();
  mLastHeight = height();
  emit Open();
}

void CustomTabPanelTabs::Event_Paint(QPainter& g) {
  EnsureIconsLoaded();
  CheckBackBuffer();
  g.fillRect(QRect(0, 0, width(), height()), Theme::GetColor(QStringLiteral("bg_chrome")));
  Repaint(g);
}

void CustomTabPanelTabs::Repaint(QPainter& g) {
  const qint64 w = width();
  const qint64 h = height();
  g.save();
  g.setPen(kBandLines);
  switch (mTabFacing) {
    case 1:
      if (const Picture band = ProjectPictures::tabSeparatorS()) {
        band->drawInto(g, QRectF(0, 0, double(w), band->height()));
        g.drawLine(QPointF(0, 0), QPointF(0, band->height() - 1));
        g.drawLine(QPointF(double(w - 1), 0), QPointF(double(w - 1), band->height() - 1));
      }
      break;
    case 2:
      if (const Picture band = ProjectPictures::tabSeparatorE()) {
        band->drawInto(g, QRectF(0, 0, band->width(), double(h)));
        g.drawLine(QPointF(0, 0), QPointF(band->width() - 1, 0));
        g.drawLine(QPointF(0, double(h - 1)), QPointF(band->width() - 1, double(h - 1)));
      }
      break;
    case 3:
      if (const Picture band = ProjectPictures::tabSeparatorW()) {
        band->drawInto(g, QRectF(double(w - band->width()), 0, band->width(), double(h)));
        g.drawLine(QPointF(double(w), 0), QPointF(double(w - band->width()), 0));
        g.drawLine(QPointF(double(w), double(h - 1)), QPointF(double(w - band->width()), double(h - 1)));
      }
      break;
    default: break;
  }
  g.restore();
  if (mTabs.empty()) return;

  mHiddenIndex = qint64(mDrawOrder.size()) - 1;
  bool someHidden = false;
  // Copied: a tab's paint must not see the order change under it.
  const TabList order = mDrawOrder;
  const std::size_t last = order.size() - 1;
  for (std::size_t i = 0; i < order.size(); ++i) {
    CustomTab& tab = *order[i];
    tab.visible = tabFits(tab);
    if (!tab.visible) {
      someHidden = true;
      mHiddenIndex = std::min(mHiddenIndex, tab.index());
    }
    tab.paint(g, i == last);
  }

  if (!mScrollRightIcn) return;
  LittleMiscButton& button = *mScrollRightIcn;
  button.x = w - kButtonFromRight;
  switch (mTabFacing) {
    case 0: button.y = kButtonGap; break;
    case 1:
    case 2: button.y = h - button.height() - kButtonGap; break;
    case 3: {
      const Picture band = ProjectPictures::tabSeparatorW();
      button.x = w - kButtonFromRight - (band ? band->width() : 0) - 1;
      button.y = h - button.height() - kButtonGap;
      break;
    }
    default: break;
  }
  button.visible = someHidden;
  button.paint(g, 0, 0);
}

void CustomTabPanelTabs::Repaint() {
  const auto invalidateRect = Win32::Resolve<decltype(Win32::InvalidateRect)>("User32", "InvalidateRect");
  const auto updateWindow = Win32::Resolve<decltype(Win32::UpdateWindow)>("User32", "UpdateWindow");
  // Four times the control's size, as the strip always asked for.
  const Win32::RECT area{0, 0, 4 * width(), 4 * height()};
  invalidateRect(Win32::HandleOf(this), &area, 0);
  if (QWidget* top = window()) updateWindow(Win32::HandleOf(top));
}

void CustomTabPanelTabs::EnsureIconsLoaded() {
  static const std::pair<Picture CustomTabPanelTabs::*, const char*> kIcons[] = {
      {&CustomTabPanelTabs::tab_chat, "tab-chat.png"},       {&CustomTabPanelTabs::tab_offline, "tab-offline.png"},
      {&CustomTabPanelTabs::tab_killed, "tab-killed.png"},   {&CustomTabPanelTabs::tab_active, "tab-active.png"},
      {&CustomTabPanelTabs::tab_whisper, "tab-whisper.png"}, {&CustomTabPanelTabs::tab_page, "tab-page.png"},
  };
  for (const auto& [icon, file] : kIcons)
    if (!(this->*icon)) this->*icon = CustomTabGlobals::ResourcePicture(QLatin1String(file));
}

void CustomTabPanelTabs::CheckBackBuffer() {
  if (width() == mLastWidth && height() == mLastHeight) return;
  mLastWidth = width();
  mLastHeight = height();
  sizeChanged();
}

qint64 CustomTabPanelTabs::drawIndex(qint64 index) const {
  for (std::size_t i = 0; i < mDrawOrder.size(); ++i)
    if (mDrawOrder[i]->index() == index) return qint64(i);
  return 0;
}

void CustomTabPanelTabs::ApplyTheme() {
  for (const auto& tab : mTabs) tab->ApplyTheme();
  update();
}
