#pragma once
// Shared state that refers to windows and controls; kept apart so that the
// widget-free code never sees widget types.
#include <QPointer>

#include <memory>

class ToolTip2;
class ThemedDropdownOverlay;

namespace Globals {

// The room canvas's tooltip, made (replacing the one before) when the
// canvas opens.
inline std::shared_ptr<ToolTip2> AuthorSpotTip;
// The themed drop-down list that is open; at most one at a time.
inline QPointer<ThemedDropdownOverlay> gActiveDropdown;

}  // namespace Globals
