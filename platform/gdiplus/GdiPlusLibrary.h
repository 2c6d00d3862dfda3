#pragma once
// Access to the GDI+ flat API by export name. On this platform the functions
// come from libgdiplus; a small fix-up table answers first for the few
// functions whose libgdiplus behaviour differs from GDI+ in a way callers
// would notice (see README.md). Nothing here includes a third-party header.
//
// Functions are bound on first use and the address is kept, so a function
// that the library lacks is reported only when an operation needs it, never
// at start-up.

namespace GdiPlusLibrary {

// The library name that errors and callers use for the flat API.
inline constexpr const char* LibraryName = "gdiplus.dll";

// True when the library loads and offers `name` (directly or through the
// fix-up table). Never raises.
[[nodiscard]] bool Exports(const char* name);

// The address of the function `name`. Raises FunctionNotFoundException naming
// the function and the library when the library is missing or lacks it.
[[nodiscard]] void* Bind(const char* name);

// For tests of start-up against a missing library: replaces the file that is
// opened. Takes effect only before the first Exports or Bind of the process.
void SetLibraryFileForTesting(const char* file);

}  // namespace GdiPlusLibrary
