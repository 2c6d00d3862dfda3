#pragma once
// The Vivivu 256-colour palette of the prop codec: the table 8-bit props
// index into, filled on demand and emptied when no one needs it. It lives
// with the pictures, whose encoders and palette snap read it; the prop
// codec reaches it under the same names through props/PropM.h.
#include "graphics/MyColor.h"

#include <vector>

namespace PropM {

// Empty, or the 256 opaque entries: index 0 white … 229 black, 230 to 255
// black as well.
inline std::vector<MyColor> palcolor;
// True while the prop editor is open: closing the palette then keeps it.
inline bool PropEditorOpen = false;

// Fills the table when it is empty; does nothing otherwise.
void VivivuClutOpen();
// Empties the table, except while the prop editor is open.
void VivivuClutClose();

}  // namespace PropM
