// The opening and quit sequences of the application object.
#include "app/App.h"
#include "app/DiagnosticsHookup.h"
#include "app/PropHookup.h"
#include "app/RoomHookup.h"
#include "common/AppInfo.h"
#include "common/CrashRing.h"
#include "common/Globals.h"
#include "common/KeyboardMap.h"
#include "common/PrefFiles.h"
#include "common/RuntimeException.h"
#include "common/SessionLog.h"
#include "common/StallWatch.h"
#include "services/audiodeclares.h"
#include "ui/PrefAlerts.h"

namespace {

QString& priorCrashLog() {
  static QString log;
  return log;
}

}  // namespace

bool App::Event_Open(const QStringList& arguments, const StepObserver& observe) {
  const auto step = [&observe](Step s) {
    if (observe) observe(s);
  };
  step(Step::InstallDiagnostics);
  DiagnosticsHookup::Install();
  // A second start hands its address to the running copy and ends here,
  // before it touches the session log or the settings.
  step(Step::SingleInstance);
  if (!OpenSingleInstance(arguments)) return false;
  Globals::MyLineEnd = QStringLiteral("\n");

  Globals::AppActive = true;
  // Installs the held-key watcher (Escape cancels a connection, the function
  // and keypad keys act while held) and builds the text converters' tables
  // before anything converts.
  step(Step::LoadKeyboardMap);
  Globals::LoadKeyboardMap();
  step(Step::StartStallWatch);
  Globals::StartStallWatch();

  step(Step::UserSupport);
  AppInfo::SetUpUserSupport();
  // Must read the session log before this run's start record is added.
  step(Step::DetectPriorCrash);
  priorCrashLog() = Globals::DetectPriorCrash();
  step(Step::SessionLogOpen);
  Globals::SessionLogOpen();
  Pref::UseAlertService();
  RoomHookup::Install();
  PropHookup::Install();
  step(Step::LoadSettings);
  Pref::LoadSavePrefs(true);
  // The settings hold values only; each owner applies its own.
  audiodeclares::ApplyVolumeSetting();
  return true;
}

void App::Event_Close(const StepObserver& observe) {
  const auto step = [&observe](Step s) {
    if (observe) observe(s);
  };
  // Never reset: the windows stop re-laying themselves out from here on.
  Globals::appIsQuitting = true;
  step(Step::CloseSingleInstance);
  CloseSingleInstance();
  step(Step::CrashRingFlush);
  Globals::CrashRingFlush();
  step(Step::SaveSettings);
  try {
    Pref::LoadSavePrefs(false);
  } catch (const RuntimeException& e) {
    Globals::DebugLogCat(Globals::DebugCat::BOO, QStringLiteral("[PREF] saving the settings failed: ") + e.Type());
  }
  step(Step::SessionLogCloseClean);
  Globals::SessionLogCloseClean();
  // Once more, so the file holds the ring's last entries of this run.
  step(Step::CrashRingFlush);
  Globals::CrashRingFlush();
}

QString App::PriorCrashLog() { return priorCrashLog(); }
