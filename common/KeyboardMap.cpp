#include "common/KeyboardMap.h"

#include "common/StringUtils.h"

namespace Globals {
namespace {

// Puts a code in the map entry its key name selects; names the program does
// not look at are ignored.
void place(std::uint8_t code, const QString& name) {
  struct Field {
    const char* name;
    std::uint8_t KeyCodes::*field;
  };
  static const Field fields[] = {
      {"Left", &KeyCodes::Left},     {"Right", &KeyCodes::Right},
      {"Up", &KeyCodes::Up},         {"Down", &KeyCodes::Down},
      {"Return", &KeyCodes::Return}, {"Enter", &KeyCodes::Enter},
      {"Delete", &KeyCodes::Delete}, {"Backspace", &KeyCodes::Backspace},
      {"Space", &KeyCodes::Space},   {"Esc", &KeyCodes::Esc},
      {"Tab", &KeyCodes::Tab},
  };
  for (const Field& f : fields) {
    if (name == QLatin1String(f.name)) {
      Keys.*f.field = code;
      return;
    }
  }
  if (name.size() == 1 && name[0] >= u'0' && name[0] <= u'9') {
    NumberKeys[size_t(name[0].unicode() - u'0')] = code;
    return;
  }
  if (name.size() >= 2 && name.size() <= 3 && name[0] == u'F') {
    bool ok = false;
    const int n = name.mid(1).toInt(&ok);
    if (ok && n >= 1 && n <= 12 && name[1] != u'0') FunctionKeys[size_t(n - 1)] = code;
    return;
  }
  if (name.size() == 3 && name.startsWith(QLatin1String("KP"))) {
    const QChar last = name[2];
    if (last >= u'0' && last <= u'9')
      NumberPadKeys[size_t(last.unicode() - u'0')] = code;
    else if (last == u'.')
      NumberPadKeys[10] = code;
    else if (last == u'/')
      NumberPadKeys[11] = code;
    else if (last == u'*')
      NumberPadKeys[12] = code;
    else if (last == u'-')
      Keys.KPMinus = code;
    else if (last == u'+')
      Keys.KPPlus = code;
  }
}

}  // namespace

void LoadKeyboardMap() {
  Keyboard::StartWatching();

  // Codes rise, so when two codes share a name the higher one stays.
  for (int code = 0; code <= 255; ++code) {
    const QString name = Keyboard::KeyName(code);
    if (!name.isEmpty()) place(std::uint8_t(code), name);
  }

  StringUtils::LoadAccentFilters();
  StringUtils::LoadAsciiConverter();
}

bool FunctionKeyHeld() {
  for (auto it = FunctionKeys.rbegin(); it != FunctionKeys.rend(); ++it)
    if (Keyboard::AsyncKeyDown(*it)) return true;
  return false;
}

qint64 KeyDownFaceChange() {
  for (qint64 face = qint64(NumberPadKeys.size()) - 1; face >= 0; --face)
    if (Keyboard::AsyncKeyDown(NumberPadKeys[size_t(face)])) return face;
  return -1;
}

qint64 KeyDownFaceColorChange() {
  if (Keyboard::AsyncKeyDown(Keys.KPMinus)) return -1;
  if (Keyboard::AsyncKeyDown(Keys.KPPlus)) return 1;
  return 0;
}

}  // namespace Globals
