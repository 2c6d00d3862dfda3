#pragma once
// The menu bar of the room authoring window's script page: one Edit menu
// whose standard items act on the focused control, and Find, which the
// window handles.
#include "ui/menus/MenuBar.h"

class AuthorMenu final : public MenuBar, public SharedMenuBar<AuthorMenu> {
 public:
  AuthorMenu();

  void EditMenu();
};
