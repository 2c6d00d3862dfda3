#include "ui/menus/AuthorMenu.h"

AuthorMenu::AuthorMenu() { EditMenu(); }

void AuthorMenu::EditMenu() { Build(EditMenuRows(true, true, true)); }
