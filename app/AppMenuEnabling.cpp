// The application's menu-enabling step and its activation event.
#include "app/App.h"
#include "common/Pref.h"
#include "common/StallWatch.h"
#include "common/Strings.h"
#include "media/WebView2.h"
#include "room/DoorInfo.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "ui/menus/Menu.h"
#include "ui/menus/MenuItem.h"

namespace {

MenuItem& item(Menu& menu, const char* name) { return menu.RequireItem(QLatin1String(name)); }

}  // namespace

void App::Event_EnableMenuItems() {
  Menu& menu = *Menu::instance();
  // The bar declares these three with fixed English captions.
  item(menu, "CyborgParent").SetText(Strings::cyborgMenu());
  item(menu, "CyborgSyntaxColors").SetText(Strings::cyborgSyntaxColors());
  item(menu, "CyborgDarkMode").SetText(Strings::darkMode());

  MenuItem& translate = item(menu, "OptionsTranslate");
  translate.SetChecked(Pref::translateEnabled);
  item(menu, "OptionsClassicChatLog").SetChecked(!Pref::useNewChatLog);
  QString caption = Strings::translate_menu();
  if (Pref::translateEnabled && !Pref::translateTargetLang.isEmpty())
    caption += QStringLiteral(" (") + Pref::translateTargetLang.toUpper() + u')';
  translate.SetText(caption);

  item(menu, "OptionsSoundVolume").SetEnabled(true);

  // Entry 0 of a room's history is a placeholder: nothing lies before entry 1.
  const Main* main = Main::existing();
  if (const std::shared_ptr<TheRoom> room = main ? main->currentroom : nullptr) {
    if (room->RoomHistoryINDEX > 1) item(menu, "OptionsBack").SetEnabled(true);
    if (room->RoomHistoryINDEX + 1 <= qint64(room->RoomHistory.size()) - 1) item(menu, "OptionsForth").SetEnabled(true);
  }
  if (!Pref::homevivivu.isEmpty()) item(menu, "HistoryHome").SetEnabled(true);
  item(menu, "FileCloseWindow").SetEnabled(true);
  menu.UpdatePasteItem();
}

void App::Event_Activate() {
  Globals::AppActive = true;
  if (!AppOpenComplete) return;
  const Main* main = Main::existing();
  const std::shared_ptr<TheRoom> room = main ? main->currentroom : nullptr;
  if (!room) return;
  // The web views lose their transparent background while the program is
  // in the background.
  for (const std::shared_ptr<DoorInfo>& spot : room->door)
    if (spot && spot->webViewerActive && spot->webViewHandle >= 0 && spot->webViewTransparent)
      (void)WebView2::WV2_SetTransparentView(spot->webViewHandle, 1);
}
