#pragma once
// The window background colour carried onto the main window, its toolbar
// and the prop window.
#include <QColor>
#include <QString>

#include <optional>

namespace Pref {

// The windows the colour goes to, as the main window provides them.
class EnvoColorTargets {
 public:
  virtual ~EnvoColorTargets() = default;
  // The main window's background colour, when it has one.
  [[nodiscard]] virtual std::optional<QColor> MainBackground() const = 0;
  // The toolbar paints this when its theme colour cannot be had.
  virtual void SetToolbarCustomColor(const QColor& colour) = 0;
  virtual void SetMainBackground(const QColor& colour) = 0;
  [[nodiscard]] virtual bool PropBagOpen() const = 0;
  virtual void SetPropWindowBackground(const QColor& colour) = 0;
  virtual void FocusRoomCanvas() = 0;
  // The colour picker, opened on `start` with the prompt; nothing when the
  // user cancels.
  [[nodiscard]] virtual std::optional<QColor> PickColor(const QColor& start, const QString& prompt) = 0;
};

// Applies the colour (after asking for one when `ask`): toolbar, main window,
// the prop window only while the bag is open and its menu item is ticked,
// then the keyboard focus to the room. On return `colour` holds what was
// applied, or on cancel the colour the picker started from.
void SetEnvoColor(QColor& colour, bool ask, EnvoColorTargets& targets);

}  // namespace Pref
