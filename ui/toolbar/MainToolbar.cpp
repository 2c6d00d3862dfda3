#include "ui/toolbar/MainToolbar.h"

#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "graphics/FrameworkGraphics.h"
#include "graphics/MyGraphics.h"
#include "graphics/MyPicture.h"
#include "ui/controls/ToolTip2.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <exception>

// The toolbar's only child: it forwards pointer, drag and paint events to the
// toolbar. Its tooltip window follows the pointer over it by itself.
class MainToolbarCanvas final : public QWidget {
 public:
  explicit MainToolbarCanvas(MainToolbar* owner) : QWidget(owner), mOwner(owner) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAcceptDrops(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    mOwner->paintCanvas(painter);
  }
  void mousePressEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    e->setAccepted(mOwner->Canvas1_MouseDown(p.x(), p.y(), e->button() == Qt::RightButton));
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    mOwner->Canvas1_MouseUp(p.x(), p.y());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    mOwner->Canvas1_MouseMove(p.x(), p.y());
  }
  void leaveEvent(QEvent*) override { mOwner->Canvas1_MouseExit(); }
  // Only text drags: the kind the toolbar's host knows what to do with.
  void dragEnterEvent(QDragEnterEvent* e) override {
    if (e->mimeData() && e->mimeData()->hasText()) e->acceptProposedAction();
  }
  void dragMoveEvent(QDragMoveEvent* e) override {
    const QPoint p = e->position().toPoint();
    mOwner->Canvas1_DragOver(p.x(), p.y());
    e->acceptProposedAction();
  }
  void dragLeaveEvent(QDragLeaveEvent*) override { mOwner->Canvas1_DragExit(); }
  void dropEvent(QDropEvent* e) override {
    const QPoint p = e->position().toPoint();
    mOwner->Canvas1_DropObject(e->mimeData(), p.x(), p.y());
    e->acceptProposedAction();
  }

 private:
  MainToolbar* mOwner;
};

MainToolbar::MainToolbar(QWidget* parent) : QWidget(parent) {
  resize(441, 46);
  mCanvas = new MainToolbarCanvas(this);
  mCanvas->setGeometry(rect());
  mHoverTimer = new QTimer(this);
  mHoverTimer->setInterval(kHoverPeriodMs);
  connect(mHoverTimer, &QTimer::timeout, this, &MainToolbar::HoverTimer_Action);
  mTip = ToolTip2::Create(mCanvas);
}

MainToolbar::~MainToolbar() = default;

tBarItem* MainToolbar::itemAt(int index) {
  return index >= 0 && static_cast<std::size_t>(index) < buttons.size() ? &buttons[std::size_t(index)] : nullptr;
}

int MainToolbar::indexOf(const tBarItem* item) const {
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (&buttons[i] == item) return static_cast<int>(i);
  }
  return -1;
}

void MainToolbar::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!mOpened) {
    mOpened = true;
    Event_Open();
  }
}

void MainToolbar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  mCanvas->setGeometry(rect());
  ResetBuffer();
  reDraw();
}

void MainToolbar::Event_Open() {
  emit Opened();
  ResetBuffer();
  reDraw();
}

void MainToolbar::ApplyTheme() {
  try {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Theme::GetColor(QStringLiteral("bg_toolbar")));
    setPalette(pal);
    reDraw();
    mCanvas->update();
  } catch (const std::exception&) {
    // A theme change must never take the toolbar down with it.
  }
}

tBarItem* MainToolbar::GetButtonByName(const QString& name) {
  for (auto& item : buttons) {
    if (item.name == name) return &item;
  }
  return nullptr;
}

void MainToolbar::ButtonEnabled(const QString& name, bool enabled) {
  tBarItem* item = GetButtonByName(name);
  if (!item) return;
  if (item->icon) item->icon->Opacity(enabled ? 1.0F : 0.3F);
  item->enabled = enabled;
  reDraw();
}

void MainToolbar::SetButtonIcon(const QString& name, const QString& iconname) {
  tBarItem* item = GetButtonByName(name);
  if (!item) return;
  item->SetIcon(iconname);
  reDraw();
}

namespace {

enum class Kind { Button, Space, Separator, Flexible };

Kind kindOf(const tBarItem& item) {
  if (item.name == QLatin1String(" ")) return Kind::Space;
  if (item.name == QLatin1String("-")) return Kind::Separator;
  if (item.name == QLatin1String("~")) return Kind::Flexible;
  return Kind::Button;
}

}  // namespace

int MainToolbar::CalculateFlexSpace(std::size_t index) const {
  const int h = height();
  const auto fixedWidth = [&](const tBarItem& item) {
    switch (kindOf(item)) {
      case Kind::Separator: return mPadding;
      case Kind::Flexible: return 0;
      default: return h;
    }
  };
  int before = 0;
  for (std::size_t i = 0; i < buttons.size() && i != index; ++i) before += fixedWidth(buttons[i]);
  int after = 0;
  for (std::size_t i = buttons.size(); i-- > 0 && i != index;) after += fixedWidth(buttons[i]);
  int n = 0;
  for (const auto& item : buttons) n += kindOf(item) == Kind::Flexible ? 1 : 0;
  if (n == 0) return 0;
  return static_cast<int>(static_cast<double>(width() - before - after) / n);
}

int MainToolbar::spacerWidth(std::size_t index) const {
  switch (kindOf(buttons[index])) {
    case Kind::Space: return height();
    case Kind::Separator: return mPadding;
    case Kind::Flexible: return qMax(0, CalculateFlexSpace(index));
    case Kind::Button: break;
  }
  return 0;
}

void MainToolbar::ResetBuffer() {
  int w = width();
  int h = height();
  if (w > kMaxBufferSide || h > kMaxBufferSide) {
    Globals::DebugLogCat(
        Globals::DebugCat::UI,
        QStringLiteral("[TOOLBAR] absurd buffer size %1x%2 -> clamped to %3").arg(w).arg(h).arg(kMaxBufferSide),
        QColor(0x00, 0xFF, 0x00));
    w = qMin(w, kMaxBufferSide);
    h = qMin(h, kMaxBufferSide);
  }
  mPadding = static_cast<int>(static_cast<double>(height() - iconSize) / 2.0);
  if (w > 0 && h > 0) {
    mBuffer = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    mBuffer.fill(Qt::transparent);
  } else if (isHidden()) {
    // Hidden with no height: the host reloads the list when it shows the
    // toolbar again, so it must not keep the old entries. The control's own
    // flag is asked, since the main window starts out not yet shown.
    buttons.clear();
    mClicked = mMouseOver = -1;
    mBuffer = QImage();
  }
}

QColor MainToolbar::backgroundColour() const {
  try {
    return Theme::GetColor(QStringLiteral("bg_toolbar"));
  } catch (const std::exception&) {
    if (hasCustomColor) return customColor;
    return QApplication::palette().color(QPalette::Window);
  }
}

void MainToolbar::reDraw() {
  if (mBuffer.isNull() || dontDraw) return;
  const QColor bg = backgroundColour();
  QColor bottom = bg;
  try {
    bottom = Theme::GetColor(QStringLiteral("bg_chrome"));
  } catch (const std::exception&) {
    bottom = bg;
  }
  {
    FrameworkGraphics context(mBuffer);
    MyGraphics g(&context);
    g.LineWidth(1.0F);
    g.AntiAlias(true);
    g.SetPixelOffsetMode(GdiPlus::PixelOffsetMode::HighQuality);
    g.SetInterpolationMode(GdiPlus::InterpolationMode::HighQualityBicubic);
    const int pw = mBuffer.width();
    const int ph = mBuffer.height();
    g.GradientLinear(0, 0, 0, static_cast<float>(ph), 255, bg, 255, bottom, MyGraphics::WrapModeTile);
    g.FillRect(0, 0, pw, ph);
    const int h = height();
    int x = mPadding;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      tBarItem& item = buttons[i];
      item.offset = x - mPadding;
      switch (kindOf(item)) {
        case Kind::Space: x += h; break;
        case Kind::Separator: {
          const double c = static_cast<int>(x - mPadding / 2.0);
          const float m = static_cast<float>(ph / 2);
          const QColor white(0xFF, 0xFF, 0xFF);
          const QColor black(0, 0, 0);
          g.GradientLinear(0, 0, 0, m, 0, white, 190, white, MyGraphics::WrapModeTileFlipXY);
          g.FillRect(static_cast<int>(c + 0.5), 0, 1, ph);
          g.GradientLinear(0, 0, 0, m, 0, black, 190, black, MyGraphics::WrapModeTileFlipXY);
          g.FillRect(static_cast<int>(c - 0.5), 0, 1, ph);
          x += mPadding;
          break;
        }
        case Kind::Flexible: x += qMax(0, CalculateFlexSpace(i)); break;
        case Kind::Button:
          drawButton(g, item, static_cast<int>(i) == mClicked, x, bg);
          x += h;
          break;
      }
    }
  }
  mCanvas->update();
}

void MainToolbar::drawButton(MyGraphics& g, const tBarItem& item, bool pressed, int x, const QColor& bg) {
  const int h = height();
  const int rx = x - mPadding + 1;
  int iconX = x;
  if (pressed && item.enabled) {
    const QPalette pal = QApplication::palette();
    g.LineColor(75, pal.color(QPalette::Light));
    g.FillColor(150, pal.color(QPalette::Dark));
    g.RoundedRect(rx, 1, h - 2, h - 2, 8);
    iconX = x + 1;
  } else if (item.highLightOpacity > 0 && item.enabled) {
    const int a = static_cast<int>(item.highLightOpacity);
    // Every channel pushed a full step up or down, limited to 0..255.
    const QColor light(qMin(bg.red() + 255, 255), qMin(bg.green() + 255, 255), qMin(bg.blue() + 255, 255));
    const QColor dark(qMax(bg.red() - 255, 0), qMax(bg.green() - 255, 0), qMax(bg.blue() - 255, 0));
    g.GradientLinear(0, 0, 0, static_cast<float>(h), a, light, a, dark, MyGraphics::WrapModeTile);
    g.FillRoundedRect(rx, 1, h - 2, h - 2, 8);
    g.LineColor(static_cast<int>(item.highLightOpacity / 2), dark);
    g.DrawRoundedRect(rx, 1, h - 2, h - 2, 8);
  }
  if (item.icon) g.DrawPicture(true, item.icon.get(), iconX, mPadding, iconSize, iconSize, 0, 0, 0, 0);
}

void MainToolbar::paintCanvas(QPainter& painter) const {
  if (!mBuffer.isNull()) painter.drawImage(QPoint(0, 0), mBuffer);
}
