#pragma once
// The main window's menu-enabling step: the items that can be chosen only
// in some states, and the ticks of the automatic reconnect choices.
class Main;

namespace MainMenuEnabling {

// Enables what the active room and the open tabs allow (it never disables:
// the refresh has started those items disabled) and sets the seven
// reconnect ticks from the settings.
void Event_EnableMenuItems(Main& main);

}  // namespace MainMenuEnabling
