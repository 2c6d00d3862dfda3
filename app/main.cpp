// Quillhaven's entry point: brings up the framework, runs the start-up steps
// that exist so far in their order, and the quit steps of the diagnostics.
#include "app/App.h"
#include "common/CrashRing.h"
#include "common/PrefFiles.h"
#include "common/RuntimeException.h"
#include "common/SessionLog.h"
#include "common/StallWatch.h"
#include "services/audiodeclares.h"
#include "ui/PrefAlerts.h"
#include "windows/DiagnosticsHookup.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char** argv) {
  QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillhaven"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

  DiagnosticsHookup::Install();
  // A second start hands its address to the running copy and ends here,
  // before it touches the session log or the settings.
  if (!App::OpenSingleInstance(QCoreApplication::arguments())) return 0;
  App::SetUpUserSupport();
  // Must read the session log before this run's start record is added.
  const QString priorCrash = Globals::DetectPriorCrash();
  Globals::SessionLogOpen();
  (void)priorCrash;  // offered as a crash report once the bug reporter exists
  Pref::UseAlertService();
  Pref::LoadSavePrefs(true);
  // The settings hold values only; each owner applies its own.
  audiodeclares::ApplyVolumeSetting();

  Globals::AppActive = true;
  QObject::connect(&app, &QGuiApplication::applicationStateChanged,
                   [](Qt::ApplicationState state) { Globals::AppActive = state == Qt::ApplicationActive; });
  Globals::StartStallWatch();

  QObject::connect(&app, &QCoreApplication::aboutToQuit, [] {
    App::CloseSingleInstance();
    Globals::CrashRingFlush();
    try {
      Pref::LoadSavePrefs(false);
    } catch (const RuntimeException& e) {
      Globals::DebugLogCat(Globals::DebugCat::BOO, QStringLiteral("[PREF] saving the settings failed: ") + e.Type());
    }
    Globals::SessionLogCloseClean();
    // Once more, so the file holds the ring's last entries of this run.
    Globals::CrashRingFlush();
  });
  return QApplication::exec();
}
