#pragma once
// The menu bar of the classic prop editor window: File, Edit, Image, View and
// Prop ID, a top-level command without a menu. The window binds its handlers
// to the items by name and enables the Edit commands and Crop itself.
#include "ui/menus/MenuBar.h"

class PropEditorMenu final : public MenuBar, public SharedMenuBar<PropEditorMenu> {
 public:
  // Runs the five builders in bar order.
  PropEditorMenu();

  void FileMenu();
  void EditMenu();
  void ImageMenu();
  void ViewMenu();
  void PropidMenu();
};
