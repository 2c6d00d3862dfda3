#include "common/PrefEnvoColor.h"

#include "common/Pref.h"
#include "common/Strings.h"

#include <QGuiApplication>
#include <QPalette>

namespace Pref {

void SetEnvoColor(QColor& colour, bool ask, EnvoColorTargets& targets) {
  QColor working = colour;
  if (ask) {
    working = targets.MainBackground().value_or(QGuiApplication::palette().color(QPalette::Window));
    const auto chosen = targets.PickColor(working, Strings::selectacolor());
    if (!chosen) {
      colour = working;
      return;
    }
    working = *chosen;
  }
  targets.SetToolbarCustomColor(working);
  targets.SetMainBackground(working);
  if (targets.PropBagOpen() && propWindowOpen) targets.SetPropWindowBackground(working);
  targets.FocusRoomCanvas();
  colour = working;
}

}  // namespace Pref
