#pragma once
// The main window: one tab per server connection. Other subsystems reach the
// open rooms and the active room through it, the rooms themselves among
// them, so the class is declared at the room layer; its window parts are
// defined in files of the layers that build them.
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <vector>

class Anchors;
class ChatEnvironment;
class Dictionary;
class CustomTabPanelTabs;
class KeyHolder;
class MainToolbar;
class MenuItem;
class QLabel;
class QLineEdit;
class QScrollBar;
class ThemedBevelButton;
class TheRoom;

class Main final : public QMainWindow {
  Q_OBJECT
 public:
  // The single main window, created on first use.
  static Main* instance();
  // The main window if it exists; never creates it (logging and early
  // start-up use this one).
  static Main* existing();

  // Makes a new room with its tab and makes it the current room.
  void ROOMappend(bool select = false);
  // Closes the room at that index with its tab; the room before it becomes
  // current when it was. The last room stays.
  void ROOMremove(qint64 index);
  // The window title: "Quillhaven v5" while the room has no server name,
  // else server and room name; with " (N%)" while the zoom is not 100 %.
  void updatetitle();
  // Shows the room at that index of roomarray (nothing out of range).
  void ROOMchange(qint64 index);

  std::shared_ptr<TheRoom> currentroom;
  // The room view container; null until the window's controls are made.
  QPointer<ChatEnvironment> ChatEnvironment1;
  // One entry per tab; an entry may be empty.
  std::vector<std::shared_ptr<TheRoom>> roomarray;
  // True during a contextual press in the room: a face under a head prop
  // shows while it is set.
  bool blegging = false;
  // True while the debug console is switched on.
  bool DebugEnabled = false;
  // True while beta debug mode is on.
  bool BetaDebugEnabled = false;
  // True while interface work (a resize, a room change, a web view move) is
  // in progress; the room canvas's painting consults it.
  bool interfaceBusy = false;
  // While set, script errors are written into the script error window.
  bool ShowScriptErrors = true;
  // The handlers of the user's own script, one table for every room; null
  // until the script is read.
  std::shared_ptr<Dictionary> CyborgIpt;
  // The paint stroke being drawn: x, y pairs in room units (the line tool
  // stores them shifted back by half the pen).
  std::vector<qint64> paintpoints;

  // ---- The window's body (its controls, made once when the window is) ----
  QPointer<KeyHolder> keyholding;
  QPointer<CustomTabPanelTabs> CustomTabPanelTabs1;
  QPointer<MainToolbar> MainToolbar1;
  QPointer<QScrollBar> vBar;
  QPointer<QScrollBar> hBar;
  QPointer<QLabel> population;
  QPointer<QLabel> StaticText2;
  QPointer<ThemedBevelButton> btnMultiWhisper;
  QPointer<QWidget> btnEmojiPicker;
  QPointer<QWidget> btnTranslate;
  QPointer<QLineEdit> TextField2;

  // The whisper status line. Shown with every "&" doubled, so the label takes
  // none as a mnemonic, and with the unchanged text as its tooltip; read
  // back with each "&&" as one "&".
  [[nodiscard]] QString StatusMsg() const;
  void setStatusMsg(const QString& text);

  // The last room description an operator copied, shared by every tab, and
  // the byte order of the connection it was made on.
  QByteArray roomcopy;
  bool roomcopyLittleEndian = false;

  // The lines typed in the chat input, for recalling them.
  QStringList chathistory;
  qint64 historyindex = 0;
  // True while the program itself sets the window's geometry: a resize then
  // starts no layout pass of its own.
  bool mResizeGuard = false;

  // ---- Menu items of the shared menu bar, by name ----
  // One accessor per item the program reaches, from one list. Each looks the
  // item up afresh (items come and go: the Operator menu, History entries)
  // and gives nullptr when the bar has no such item; without a menu bar it
  // raises NilObjectException.
#define QH_MAIN_MENU_ACCESSOR(name) [[nodiscard]] MenuItem* name() const;
#include "room/MainMenuItems.inc"
#undef QH_MAIN_MENU_ACCESSOR
  // The two item arrays: the member with that index, or nullptr.
  [[nodiscard]] MenuItem* Soundvolume(qint64 index) const;
  [[nodiscard]] MenuItem* HistoryItem(qint64 index) const;
  // Binds the window's menu actions to their item names (once, at building).
  void AddMenuHandlers();

  // ---- Menu actions of the window ----
  bool FileNewTab_Action();
  bool FileCloseTab_Action();
  bool FileDisconnect_Action();
  bool FileReconnect_Action();
  bool FileAROff_Action();
  bool FileAR1_Action();
  bool FileAR2_Action();
  bool FileAR5_Action();
  bool FileARTries3_Action();
  bool FileARTries5_Action();
  bool FileARTries10_Action();
  bool Soundvolume_Action(qint64 index);
  bool OptionsMuteSounds_Action();
  // Stores the automatic reconnect settings (a negative interval or tries of
  // 0 or less leaves that one as it is) and saves them; an interval of 0
  // stops every room's pending reconnect.
  void SetAutoReconnect(qint64 interval, qint64 tries);

  // ---- Window events ----
  // Runs once the body exists: the first room and its tab, the theme
  // colours, the chat input's size.
  void Event_Open();
  // Shows or hides the toolbar; with `relayout` lays the body out again.
  void ToggleToolBar(bool show, bool relayout);
  // Height of the chat input at its normal size (24 once the window opened).
  [[nodiscard]] int BaselineFieldHeight() const { return mBaselineFieldHeight; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Main();
  ~Main() override;

  // Window settings, the controls with their places and anchors, and the
  // binding of their events (ui/MainControls.cpp).
  void BuildBody();
  // The places the controls keep relative to the window's edges.
  QPointer<Anchors> mAnchors;
  int mBaselineFieldHeight = 0;
  int mAppliedInputDelta = 0;
  qint64 mSavedVolume = -1;  // the level before Mute, -1 for none
};
