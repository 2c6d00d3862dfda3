#pragma once
// The toolbar's vocabulary and its layout file "Tool Bar2": one
// length-prefixed id per entry, nothing else.
#include "ui/tBarItem.h"

#include <QMap>
#include <QString>

#include <vector>

namespace Pref {

// The 22 buttons that may be placed: caption → id. A new map on every call.
[[nodiscard]] QMap<QString, QString> ToolbarButtonList();
// The caption of a button id; for a spacer or an unknown id, the id itself.
[[nodiscard]] QString ToolbarIconList(const QString& id);
// Fills the toolbar's entries from "Tool Bar2" (replacing what they hold),
// or with the default layout when nothing could be read.
void ToolbarLoad(std::vector<tBarItem>& buttons);
// The 17 entries of the default layout.
void ToolbarReset(std::vector<tBarItem>& buttons);
// Writes the entries' ids to "Tool Bar2" through "Tool Bar2.tmp".
void ToolbarSave(const std::vector<tBarItem>& buttons);

}  // namespace Pref
