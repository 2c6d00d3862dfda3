// The main window's close, which is the program's quit sequence, and its
// saved placement.
#include "common/CrashRing.h"
#include "common/Globals.h"
#include "common/Pref.h"
#include "common/PrefFiles.h"
#include "protocol/RivuroRovar.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "ui/PrefWindows.h"
#include "ui/menus/MenuItem.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTimer>

namespace {

constexpr qint64 kBootCategory = 8;
const QColor kGreen(0x00, 0xFF, 0x00);

void quitLog(const QString& text) {
  Globals::DebugLogCat(kBootCategory, text, kGreen);
  Globals::CrashRingFlush();
}

// Lets socket writes go out; bounded, and the caller re-checks its rooms.
void pumpEvents(int ms) {
  const QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, int(deadline.remainingTime()));
}

}  // namespace

void Main::ApplySavedWindowPosition() {
  Pref::Position position = Pref::PalwinXY;
  if (const MenuItem* snap = ViewSnapWindowtoRoomSize(); snap && snap->Checked() && position.size() >= 4) {
    position[2] = 0;
    position[3] = 0;
  }
  Pref::loadwindowposition(this, position);
}

bool Main::Event_CancelClose(bool appQuitting) {
  if (appQuitting) {
    Globals::appIsQuitting = true;
    QuitMaximized = isMaximized();
    QuitMaximizedKnown = true;
  }
  return false;
}

void Main::Event_Close() {
  if (mClosed) return;
  mClosed = true;
  QuitMaximized = isMaximized();
  QuitMaximizedKnown = true;
  if (mTabBadgeTimer) mTabBadgeTimer->stop();
  StopTabAutoConnect();
  SaveTabSession();
  Pref::savewindowposition(this, Pref::PalwinXY);
  if (RivuroRovar::InitializeEncryption()) {
    if (QuitMaximizedKnown) Pref::Maximized = QuitMaximized;
    Pref::LoadSavePrefs(false);
  }
  quitLog(QStringLiteral("[QUIT] tabs and preferences saved; closing ") + QString::number(roomarray.size()) +
          QStringLiteral(" room(s)"));

  // A copy: the pause below runs events that may change the list.
  const std::vector<std::shared_ptr<TheRoom>> rooms = roomarray;
  bool saidBye = false;
  for (const auto& room : rooms) {
    if (!room || !room->IsConnected() || !room->fullyloggedin) continue;
    room->sendBye();
    room->Flush();
    saidBye = true;
  }
  if (saidBye) pumpEvents(mQuitPumpMs);
  qint64 k = 0;
  for (const auto& room : rooms) {
    ++k;
    if (!room) continue;
    quitLog(QStringLiteral("[QUIT] closing room ") + QString::number(k) + QStringLiteral(": ") + room->servername);
    room->Close();
  }
  quitLog(QStringLiteral("[QUIT] all rooms closed"));
  QCoreApplication::quit();
}

void Main::closeEvent(QCloseEvent* event) {
  // The window never refuses to close; it lives on until the application's
  // own close has reached its rooms.
  const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  Event_CancelClose(app && app->isSavingSession());
  event->accept();
  Event_Close();
}
