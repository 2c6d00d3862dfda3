#pragma once
// The application object: the opening and quit sequences and their
// single-instance step. The program's name, version and folders are in
// common/AppInfo.h.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class App final {
 public:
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
  };
  using StepObserver = std::function<void(Step)>;

  // The opening sequence, up to the event loop. False when this copy is a
  // second start that handed its address on: the program then ends without
  // a window.
  static bool Event_Open(const QStringList& arguments, const StepObserver& observe = {});
  // The quit sequence, once, as the event loop ends.
  static void Event_Close(const StepObserver& observe = {});
  // The crash ring the previous run left when it ended without its quit
  // sequence, as the opening sequence found it; empty when it ended cleanly.
  [[nodiscard]] static QString PriorCrashLog();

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
  // True in the copy that holds the single-instance lock and listens.
  static inline bool mainapp = false;
};
