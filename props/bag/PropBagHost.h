#pragma once
// What the prop bag store needs of the layers above it: message boxes,
// the file browser, the alert sound and the prop bag window. The
// application installs it at start-up and tests install fakes; until then
// messages go to the debug log only.
#include <QColor>
#include <QString>

#include <functional>

namespace PropM {

struct PropBagHost {
  // A message box (not waited for).
  std::function<void(const QString& text)> showMessage;
  // Shows a folder in the system's file browser, in front.
  std::function<void(const QString& folder)> showFolder;
  // The system alert sound.
  std::function<void()> beep;
  // The caution alert of emptying the Trash: calls `done` with the answer
  // (1 action, 2 cancel).
  std::function<void(const QString& message, const QString& explanation, const QString& action, const QString& cancel,
                     std::function<void(int)> done)>
      askAlert;
  // After favourites changed: whether the prop bag window is open, and its
  // refresh (selection cleared when asked, controls and counts updated).
  std::function<bool()> propWindowOpen;
  std::function<void(bool clearSelection)> refreshPropWindow;
  // The shared progress window: shown, closed, its first message line, its
  // bar's maximum, and one step of the bar (which may let the event loop
  // run now and then).
  std::function<void()> progressShow;
  std::function<void()> progressClose;
  std::function<void(const QString& message)> progressMessage;
  std::function<void(double maximum)> progressMaximum;
  std::function<void()> progressStep;
  // Sets the bar's value, repaints and lets waiting events run once.
  std::function<void(double value)> progressValue;
  // True while Alt, Control or the command key is held.
  std::function<bool()> modifierHeld;
  // A line in the current room's chat log; without a room, the debug log.
  std::function<void(const QString& text, const QColor& colour)> roomLog;
  // Whether the prop editor is open, and bringing it to the front.
  std::function<bool()> propEditorOpen;
  std::function<void()> showPropEditor;
};

void SetPropBagHost(PropBagHost host);
[[nodiscard]] const PropBagHost& CurrentPropBagHost();

// True while the prop editor is open: sounds the alert and brings the
// editor to the front, so the caller refuses its action.
[[nodiscard]] bool PropEditorInUse();
// Refreshes the prop bag window's controls and counts after props were
// added to the bag.
void updatepropwindow();

// The host's message box, or a debug-log line without one.
void BagMessage(const QString& text);
void BagBeep();
// The progress window through the host (nothing without one).
void BagProgressShow(const QString& message);
void BagProgressMessage(const QString& message);
void BagProgressStep();
void BagProgressMaximum(double maximum);
void BagProgressValue(double value);
void BagProgressClose();
void BagRoomLog(const QString& text, const QColor& colour);

}  // namespace PropM
