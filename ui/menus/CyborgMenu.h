#pragma once
// The menu bar of the Cyborg script editor: File (Close Window, Save) and
// Edit. The editor handles Close Window, Save and Find; the focused text
// control answers the standard edit items, Undo only when it enables it.
#include "ui/menus/MenuBar.h"

class CyborgMenu final : public MenuBar, public SharedMenuBar<CyborgMenu> {
 public:
  CyborgMenu();

  void FileMenu();
  void EditMenu();
};
