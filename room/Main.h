#pragma once
// The main window: one tab per server connection. Other subsystems reach the
// open rooms and the active room through it, the rooms themselves among
// them, so the class is declared at the room layer; its window parts are
// defined in files of the layers that build them.
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <map>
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
class QTimer;
class RuzuduZizodezizi;
class ThemedBevelButton;
class TheRoom;

// The room operations the chat input and the window's keys hand lines and
// keys to. Each is a hook so the room chat can install its own; until then
// the window's defaults do what the room already offers (an unset hook does
// nothing and takes no key).
struct ChatInputRoute {
  // Runs a typed line that begins with "~" as a client command.
  std::function<void(TheRoom& room, const QString& line)> chatComs;
  // Runs the OUTCHAT handlers over the line; they may change or empty it.
  std::function<void(TheRoom& room, QString& line)> runscriptOUTCHAT;
  // Drops one whisper target.
  std::function<void(TheRoom& room, qint64 userId)> RemoveWhisperUser;
  // A function key taken as an avatar macro key.
  std::function<bool(TheRoom& room, qint64 code)> MacroKeys;
  // A keypad key that changes the avatar's face or colour (and applies it).
  std::function<bool(TheRoom& room)> keydownface;
};

// What the main window keeps of each tab beside its room.
struct TabView {
  // Scroll bar positions to restore when the tab comes to the front again.
  qint64 savedScrollX = 0;
  qint64 savedScrollY = 0;
  // The background changed while the tab was in the background: the next
  // switch to it fits the room again.
  bool needsRoomFit = false;
  // A zoom and scroll positions waiting for the room's first background
  // (a restored tab), applied once and then cleared.
  float pendingZoom = 1.0f;
  bool hasPendingZoom = false;
  qint64 pendingScrollX = 0;
  qint64 pendingScrollY = 0;
  bool hasPendingScroll = false;
};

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
  // When the paint drag last took a point (microseconds).
  double dragdrawtime = 0;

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

  // ---- The chat input and the window's key routing ----
  // Where typed lines and keys go in the room.
  ChatInputRoute chatRoute;
  // The chat input's key handler: true consumes the key (key text as the
  // key events give it, modifiers as recorded for the event).
  bool TextField2_KeyDown(const QString& key, Qt::KeyboardModifiers modifiers);
  // Offers a key to the active room's macro and face keys, then (when
  // `forward`) to the chat input; true when it was taken.
  bool KeyDown(const QString& key, bool forward, Qt::KeyboardModifiers modifiers = {});
  // Moves a printable key typed elsewhere into the chat input.
  bool KeyDownChat(const QString& key, Qt::KeyboardModifiers modifiers = {});
  // Ctrl+Tab: the next tab, wrapping to the first.
  bool TabTabs(const QString& key);

  // ---- Tab strip events ----
  void CustomTabPanelTabs1_TabChanged(qint64 index);
  [[nodiscard]] bool CustomTabPanelTabs1_CancelRemoveTab(qint64 index) const;
  void CustomTabPanelTabs1_TabRemoved(qint64 index);
  void CustomTabPanelTabs1_TabsReordered(qint64 fromIndex, qint64 toIndex);
  // Brings the tab of that room to the front (nothing for a room not here).
  void ROOMChange(const std::shared_ptr<TheRoom>& room);
  // The active room's script controller.
  [[nodiscard]] RuzuduZizodezizi& CurrentController() const;
  // Shows or hides the web-page views of the active room.
  void ShowHideWebViewers(bool show);
  // Repaints the active room in full.
  void UpdateEnvironment();
  // Rebuilds every occupant's name tag in every room.
  void updateusernametags();
  // Runs the IDLE event in every room, in tab order.
  void TriggerIdleEvents();

  // ---- Opening and quitting ----
  // The close may always go ahead; an application quit is remembered.
  bool Event_CancelClose(bool appQuitting);
  // The quit sequence: session and settings saved, goodbyes, every room
  // closed, then the application asked to quit.
  void Event_Close();
  void ApplySavedWindowPosition();
  // Writes the open tabs into the saved-tab lines (not the settings file).
  void SaveTabSession();
  // Reopens the saved tabs offline, the first in the window's existing tab;
  // the number of tabs filled.
  qint64 RestoreTabSession();
  // Sends a line typed in the chat input through the room; `whisper` is
  // whether the room had whisper targets when the key came.
  void SendChatLine(const std::shared_ptr<TheRoom>& room, QString line, bool whisper);
  // The window's maximized state captured at quit, and whether it was.
  bool QuitMaximized = false;
  bool QuitMaximizedKnown = false;
  // ---- Restored tabs connected one at a time ----
  void StartTabAutoConnect();
  void StopTabAutoConnect();
  void TabAutoConnectTick();
  std::vector<std::shared_ptr<TheRoom>> mAutoConnectQueue;
  qint64 mAutoConnectNext = 0;
  std::shared_ptr<TheRoom> mAutoConnectRoom;
  double mAutoConnectDeadline = 0;
  QPointer<QTimer> mAutoConnectTimer;

  // ---- The key timer's tick and the idle latch ----
  // Pace, the held-key display flips, the idle event once per idle spell.
  void keyholding_Action();
  // True from the tick that ran IDLE until a tick sees recent input.
  bool idle = false;

  // ---- The user's own script ----
  // Parses the text (empty: the text of Cyborg.txt) into CyborgIpt; false
  // when there was no file or it could not be read.
  bool parseCYBORG(const QString& script);

  // ---- Tab status icons and unread badges ----
  // 1 connected, 2 chat, 3 lost, 4 offline, 5 page, 6 whisper, -1 the
  // server's icon changed; counts chat and whispers of background tabs.
  void ChangeTabStatus(const std::shared_ptr<TheRoom>& room, qint64 status);
  void ApplyTabBadgePref();
  void StartTabBadgeTimer();
  void TabBadgeTick();
  QPointer<QTimer> mTabBadgeTimer;

  // ---- The window's own keys and wheel ----
  // Tab toggles the focus between the input and the room; other keys go to
  // the room and on to the chat input.
  bool Event_KeyDown(const QString& key);
  // Control with the wheel zooms: up (delta below 0) in, anything else out.
  bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);

  // The view state of a room's tab, made on first use; kept while the room
  // object lives (the key never matches a later room).
  TabView& tabView(const std::shared_ptr<TheRoom>& room);

  // The pause after the goodbyes (ms), for tests.
  int mQuitPumpMs = 50;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  Main();
  ~Main() override;

  // Window settings, the controls with their places and anchors, and the
  // binding of their events (ui/MainControls.cpp).
  void BuildBody();
  // The chat input's hooks as far as the room offers them today.
  void InstallChatInputDefaults();
  // The places the controls keep relative to the window's edges.
  QPointer<Anchors> mAnchors;
  int mBaselineFieldHeight = 0;
  int mAppliedInputDelta = 0;
  qint64 mSavedVolume = -1;  // the level before Mute, -1 for none
  bool mClosed = false;      // the quit sequence has run
  int mWheelRemainder = 0;   // wheel units short of a whole step
  std::map<std::weak_ptr<TheRoom>, TabView, std::owner_less<>> mTabViews;
};
