#include "ui/menus/CyborgMenu.h"

#include "common/Strings.h"

namespace {

const MenuRow kFileMenu[] = {
    {"FileMenu", "", Strings::file, "", true},
    {"FileCloseWindow", "FileMenu", Strings::closewindow, "Ctrl+W", true},
    {"FileSave", "FileMenu", Strings::save, "Ctrl+S", true},
};

}  // namespace

CyborgMenu::CyborgMenu() {
  FileMenu();
  EditMenu();
}

void CyborgMenu::FileMenu() { Build(kFileMenu); }
void CyborgMenu::EditMenu() { Build(EditMenuRows(false, true, true)); }
