#pragma once
// The colour themes: a registry of named themes, each a dark flag and a
// palette of fourteen colour slots, and the current theme, whose colours
// every window and owner-drawn control asks for when it paints.
//
// Theme and slot names compare ignoring letter case. A colour asked for
// before a theme is chosen comes from "classic"; a missing theme or slot
// gives black. Main thread only.
#include <QColor>
#include <QString>
#include <QStringList>

namespace Theme {

// The dark flag of the current theme.
inline bool IsDark = false;

// Registers the built-in themes the first time it runs; returns at once on
// every later call.
void EnsurePalettesLoaded();
// Registers (or replaces) a theme with slots 1 to 12 in slot order; the two
// chrome slots are the loader's to add.
void RegisterBuiltin(const QString& name, bool dark, const QList<QColor>& firstTwelve);

// Name of the current theme ("classic" when none is set).
[[nodiscard]] QString Current();
// Makes a registered theme current and records it in the settings; a name
// that is not registered changes nothing. Colours drawn at paint time show
// the new theme at the next paint.
void SetTheme(const QString& name);
// Colour of the slot in the current theme; black when the theme or the slot
// is missing.
[[nodiscard]] QColor GetColor(const QString& slot);
// The fourteen slot names in slot order.
[[nodiscard]] QStringList GetSlotNames();

}  // namespace Theme
