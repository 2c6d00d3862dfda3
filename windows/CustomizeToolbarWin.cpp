#include "windows/CustomizeToolbarWin.h"

#include "common/Pref.h"
#include "common/Strings.h"
#include "graphics/MyPicture.h"
#include "ui/PrefToolbar.h"
#include "ui/ThemedBevelButton.h"
#include "ui/theme/Theme.h"
#include "ui/toolbar/MainToolbar.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QSignalBlocker>

#include <exception>

QPointer<CustomizeToolbarWin> CustomizeToolbarWin::sInstance;

namespace {

constexpr int kWidth = 579;

QIcon blankIcon() {
  QPixmap blank(16, 16);
  blank.fill(Qt::transparent);
  return QIcon(blank);
}

QIcon rowIcon(const tBarItem& item) {
  if (!item.icon || item.icon->Width() < 1) return blankIcon();
  return QIcon(
      QPixmap::fromImage(item.icon->RBPicture(true).scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A toolbar name as a row text: the three spacing kinds by their texts.
QString rowText(const QString& name) {
  if (name == QLatin1String("-")) return Strings::separator();
  if (name == QLatin1String(" ")) return Strings::space();
  if (name == QLatin1String("~")) return Strings::flexablespace();
  return name;
}

QString buttonName(const QString& text) {
  if (same(text, Strings::separator())) return QStringLiteral("-");
  if (same(text, Strings::space())) return QStringLiteral(" ");
  if (same(text, Strings::flexablespace())) return QStringLiteral("~");
  return text;
}

bool isSpacingText(const QString& text) { return buttonName(text) != text; }

QListWidget* list(QWidget* parent, int left) {
  auto* l = new QListWidget(parent);
  l->setGeometry(left, 46, 183, 198);
  l->setIconSize(QSize(16, 16));
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  l->setUniformItemSizes(true);
  l->setFocusPolicy(Qt::NoFocus);
  return l;
}

ThemedBevelButton* button(QWidget* parent, const QString& caption, const QRect& at, bool enabled) {
  auto* b = new ThemedBevelButton(parent);
  b->setCaption(caption);
  b->setGeometry(at);
  b->setEnabled(enabled);
  return b;
}

QLabel* label(QWidget* parent, const QString& text, const QRect& at) {
  auto* l = new QLabel(text, parent);
  l->setTextFormat(Qt::PlainText);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  l->setGeometry(at);
  return l;
}

}  // namespace

CustomizeToolbarWin* CustomizeToolbarWin::Instance(const Host& host) {
  if (!sInstance) sInstance = new CustomizeToolbarWin(host);
  return sInstance;
}

CustomizeToolbarWin::CustomizeToolbarWin(const Host& host) : QWidget(nullptr), mHost(host) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Strings::customizetoolbar());
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
  setMinimumSize(kWidth, 280);
  setMaximumSize(kWidth, 32000);
  resize(kWidth, 320);

  mAvailable = list(this, 20);
  mAdd = button(this, Strings::add() + QStringLiteral(" ->"), QRect(214, 115, 69, 22), false);
  mDelete = button(this, QStringLiteral("<- ") + Strings::remove(), QRect(214, 149, 69, 22), false);
  mLabel1 = label(this, Strings::availabletoolbarbuttons(), QRect(20, 14, 263, 20));
  mCurrent = list(this, 295);
  mCurrent->setDragDropMode(QAbstractItemView::InternalMove);
  mLabel2 = label(this, Strings::currenttoolbarbuttons(), QRect(295, 14, 264, 20));
  mReset = button(this, Strings::reset(), QRect(490, 46, 76, 22), true);
  mMoveUp = button(this, Strings::moveup(), QRect(490, 188, 76, 22), false);
  mMoveDown = button(this, Strings::movedown(), QRect(490, 222, 76, 22), false);
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  mSeparator = line;
  mSmall = new QCheckBox(Strings::usesmallicons(), this);
  {
    // Showing the stored setting is no click.
    const QSignalBlocker quiet(mSmall);
    mSmall->setChecked(Pref::toolbarSmallIcons);
  }
  layoutBottom();

  LoadAvailableList();
  LoadCurrentList();

  connect(mAvailable, &QListWidget::itemSelectionChanged, this, &CustomizeToolbarWin::available_Change);
  connect(mCurrent, &QListWidget::itemSelectionChanged, this, &CustomizeToolbarWin::current_Change);
  connect(mAdd, &ThemedBevelButton::Action, this, &CustomizeToolbarWin::add_Action);
  connect(mDelete, &ThemedBevelButton::Action, this, &CustomizeToolbarWin::delete_Action);
  connect(mReset, &ThemedBevelButton::Action, this, &CustomizeToolbarWin::delete1_Action);
  connect(mMoveUp, &ThemedBevelButton::Action, this, &CustomizeToolbarWin::moveup_Action);
  connect(mMoveDown, &ThemedBevelButton::Action, this, &CustomizeToolbarWin::movedown_Action);
  connect(mSmall, &QCheckBox::clicked, this, &CustomizeToolbarWin::small_Action);
  // The list has already moved the row when this arrives, so the toolbar
  // is rebuilt from the new order.
  connect(mCurrent->model(), &QAbstractItemModel::rowsMoved, this, &CustomizeToolbarWin::UpdateMainToolbar);

  try {
    const QColor text = Theme::GetColor(QStringLiteral("text_primary"));
    for (QLabel* l : {mLabel1, mLabel2}) {
      QPalette pal = l->palette();
      pal.setColor(QPalette::WindowText, text);
      l->setPalette(pal);
    }
  } catch (const std::exception&) {
    // The window opens with whatever colours were applied.
  }

  QWidget* parentWindow = mHost.toolbar ? mHost.toolbar->window() : nullptr;
  QScreen* screen = parentWindow && parentWindow->screen() ? parentWindow->screen() : QGuiApplication::primaryScreen();
  if (screen) move(screen->availableGeometry().center() - rect().center());
}

void CustomizeToolbarWin::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutBottom();
}

// The lists grow with the window; the controls locked to the bottom keep
// their distance from it.
void CustomizeToolbarWin::layoutBottom() {
  const int grow = height() - 320;
  mAvailable->setGeometry(20, 46, 183, 198 + grow);
  mCurrent->setGeometry(295, 46, 183, 198 + grow);
  mMoveUp->move(490, 188 + grow);
  mMoveDown->move(490, 222 + grow);
  mSeparator->setGeometry(6, 264 + grow, 567, 4);
  mSmall->setGeometry(406, 280 + grow, 155, 20);
}

bool CustomizeToolbarWin::InCurrent(const QString& name) const {
  if (!mHost.toolbar) return false;
  for (const auto& item : mHost.toolbar->buttons) {
    if (same(item.name, name)) return true;
  }
  return false;
}

void CustomizeToolbarWin::LoadAvailableList() {
  mAvailable->clear();
  const QIcon blank = blankIcon();
  for (const QString& text : {Strings::separator(), Strings::space(), Strings::flexablespace()})
    mAvailable->addItem(new QListWidgetItem(blank, text));
  const auto table = Pref::ToolbarButtonList();
  for (auto it = table.cbegin(); it != table.cend(); ++it) {
    if (InCurrent(it.key())) continue;
    const tBarItem item(it.key(), it.value());
    mAvailable->addItem(new QListWidgetItem(rowIcon(item), it.key()));
  }
}

void CustomizeToolbarWin::LoadCurrentList() {
  mCurrent->clear();
  if (!mHost.toolbar) return;
  for (const auto& item : mHost.toolbar->buttons)
    mCurrent->addItem(new QListWidgetItem(rowIcon(item), rowText(item.name)));
}

void CustomizeToolbarWin::available_Change() {
  mAdd->setEnabled(mAvailable->currentRow() > -1 && !mAvailable->selectedItems().isEmpty());
}

void CustomizeToolbarWin::current_Change() {
  const int selected = mCurrent->selectedItems().isEmpty() ? -1 : mCurrent->currentRow();
  const int count = mCurrent->count();
  mDelete->setEnabled(selected >= 0);
  mMoveUp->setEnabled(selected >= 1);
  mMoveDown->setEnabled(selected >= 0 && selected < count - 1);
}

void CustomizeToolbarWin::UpdateMainToolbar() {
  if (!mHost.toolbar) return;
  MainToolbar& bar = *mHost.toolbar;
  const auto table = Pref::ToolbarButtonList();
  std::vector<tBarItem> items;
  for (int row = 0; row < mCurrent->count(); ++row) {
    const QString name = buttonName(mCurrent->item(row)->text());
    tBarItem item(name, table.value(name));
    if (item.icon) items.push_back(std::move(item));
  }
  bar.buttons = std::move(items);
  bar.ButtonEnabled(Strings::authoringmode(), mHost.operatorMenu && mHost.operatorMenu());
  if (mHost.roomNavigation) mHost.roomNavigation(bar);
  bar.reDraw();
  Pref::ToolbarSave(bar.buttons);
}

void CustomizeToolbarWin::add_Action() {
  const int t = mAvailable->selectedItems().isEmpty() ? -1 : mAvailable->currentRow();
  if (t < 0) return;
  const int o = mCurrent->selectedItems().isEmpty() ? 0 : qMax(0, mCurrent->currentRow());
  const QListWidgetItem* from = mAvailable->item(t);
  mCurrent->insertItem(o, new QListWidgetItem(from->icon(), from->text()));
  mCurrent->setCurrentRow(o);
  if (t > 2) delete mAvailable->takeItem(t);
  mAvailable->setCurrentRow(qMin(t, mAvailable->count() - 1));
  UpdateMainToolbar();
}

void CustomizeToolbarWin::delete_Action() {
  const int l = mCurrent->selectedItems().isEmpty() ? -1 : mCurrent->currentRow();
  if (l < 0) return;
  const QListWidgetItem* row = mCurrent->item(l);
  if (!isSpacingText(row->text())) {
    mAvailable->addItem(new QListWidgetItem(row->icon(), row->text()));
    mAvailable->setCurrentRow(mAvailable->count() - 1);
  }
  delete mCurrent->takeItem(l);
  // Past the end after removing the last row: the new last row, as add does.
  if (mCurrent->count() > 0)
    mCurrent->setCurrentRow(qMin(l, mCurrent->count() - 1));
  else
    current_Change();
  UpdateMainToolbar();
}

void CustomizeToolbarWin::delete1_Action() {
  if (mHost.toolbar) Pref::ToolbarReset(mHost.toolbar->buttons);
  LoadCurrentList();
  UpdateMainToolbar();
  LoadAvailableList();
  current_Change();
  available_Change();
}

void CustomizeToolbarWin::moveRow(int by) {
  const int f = mCurrent->selectedItems().isEmpty() ? -1 : mCurrent->currentRow();
  const int to = f + by;
  if (f < 0 || to < 0 || to >= mCurrent->count()) return;
  QListWidgetItem* row = mCurrent->takeItem(f);
  mCurrent->insertItem(to, row);
  mCurrent->setCurrentRow(to);
  UpdateMainToolbar();
}

void CustomizeToolbarWin::moveup_Action() { moveRow(-1); }

void CustomizeToolbarWin::movedown_Action() { moveRow(1); }

void CustomizeToolbarWin::small_Action() {
  Pref::toolbarSmallIcons = mSmall->isChecked();
  if (mHost.toggleToolBar) mHost.toggleToolBar();
}
