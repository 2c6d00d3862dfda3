#include "ui/theme/Theme.h"

#include "common/Pref.h"

#include <QHash>

#include <optional>

namespace Theme {
namespace {

const char* const kSlots[] = {"bg_window", "bg_panel",     "bg_input",       "text_primary", "text_secondary",
                              "accent",    "accent_hover", "accent_pressed", "border",       "shadow",
                              "error",     "success",      "bg_toolbar",     "bg_chrome"};
constexpr int kSlotCount = 14;
constexpr int kRegisteredSlots = 12;

struct Builtin {
  const char* name;
  bool dark;
  QRgb colours[kSlotCount];
};

// The built-in themes in registration order, colours in slot order.
const Builtin kBuiltins[] = {
    {"classic",
     false,
     {0xD4D4D4, 0xDCDCDC, 0xFFFFFF, 0x000000, 0x505050, 0x0066CC, 0x1A7FDF, 0x0052A3, 0x909090, 0x000000, 0xCC0000,
      0x006633, 0xE8E8E8, 0xC8C8C8}},
    {"dark",
     true,
     {0x1E1E1E, 0x252526, 0x3C3C3C, 0xCCCCCC, 0x888888, 0x0E639C, 0x1177BB, 0x0A4F7F, 0x3E3E42, 0x000000, 0xF44336,
      0x4CAF50, 0x2D2D30, 0x252526}},
    {"light",
     false,
     {0xF3F3F3, 0xFFFFFF, 0xFFFFFF, 0x202020, 0x666666, 0x0066CC, 0x1A7FDF, 0x0052A3, 0xD4D4D4, 0x000000, 0xD32F2F,
      0x388E3C, 0xFFFFFF, 0xE6E6E6}},
    {"Ocean",
     true,
     {0x0E1A2D, 0x142640, 0x1F3554, 0xDCE7F2, 0x7A94B0, 0x5AB0F0, 0x7EC2F5, 0x3D95D5, 0x2D466A, 0x000000, 0xFF6B6B,
      0x51C97D, 0x1A2E47, 0x0C1726}},
    {"Dracula",
     true,
     {0x282A36, 0x343746, 0x44475A, 0xF8F8F2, 0xB4B8C6, 0xBD93F9, 0xD0AEFC, 0x9D77D3, 0x44475A, 0x000000, 0xFF5555,
      0x50FA7B, 0x21222C, 0x1E1F29}},
    {"Solarized Dark",
     true,
     {0x002B36, 0x073642, 0x05303C, 0x93A1A1, 0x839496, 0x268BD2, 0x4AA9E8, 0x1A6FB0, 0x586E75, 0x000000, 0xDC322F,
      0x859900, 0x053744, 0x002028}},
    {"Solarized Light",
     false,
     {0xFDF6E3, 0xEEE8D5, 0xFFFFFF, 0x586E75, 0x657B83, 0x268BD2, 0x4AA9E8, 0x1A6FB0, 0xD6D0BC, 0x786E2D, 0xDC322F,
      0x859900, 0xFBF1D5, 0xE8E0C5}},
    {"Monokai",
     true,
     {0x272822, 0x34352F, 0x3E3D32, 0xF8F8F2, 0x908F89, 0x66D9EF, 0x92E3F5, 0x4FB5CC, 0x49483E, 0x000000, 0xF92672,
      0xA6E22E, 0x21221D, 0x1D1E19}},
    {"Nord",
     true,
     {0x2E3440, 0x3B4252, 0x434C5E, 0xECEFF4, 0x8FBCBB, 0x88C0D0, 0xACD3DC, 0x6A9EAE, 0x4C566A, 0x000000, 0xBF616A,
      0xA3BE8C, 0x353C4A, 0x252A35}},
    {"Sunset",
     false,
     {0xFFF6EE, 0xFFEEDF, 0xFFFFFF, 0x6B2C24, 0xA45A47, 0xF26B3F, 0xFB8460, 0xC04F2A, 0xEBC5AB, 0x7A4B2A, 0xD32F2F,
      0x5A8F3F, 0xFFF1E4, 0xFCE5D2}},
};

// Slot name (folded) to colour.
using Palette = QHash<QString, QColor>;

struct Registry {
  QHash<QString, Palette> palettes;  // by folded theme name
  QHash<QString, bool> isDark;       // by folded theme name
};

// Empty until the first load; the maps exist before anything is registered,
// so a registration made while loading never loads again.
std::optional<Registry>& registry() {
  static std::optional<Registry> r;
  return r;
}

QString& current() {
  static QString name = QStringLiteral("classic");
  return name;
}

QString key(const QString& name) { return name.toCaseFolded(); }

}  // namespace

void EnsurePalettesLoaded() {
  if (registry()) return;
  registry().emplace();
  for (const Builtin& theme : kBuiltins) {
    QList<QColor> firstTwelve;
    for (int i = 0; i < kRegisteredSlots; ++i) firstTwelve.append(QColor(theme.colours[i]));
    const QString name = QString::fromLatin1(theme.name);
    RegisterBuiltin(name, theme.dark, firstTwelve);
    Palette& palette = registry()->palettes[key(name)];
    for (int i = kRegisteredSlots; i < kSlotCount; ++i)
      palette.insert(key(QLatin1String(kSlots[i])), QColor(theme.colours[i]));
  }
}

void RegisterBuiltin(const QString& name, bool dark, const QList<QColor>& firstTwelve) {
  Palette palette;
  for (int i = 0; i < kRegisteredSlots && i < firstTwelve.size(); ++i)
    palette.insert(key(QLatin1String(kSlots[i])), firstTwelve[i]);
  registry()->palettes.insert(key(name), palette);
  registry()->isDark.insert(key(name), dark);
}

QString Current() {
  if (current().isEmpty()) current() = QStringLiteral("classic");
  return current();
}

void SetTheme(const QString& name) {
  EnsurePalettesLoaded();
  if (!registry()->palettes.contains(key(name))) return;
  current() = name;
  IsDark = registry()->isDark.value(key(name), false);
  Pref::themeName = name;
  Pref::chatLogDark = IsDark;
}

QColor GetColor(const QString& slot) {
  EnsurePalettesLoaded();
  const auto palette = registry()->palettes.constFind(key(Current()));
  if (palette == registry()->palettes.constEnd()) return QColor(Qt::black);
  return palette->value(key(slot), QColor(Qt::black));
}

QStringList GetSlotNames() {
  QStringList names;
  for (const char* slot : kSlots) names.append(QLatin1String(slot));
  return names;
}

}  // namespace Theme
