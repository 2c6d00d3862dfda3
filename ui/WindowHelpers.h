#pragma once
// Helpers around windows and simple dialogs: the room view's display scale, tool windows tied to the main window, the
// room canvas's tooltip, the standard alerts (which guard the room against the click that closed them), the keyboard
// answer of theme-drawn dialogs and the now-playing text of a media player.
#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace Globals {

// True while the main window's deactivate handling minimizes the tool
// windows along with itself.
inline bool cascadingMinimize = false;
// Native handles of the windows hidden when the main window was minimized.
inline QList<qint64> minimizeHidden;
// Native handles in stacking order, recorded before the main window minimizes.
inline QList<qint64> preMinimizeZOrder;

// The scale of the room view's display: its DPI / 96, 1.0 when there is no
// room view or its DPI is below 48.
[[nodiscard]] double WinDpiScale();

// Makes the main window the owner of a tool window, which keeps its place,
// size and stacking and is not activated. Nothing for no window.
void MakeOwnedByMain(QWidget* window);
// Restores a minimized main window (not while cascadingMinimize).
void EnsureMainVisibleWithChild();
// Brings a main window that is not minimized to the front.
void RestoreMainFocusOnClose();

// Empties the room canvas's tooltip (nothing when there is none).
void CloseHelpTag();

// Swaps the horizontal places of two buttons and sets both heights to 23.
void flipcancelbuttonwithokbutton(QWidget* a, QWidget* b);

// The standard confirmation alert, shown without blocking. `done` gets 1
// for the action button, 2 for cancel, 3 for the alternate button, 0 for
// anything else. Empty cancel or alternate captions leave those buttons out.
// Mouse-downs on the room canvas are ignored for 250 ms after it closes.
void ShowStandardAlert(QWidget* owner, qint64 icon, const QString& message, const QString& explanation,
                       const QString& actionCaption, const QString& cancelCaption, const QString& alternateCaption,
                       std::function<void(qint64)> done = {});
// A plain message box with OK, shown without blocking; guards the room
// canvas the same way when it closes.
void AskUser(const QString& text, std::function<void()> done = {});

// Return, the keypad Enter or Esc pressed in a dialog of theme-drawn buttons:
// pushes the first visible, enabled default button (Return, Enter) or cancel
// button (Esc) and gives true. False for no window, other keys, while
// Control or Command is held, or when no button qualifies.
bool DialogKey(QWidget* window, const QString& key);

// The title of a running Winamp or foobar2000 window without the player's
// name, or "Nothing".
[[nodiscard]] QString iTunesSong();

// Stacking of tool windows is the window system's here: no effect.
void RaiseToolWindowsAboveMain();
void RaiseAllChildrenAboveMain();
// Autorelease pools do not exist here: null and no effect.
[[nodiscard]] void* MacARPoolPush();
void MacARPoolPop(void* pool);

}  // namespace Globals
