#include "ui/WindowHelpers.h"

#include "common/Clock.h"
#include "common/Globals.h"
#include "common/StringUtils.h"
#include "platform/keyboard/Keyboard.h"
#include "platform/win32/ExportTable.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowHandles.h"
#include "room/ChatEnvironment.h"
#include "room/Main.h"
#include "ui/AlertService.h"
#include "ui/GlobalsUi.h"
#include "ui/ThemedButton.h"
#include "ui/controls/ToolTip2.h"

#include <QWidget>

// Looked up by export name at the moment of the call: a missing stand-in
// raises FunctionNotFoundException there, not at start-up.
#define USER32(fn) (*Win32::Resolve<decltype(Win32::fn)>("user32", #fn))

namespace Globals {
namespace {

Win32::HWND mainHandle() { return Win32::HandleOf(Main::existing()); }

// The room canvas ignores mouse-downs until a quarter second after a prompt
// closed, so the click that closed it does not land in the room.
void guardRoomCanvas() { suppressBgClickUntil = Clock::Microseconds() + 250000.0; }

}  // namespace

double WinDpiScale() {
  Main* main = Main::existing();
  ChatEnvironment* container = main ? main->ChatEnvironment1.data() : nullptr;
  if (!container || !container->bg) return 1.0;
  const Win32::HWND handle = Win32::HandleOf(container->bg);
  if (handle == 0) return 1.0;
  const Win32::UINT dpi = USER32(GetDpiForWindow)(handle);
  return dpi >= 48 ? double(dpi) / 96.0 : 1.0;
}

void MakeOwnedByMain(QWidget* window) {
  if (!window) return;
  const Win32::HWND handle = Win32::HandleOf(window);
  const Win32::LONG_PTR style = USER32(GetWindowLongPtrW)(handle, Win32::GWL_EXSTYLE);
  USER32(SetWindowLongPtrW)(handle, Win32::GWL_EXSTYLE, style | Win32::WS_EX_APPWINDOW);
  USER32(SetWindowLongPtrW)(handle, Win32::GWLP_HWNDPARENT, mainHandle());
  USER32(SetWindowPos)
  (handle, 0, 0, 0, 0, 0,
   Win32::SWP_NOSIZE | Win32::SWP_NOMOVE | Win32::SWP_NOZORDER | Win32::SWP_NOACTIVATE | Win32::SWP_FRAMECHANGED);
}

void EnsureMainVisibleWithChild() {
  if (cascadingMinimize) return;
  const Win32::HWND handle = mainHandle();
  if (USER32(IsIconic)(handle) != 0) USER32(ShowWindow)(handle, Win32::SW_RESTORE);
}

void RestoreMainFocusOnClose() {
  const Win32::HWND handle = mainHandle();
  if (USER32(IsWindow)(handle) != 0 && USER32(IsIconic)(handle) == 0) USER32(SetForegroundWindow)(handle);
}

void CloseHelpTag() {
  ToolTip2* tip = AuthorSpotTip.get();
  if (!tip) return;
  tip->setTitle(QString());
  tip->setText(QString());
}

void flipcancelbuttonwithokbutton(QWidget* a, QWidget* b) {
  const int aLeft = a->x();
  a->move(b->x(), a->y());
  b->move(aLeft, b->y());
  b->resize(b->width(), 23);
  a->resize(a->width(), 23);
}

void ShowStandardAlert(QWidget* owner, qint64 icon, const QString& message, const QString& explanation,
                       const QString& actionCaption, const QString& cancelCaption, const QString& alternateCaption,
                       std::function<void(qint64)> done) {
  AlertService::Alert alert;
  alert.owner = owner;
  alert.icon = int(icon);
  alert.message = message;
  alert.explanation = explanation;
  alert.actionCaption = actionCaption;
  alert.cancelCaption = cancelCaption;
  alert.alternateCaption = alternateCaption;
  AlertService::Current().ShowAlert(alert, [done = std::move(done)](int answer) {
    guardRoomCanvas();
    if (done) done(answer);
  });
}

void AskUser(const QString& text, std::function<void()> done) {
  AlertService::Current().ShowMessage(nullptr, text, [done = std::move(done)] {
    guardRoomCanvas();
    if (done) done();
  });
}

bool DialogKey(QWidget* window, const QString& key) {
  if (!window || key.isEmpty()) return false;
  const char16_t code = key.at(0).unicode();
  const bool wantsDefault = code == 13 || code == 3;
  const bool wantsCancel = code == 27;
  if (!wantsDefault && !wantsCancel) return false;
  // With Control or Command the key is a shortcut, not an answer.
  if (Keyboard::AsyncControlKey() || Keyboard::AsyncCommandKey()) return false;
  for (ThemedButton* button : window->findChildren<ThemedButton*>()) {
    if (!button->isVisibleTo(window) || !button->isEnabled()) continue;
    if ((wantsDefault && button->Default) || (wantsCancel && button->Cancel)) {
      button->Push();
      return true;
    }
  }
  return false;
}

QString iTunesSong() {
  // Reads up to 299 characters of a window's title.
  const auto titleOf = [](Win32::HWND window) {
    char16_t buffer[300] = {};
    const int n = USER32(GetWindowTextW)(window, buffer, 300);
    return QString::fromUtf16(buffer, n);
  };
  Win32::HWND window = USER32(FindWindowA)("Winamp v1.x", nullptr);
  QString title = window ? titleOf(window) : QString();
  if (!title.isEmpty()) return StringUtils::RegExReplace(title, QStringLiteral(" - Winamp$"), false);
  if (window == 0) {
    for (const char* cls : {"{DA7CD0DE-1602-45e6-89A1-C2CA151E008E}/1", "{DA7CD0DE-1602-45e6-89A1-C2CA151E008E}",
                            "{97E27FAA-C0B3-4b8e-A693-ED7881E99FC1}", "{E7076D1C-A7BF-4f39-B771-BCBE88F2A2A8}"}) {
      window = USER32(FindWindowA)(cls, nullptr);
      if (window) break;
    }
  }
  title = window ? titleOf(window) : QString();
  if (title.isEmpty()) return QStringLiteral("Nothing");
  return StringUtils::RegExReplace(title, QStringLiteral("\\s*\\[foobar2000.*"), false);
}

void RaiseToolWindowsAboveMain() {}
void RaiseAllChildrenAboveMain() {}
void* MacARPoolPush() { return nullptr; }
void MacARPoolPop(void*) {}

}  // namespace Globals
