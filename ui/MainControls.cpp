// The main window's body: its settings, its controls with their design
// places and anchors, the binding of their events, and the window's open
// and close.
#include "common/Globals.h"
#include "common/StallWatch.h"
#include "common/Strings.h"
#include "room/ChatEnvironment.h"
#include "room/KeyHolder.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "ui/Anchors.h"
#include "ui/ChatInputField.h"
#include "ui/MainMenuEnabling.h"
#include "ui/PrefToolbar.h"
#include "ui/ThemedBevelButton.h"
#include "ui/menus/Menu.h"
#include "ui/menus/MenuBarView.h"
#include "ui/menus/MenuDispatch.h"
#include "ui/menus/MenuItem.h"
#include "ui/tabbar/CustomTabPanelTabs.h"
#include "ui/theme/Theme.h"
#include "ui/toolbar/MainToolbar.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>

namespace {

// The content area the design places are relative to.
constexpr QSize kDesignSize(512, 494);
constexpr int kBaselineFieldHeight = 24;

using A = Anchors;

// A tick of the View menu, read and written through the window's bar.
KeyHolder::CheckMark tickOf(Main* window, MenuItem* (Main::*item)() const) {
  return {[window, item] {
            const MenuItem* i = (window->*item)();
            return i && i->Checked();
          },
          [window, item](bool on) {
            if (MenuItem* i = (window->*item)()) i->SetChecked(on);
          }};
}

void setTextColour(QWidget* widget, const QColor& colour) {
  QPalette p = widget->palette();
  p.setColor(QPalette::WindowText, colour);
  p.setColor(QPalette::Text, colour);
  widget->setPalette(p);
}

QLabel* statusLabel(QWidget* parent, const char* name, bool bold) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  // Outside text (names, whisper targets) shows as it is.
  label->setTextFormat(Qt::PlainText);
  label->setFocusPolicy(Qt::NoFocus);
  QFont font = label->font();
  font.setBold(bold);
  label->setFont(font);
  setTextColour(label, Qt::white);
  return label;
}

QWidget* iconButton(QWidget* parent, const char* name) {
  auto* button = new QWidget(parent);
  button->setObjectName(QLatin1String(name));
  button->setFocusPolicy(Qt::NoFocus);
  button->setAttribute(Qt::WA_NoSystemBackground);
  return button;
}

QScrollBar* scrollBar(QWidget* parent, Qt::Orientation orientation, const char* name) {
  auto* bar = new QScrollBar(orientation, parent);
  bar->setObjectName(QLatin1String(name));
  bar->setRange(0, 100);
  bar->setValue(0);
  bar->setSingleStep(10);
  bar->setPageStep(20);
  bar->setTracking(true);
  bar->setFocusPolicy(Qt::NoFocus);
  bar->hide();
  return bar;
}

}  // namespace

void Main::BuildBody() {
  // Layout step: the shared bar first, so accessors work from here on.
  MenuBarView::Install(this, Menu::instance());
  auto* content = new QWidget(this);
  content->setObjectName(QStringLiteral("content"));
  setCentralWidget(content);
  setWindowTitle(QStringLiteral("Quillhaven v5"));
  setMinimumSize(150, 200);
  setMaximumSize(32000, 32000);
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  content->resize(kDesignSize);
  mAnchors = new Anchors(content, kDesignSize);

  // Control step, in creation order (the later control lies above).
  keyholding = new KeyHolder(tickOf(this, &Main::ViewShowNames), tickOf(this, &Main::ViewShowDoors), this);
  keyholding->setObjectName(QStringLiteral("keyholding"));
  connect(keyholding, &QTimer::timeout, this, &Main::keyholding_Action);

  CustomTabPanelTabs1 = new CustomTabPanelTabs(content);
  CustomTabPanelTabs1->setObjectName(QStringLiteral("CustomTabPanelTabs1"));
  CustomTabPanelTabs1->setFocusPolicy(Qt::NoFocus);
  mAnchors->Place(CustomTabPanelTabs1, {0, 42, 512, 20}, A::Left | A::Right);
  connect(CustomTabPanelTabs1, &CustomTabPanelTabs::TabChanged, this, &Main::CustomTabPanelTabs1_TabChanged);
  connect(CustomTabPanelTabs1, &CustomTabPanelTabs::TabRemoved, this, &Main::CustomTabPanelTabs1_TabRemoved);
  connect(CustomTabPanelTabs1, &CustomTabPanelTabs::TabsReordered, this, &Main::CustomTabPanelTabs1_TabsReordered);
  CustomTabPanelTabs1->CancelRemoveTab = [this](qint64 index) { return CustomTabPanelTabs1_CancelRemoveTab(index); };

  MainToolbar1 = new MainToolbar(content);
  MainToolbar1->setObjectName(QStringLiteral("MainToolbar1"));
  MainToolbar1->setFocusPolicy(Qt::NoFocus);
  mAnchors->Place(MainToolbar1, {0, 0, 512, 42}, A::Left | A::Right);
  connect(MainToolbar1, &MainToolbar::Opened, this, [this] { Pref::ToolbarLoad(MainToolbar1->buttons); });

  ChatEnvironment1 = new ChatEnvironment(content);
  ChatEnvironment1->setObjectName(QStringLiteral("ChatEnvironment1"));
  ChatEnvironment1->setFocusPolicy(Qt::NoFocus);
  mAnchors->Place(ChatEnvironment1, {0, 62, 512, 376}, A::Left | A::Top);

  vBar = scrollBar(content, Qt::Vertical, "vBar");
  mAnchors->Place(vBar, {524, 62, 16, 376}, A::Top | A::Right | A::Bottom);
  hBar = scrollBar(content, Qt::Horizontal, "hBar");
  mAnchors->Place(hBar, {0, 521, 512, 16}, A::Left | A::Top | A::Right);

  population = statusLabel(content, "population", false);
  mAnchors->Place(population, {10, 440, 106, 24}, A::Left | A::Top);
  StaticText2 = statusLabel(content, "StaticText2", true);
  mAnchors->Place(StaticText2, {116, 440, 280, 24}, A::Left | A::Top | A::Right);

  btnMultiWhisper = new ThemedBevelButton(content);
  btnMultiWhisper->setObjectName(QStringLiteral("btnMultiWhisper"));
  btnMultiWhisper->setCaption(Strings::grouppm());
  btnMultiWhisper->ButtonType = 1;
  btnMultiWhisper->setFocusPolicy(Qt::NoFocus);
  mAnchors->Place(btnMultiWhisper, {400, 442, 75, 20}, A::Left | A::Top);

  btnEmojiPicker = iconButton(content, "btnEmojiPicker");
  mAnchors->Place(btnEmojiPicker, {478, 464, 26, 24}, A::Left | A::Top);
  btnTranslate = iconButton(content, "btnTranslate");
  btnTranslate->setToolTip(Strings::translateOutTitle().toHtmlEscaped());
  mAnchors->Place(btnTranslate, {450, 464, 26, 24}, A::Left | A::Top);

  auto* input = new ChatInputField(content);
  input->KeyDown = [this](const QString& key, Qt::KeyboardModifiers modifiers) {
    return TextField2_KeyDown(key, modifiers);
  };
  TextField2 = input;
  TextField2->setObjectName(QStringLiteral("TextField2"));
  QFont inputFont = TextField2->font();
  inputFont.setPixelSize(14);
  TextField2->setFont(inputFont);
  TextField2->setFocusPolicy(Qt::StrongFocus);
  mAnchors->Place(TextField2, {10, 464, 492, 24}, A::Left | A::Top | A::Right);
  // With a buddy the labels read "&&" as one "&", as StatusMsg writes it.
  population->setBuddy(TextField2);
  StaticText2->setBuddy(TextField2);
  // The icon buttons lie over the input's right end.
  btnTranslate->raise();
  btnEmojiPicker->raise();

  AddMenuHandlers();
  MenuDispatch::SetEnableStep(this, [this] { MainMenuEnabling::Event_EnableMenuItems(*this); });
  InstallChatInputDefaults();

  // Open handlers in creation order, then the window's own.
  MainToolbar1->Event_Open();
  btnMultiWhisper->setEnabled(false);
  Event_Open();
}

void Main::Event_Open() {
  ROOMappend(true);
  keyholding->resetvalues();
  ApplyTabBadgePref();
  if (mBaselineFieldHeight == 0) {
    mBaselineFieldHeight = kBaselineFieldHeight;
    mAppliedInputDelta = 0;
  }
  QPalette window = palette();
  window.setColor(QPalette::Window, Theme::GetColor(QStringLiteral("bg_window")));
  setPalette(window);
  QPalette input = TextField2->palette();
  input.setColor(QPalette::Base, Theme::GetColor(QStringLiteral("bg_panel")));
  input.setColor(QPalette::Text, Theme::GetColor(QStringLiteral("text_primary")));
  TextField2->setPalette(input);
  setTextColour(population, Theme::GetColor(QStringLiteral("text_primary")));
  setTextColour(StaticText2, Theme::GetColor(QStringLiteral("text_primary")));
  // Centred on the main screen at the design size of the content.
  resize(kDesignSize.width(), kDesignSize.height() + menuWidget()->sizeHint().height());
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  // A saved placement wins over the design place.
  ApplySavedWindowPosition();
}

QString Main::StatusMsg() const {
  return StaticText2 ? StaticText2->text().replace(QStringLiteral("&&"), QStringLiteral("&")) : QString();
}

void Main::setStatusMsg(const QString& text) {
  if (!StaticText2) return;
  QString shown = text;
  StaticText2->setText(shown.replace(u'&', QStringLiteral("&&")));
  StaticText2->setToolTip(text.toHtmlEscaped());
}

void Main::ToggleToolBar(bool show, bool relayout) {
  if (!MainToolbar1) return;
  MainToolbar1->setVisible(show);
  if (relayout && mAnchors) mAnchors->Apply(centralWidget()->size());
  if (ChatEnvironment1) ChatEnvironment1->update();
}

bool Main::focusNextPrevChild(bool) {
  // Tab reaches the key handlers instead of moving the focus.
  return false;
}
