#pragma once
// The menu bar of the live directory window: File (Refresh Icons), the
// Categories whose ticks filter the server list, View Size (the list's row
// height) and Help. No item has a shortcut.
//
// The ticks are views of the directory's settings: each category of the
// flags byte Pref::LiveDirectortCats (Adults ticked while bit 0 is set, the
// other seven ticked while their bit is clear) and the row size
// Pref::LiveDirectorySize (25 Small, 100 Large, anything else Medium).
// Choosing a category flips it, except Adults, whose handler asks the user's
// age first; choosing a size stores it.
#include "ui/menus/MenuBar.h"

class DirectoryMenu final : public MenuBar, public SharedMenuBar<DirectoryMenu> {
 public:
  DirectoryMenu();

  void FileMenu();
  void CategoryOptionsMenu();
  void ViewMenu();
  void PortalHelpMenu();

  // False when the category text of a server names a category whose item is
  // not ticked. The directory's category names are English whatever the
  // language of the captions; "All Ages" and "Anime" match ignoring case,
  // the others exactly.
  [[nodiscard]] bool ShownCategory(const QString& category) const;
};
