// The opening and quit sequences of the application object.
#include "app/App.h"
#include "app/DiagnosticsHookup.h"
#include "app/PropHookup.h"
#include "app/RoomHookup.h"
#include "app/sendinfo.h"
#include "common/AppInfo.h"
#include "common/Clock.h"
#include "common/CrashRing.h"
#include "common/Globals.h"
#include "common/KeyboardMap.h"
#include "common/Pref.h"
#include "common/PrefFiles.h"
#include "common/RuntimeException.h"
#include "common/SessionLog.h"
#include "common/StallWatch.h"
#include "common/Strings.h"
#include "graphics/InterfacePictures.h"
#include "protocol/RivuroRovar.h"
#include "room/Connection.h"
#include "room/Main.h"
#include "room/PerfLog.h"
#include "room/TheRoom.h"
#include "services/audiodeclares.h"
#include "ui/AlertService.h"
#include "ui/PrefAlerts.h"
#include "ui/menus/Menu.h"
#include "ui/menus/MenuItem.h"

#include <QDir>
#include <QFile>
#include <QTimer>

namespace {

// The log colour of the start-up's own lines in the room.
constexpr quint32 kBlue = 0x0000FF;
// The crash report of the previous run waits until the window is up.
constexpr int kCrashPromptDelayMs = 3000;
// The operating system version the program reports (10.0).
constexpr int kReportedMajorVersion = 10;

QString& priorCrashLog() {
  static QString log;
  return log;
}

// Tells the user why the program cannot start; it ends when the message
// closes.
void refuseStart(const QString& text) {
  AlertService::Current().ShowMessage(nullptr, text, [] { QCoreApplication::quit(); });
}

// The place and state of the main window as it opens.
void showMainWindow(bool maximized) {
  Main* main = Main::instance();
  main->hide();
  main->mResizeGuard = true;
  const MenuItem* toolbar = main->OptionsToolbar();
  main->ToggleToolBar(toolbar && toolbar->Checked(), false);
  main->mResizeGuard = true;
  App::opmenuclose();
  main->show();
  if (maximized) {
    Pref::Maximized = true;
    main->showMaximized();
  }
}

// A vivivu: address on the command line, else the home server.
void connectAtStart(const QStringList& arguments) {
  if (const std::optional<QString> address = sendinfo::AddressFromArguments(arguments)) {
    Globals::newconnection(false, false, *address, QString(), nullptr);
  } else if (!Pref::homevivivu.isEmpty()) {
    Globals::newconnection(false, false, Pref::homevivivu, QString(), nullptr);
  }
}

}  // namespace

bool App::Event_Open(const QStringList& arguments, const StepObserver& observe) {
  const auto step = [&observe](Step s) {
    if (observe) observe(s);
  };
  PerfLog::AppOpenBegin();
  step(Step::InstallDiagnostics);
  DiagnosticsHookup::Install();
  Menu* menu = Menu::instance();
  menu->UseSoundsItemForOlderSystems(kReportedMajorVersion);
  // History entries are added below the separator as rooms are visited.
  if (menu->FindItem(QStringLiteral("HistoryItem"), 0)) menu->RemoveHistoryTemplate();
  AddMenuHandlers();

  // A second start hands its address to the running copy and ends here,
  // before it touches the session log or the settings.
  step(Step::SingleInstance);
  if (!OpenSingleInstance(arguments)) return false;
  RemoveTemporaryPropPictures();
  Globals::MyLineEnd = QStringLiteral("\n");
  registryprotocol();

  Globals::AppActive = true;
  // Installs the held-key watcher (Escape cancels a connection, the function
  // and keypad keys act while held) and builds the text converters' tables
  // before anything converts.
  step(Step::LoadKeyboardMap);
  Globals::LoadKeyboardMap();
  step(Step::StartStallWatch);
  Globals::StartStallWatch();

  step(Step::ResourceFiles);
  if (!QDir(AppInfo::ResourceFiles()).exists()) {
    refuseStart(QStringLiteral("Resource Files were not found, looks like you need to re-install."));
    return true;
  }
  step(Step::UserSupport);
  if (AppInfo::SetUpUserSupport().isEmpty()) {
    refuseStart(AppInfo::ProductName() + QStringLiteral(" needs to be re-installed, support files are missing!"));
    return true;
  }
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
  const bool maximizedFromFile = Pref::MaximizedFromFile;
  // The settings hold values only; each owner applies its own.
  audiodeclares::ApplyVolumeSetting();
  if (!Pref::translateAlwaysOn) Pref::translateEnabled = false;
  Globals::InitInterfaceResources();

  step(Step::MainWindow);
  showMainWindow(maximizedFromFile);
  Main* main = Main::instance();
  if (Pref::debugConsoleEnabled) {
    main->DebugEnabled = true;
    Globals::DebugLogCat(Globals::DebugCat::BOO, QStringLiteral("Debug console restored from previous session"),
                         QColor(0x00, 0xFF, 0x00));
  }
  // No connection has been started yet.
  if (main->currentroom) main->currentroom->error = true;

  step(Step::OpenPropBag);
  if (Bag.open) {
    const double bagStartUs = Clock::Microseconds();
    if (!Bag.open()) return true;
    PerfLog::BagLoaded(Clock::Microseconds() - bagStartUs);
  }
  RivuroRovar::InitializeEncryption();

  step(Step::Connect);
  connectAtStart(arguments);
  const std::shared_ptr<TheRoom> room = main->currentroom;
  if (room && !room->Address.isEmpty())
    room->logmsg(Strings::connectingto() + QStringLiteral(": ") + room->Address, kBlue);

  step(Step::UserScript);
  if (room && !QFile::exists(QDir(AppInfo::UserSupport()).filePath(QStringLiteral("Cyborg.txt"))))
    room->logmsg(QStringLiteral("Cyborg.txt ") + Strings::notfound(), kBlue);

  // A bag whose index has outgrown its favourites by far is compacted
  // shortly after the window is up.
  ScheduleStartupPropPurge();

  // The rooms tell servers that this client draws its own name tags.
  Pref::BlowInfoFlags |= 2;
  AppOpenComplete = true;
  PerfLog::AppOpenEnd();
  return true;
}

void App::Event_Close(const StepObserver& observe) {
  const auto step = [&observe](Step s) {
    if (observe) observe(s);
  };
  if (!AppOpenComplete) return;
  // Never reset: the windows stop re-laying themselves out from here on.
  Globals::appIsQuitting = true;
  step(Step::LogOffRooms);
  if (Main* main = Main::existing()) {
    // A copy: saying goodbye may run events that change the list.
    const std::vector<std::shared_ptr<TheRoom>> rooms = main->roomarray;
    for (const auto& room : rooms)
      if (room && room->IsConnected() && room->fullyloggedin) room->disconnect();
  }
  // The bag is closed only when the cipher table already existed: a table
  // built only now means the opening never got as far as the bag.
  if (RivuroRovar::InitializeEncryption()) {
    step(Step::ClosePropBag);
    try {
      if (Bag.close) Bag.close();
    } catch (const RuntimeException& e) {
      // The settings are still saved.
      Globals::DebugLogCat(Globals::DebugCat::BOO, QStringLiteral("[QUIT] closing the prop bag failed: ") + e.Type());
    }
  }
  step(Step::CloseSingleInstance);
  CloseSingleInstance();
  step(Step::CrashRingFlush);
  Globals::CrashRingFlush();
  if (QuitMaximizedKnown) Pref::Maximized = QuitMaximized;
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
