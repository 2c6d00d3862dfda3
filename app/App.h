#pragma once
// The application object: the opening and quit sequences and their
// single-instance step, the last-resort handler of exceptions and the
// application menu's actions. The program's name, version and folders are in
// common/AppInfo.h.
//
// There is one App for the process (main() makes it). The sequences and the
// application-wide state are static, so they run the same in a program whose
// application object is a plain QApplication (the tests').
#include <QApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>
#include <functional>

class MenuItem;
class QTimer;

class App final : public QApplication {
  Q_OBJECT
 public:
  App(int& argc, char** argv);
  ~App() override;

  // The running application object; nullptr where the application is not
  // an App.
  [[nodiscard]] static App* instance();

  // ---- Version data ----
  static constexpr int StageFinal = 3;          // development 0, alpha 1, beta 2, final 3
  [[nodiscard]] static QString ShortVersion();  // "5.0.290.0"
  [[nodiscard]] static QString PackageInfo();   // "Quillhaven"
  [[nodiscard]] static QDateTime BuildDate();   // 2026-10-09 15:55:56, a new value each call
  // True for the seven application events App implements.
  [[nodiscard]] static bool IsEventImplemented(const QString& name);

  // The steps of the opening and quit sequences whose order the diagnostics
  // rely on, each told to an observer just before it runs.
  enum class Step {
    InstallDiagnostics,
    SingleInstance,
    LoadKeyboardMap,
    StartStallWatch,
    UserSupport,
    DetectPriorCrash,
    SessionLogOpen,
    LoadSettings,
    CloseSingleInstance,
    CrashRingFlush,  // twice: before the settings are saved and at the very end
    SaveSettings,
    SessionLogCloseClean,
    // Added later in the sequences; kept after the first ones so their
    // numbers stay.
    ResourceFiles,
    MainWindow,
    OpenPropBag,
    Connect,
    UserScript,
    LogOffRooms,
    ClosePropBag,
  };
  using StepObserver = std::function<void(Step)>;

  // The opening sequence, run once from the event loop's first turn. False
  // when the program must end without a window: a second start that handed
  // its address on or had none, or a start refused for missing folders.
  static bool Event_Open(const QStringList& arguments, const StepObserver& observe = {});
  // The quit sequence, once, as the event loop ends. Nothing unless the
  // opening sequence completed.
  static void Event_Close(const StepObserver& observe = {});
  // The crash ring the previous run left when it ended without its quit
  // sequence, as the opening sequence found it; empty when it ended cleanly.
  [[nodiscard]] static QString PriorCrashLog();

  // The last resort for an exception no handler caught: names it, writes it
  // to the system log (and the desktop debug file in beta debug mode) and
  // asks the user to continue or exit. Returns true (handled) so the event
  // loop goes on until the user answers; "Exit" then ends the program.
  // A second exception while that question is open is only logged.
  static bool Event_UnhandledException(const std::exception& error);
  // The crash text of an exception: kind, " ERROR: ", number, two blanks,
  // message; with "\n\nStack:" when it carries a call stack.
  [[nodiscard]] static QString CrashText(const std::exception& error);
  // Where the last resort writes its system-log lines (tests replace it).
  static inline std::function<void(const QString&)> SystemLog;

  // The single-instance step of the opening. The copy that obtains the
  // lock "<product name> 3" in the user's runtime folder is the running copy:
  // it sets `mainapp`, listens on the channel and goes on starting (true).
  // A copy that finds the lock held hands the "vivivu://" address among
  // `arguments` (QCoreApplication::arguments()) to the running copy, waiting
  // at most 5 s for its answer, or nothing when there is none; it returns
  // false and ends without a window. When the lock cannot be used at all,
  // the copy runs unguarded (true, not listening).
  static bool OpenSingleInstance(const QStringList& arguments);
  // Lets go of the channel and the lock (at quit; tests start over with it).
  static void CloseSingleInstance();

  // Registers the program for vivivu: links: a desktop entry in the user's
  // applications folder and the scheme's default in mimeapps.list (other
  // lines kept). Failures are logged and the start goes on.
  static void registryprotocol();
  // Deletes the temporary prop pictures an earlier run left in the private
  // temporary folder: plain files only, failures ignored.
  static void RemoveTemporaryPropPictures();

  // ---- Menu ----
  // Binds the application's menu actions to their item names.
  static void AddMenuHandlers();
  // Takes the Operator menu off the bar.
  static void opmenuclose();
  // Puts the Operator menu on the bar.
  static void opmenuopen();
  // Zoom of the current room by one step of 0.25 up or down (beep past the
  // limits 3.0 and 0.25); Zreset goes back to 100 %.
  static bool Zlarger();
  static bool Zsmaller();
  static bool ZoomStringsreset_Action();
  static bool FileQuit_Action();
  static bool FileCloseWindow_Action();
  static bool ViewShowDoors_Action();
  static bool ViewShowNames_Action();
  static bool OptionsToolbar_Action();
  static bool HistoryHome_Action();
  static bool viewFullscreen_Action();

  // ---- Menu enabling ----
  // Brings the application's items up to date before a menu opens: the
  // Cyborg captions, the Translate and Classic Chat Log ticks, Sound Volume,
  // Go Back / Go Forward by the current room's history, Home while a home
  // server is set, Close Window, and the Paste item by the clipboard. It
  // only enables, never disables.
  static void Event_EnableMenuItems();

  // ---- Activation ----
  // The program became the active application: it says so, and once the
  // opening is complete the current room's transparent web views get their
  // transparent background again.
  static void Event_Activate();

  // ---- Room history ----
  // One step back or forward in the current room's history; false (nothing
  // changes) without an entry in that direction or while a step is pending.
  static bool backaroom();
  static bool forwardaroom();
  static bool OptionsBack_Action();
  static bool optionsforth_Action();
  // Goes to the place in the tag of the History menu entry with that index.
  static bool HistoryItem_Action(qint64 index);

  // ---- Operator menu ----
  // Switches the coordinate display in the Operator menu's title.
  static bool OperatorShowCoords_Action();

  // ---- View toggles (also the toolbar's) ----
  static void toggledoors();
  static void togglenames();

  // ---- Sound ----
  // The level 0 to 10 whose Sound Volume member is ticked; 0 when none is.
  [[nodiscard]] static std::int64_t getSoundVolume();
  // Ticks the member of the level (0 for a level of 0 or less) and sets the
  // output volume to it.
  static void setSoundVolume(std::int64_t level);
  // Speech on says a test phrase; the tick is the setting, written as the
  // item is chosen.
  static bool OptionsSpeechOn_Action();

  // ---- Help ----
  // The release notes page, relative to the maker's second web site.
  [[nodiscard]] static QString releasenotesURL();
  static bool HelpDocumentation_Action();
  static bool HelpReleaseNotes_Action();
  static bool VivivuHostingBrindlewoods_Action();

  // ---- Prop bag and purges ----
  // Shows the folder that holds the prop bag in the file browser.
  static bool FileRevealPropFile_Action();
  // Asks, then compacts the prop bag.
  static bool PropsPurge_Action();
  // The opening's purge rule: when the bag's index has grown more than
  // 200000 bytes beyond its favourites, says so in the current room and
  // purges half a second later, without asking. True when scheduled.
  static bool ScheduleStartupPropPurge();
  // The scheduled purge itself; runs once.
  static void handlePurgeProps();
  // The pending start-up purge; null when none is pending.
  static inline QTimer* mPurgeTimer = nullptr;

  // The system beep (tests replace it).
  static inline std::function<void()> Beep = [] { QApplication::beep(); };

  // ---- State ----
  // True in the copy that holds the single-instance lock and listens.
  static inline bool mainapp = false;
  // Set once the opening sequence has run to its end.
  static inline bool AppOpenComplete = false;
  // Set by the main window's close: whether it was maximized at quit.
  static inline bool QuitMaximized = false;
  static inline bool QuitMaximizedKnown = false;
  // Guards the last resort against itself.
  static inline bool mInUnhandledException = false;

  // What the opening and quit sequences need of the prop bag: opening it
  // (false: the program is quitting, the opening stops) and closing it.
  // Filled in by the application's hookup once the bag store offers them;
  // empty members do nothing.
  struct BagLink {
    std::function<bool()> open;
    std::function<void()> close;
  };
  static inline BagLink Bag;

  bool notify(QObject* receiver, QEvent* event) override;
};
