// The sound volume as the Sound Volume submenu shows it, and speech.
#include "app/App.h"
#include "common/Pref.h"
#include "room/RoomHost.h"
#include "services/audiodeclares.h"
#include "ui/menus/Menu.h"
#include "ui/menus/MenuItem.h"

namespace {

MenuItem* level(int index) { return Menu::instance()->FindItem(QStringLiteral("Soundvolume"), index); }

}  // namespace

std::int64_t App::getSoundVolume() {
  for (int i = 0; const MenuItem* member = level(i); ++i)
    if (member->Checked()) return i;
  return 0;
}

void App::setSoundVolume(std::int64_t volume) {
  // Where the levels were replaced by a plain Sounds item there is nothing
  // to tick.
  if (!level(0)) return;
  const std::int64_t chosen = volume <= 0 ? 0 : volume;
  MenuItem* member = level(int(chosen));
  // Only the callers' levels 0 to 10 exist; another leaves the volume alone.
  if (!member) return;
  member->SetChecked(true);
  audiodeclares::volume(chosen);
}

bool App::OptionsSpeechOn_Action() {
  // Choosing the item has switched the setting already.
  if (Pref::speechOn)
    if (const auto& speak = RoomHosting::Host().SpeakText) speak(QStringLiteral("Can you hear me now?"), false);
  return true;
}
