#pragma once
// The six standard edit items (EditUndo, EditCut, EditCopy, EditPaste,
// EditClear, EditSelectAll, names ignoring case) act on the focused text
// control, which also says whether each can act now. The program binds no
// handler of its own to them.
#include <QString>

class QWidget;

namespace EditActions {

// True when the name is one of the six items, whether or not it can act.
[[nodiscard]] bool IsEditItem(const QString& name);
// True when the focused control can do what the item names now.
[[nodiscard]] bool Available(const QString& name, QWidget* focus);
// Does it; false when the item is not a standard one or cannot act now.
bool Run(const QString& name, QWidget* focus);

}  // namespace EditActions
