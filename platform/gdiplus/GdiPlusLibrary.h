#pragma once
// Access to the GDI+ flat API by export name. On this platform the functions
// come from libgdiplus; a small fix-up table answers first for the few
// functions whose libgdiplus behaviour differs from GDI+ in a way callers
// would notice (see README.md). Nothing here includes a third-party header.
//
// Functions are bound on first use and the address is kept, so a function
// that the library lacks is reported only when an operation needs it, never
// at start-up.
//
// Every function the program calls has one typed declaration in
// GdiPlusFlat.h: its export name and its C signature. Calls bind through
// that declaration, so an argument of the wrong type does not compile.
#include <cstdint>

namespace GdiPlusLibrary {

// A status, as every flat function returns one (0 is Ok).
using Status = std::int32_t;

// An object the flat API makes and takes (graphics, image, brush, pen, path,
// matrix, line cap, image attributes, effect). Never defined: only the
// library looks inside.
struct Object;

// A flat function by export name, with its C signature `F`.
template <typename F>
struct Export {
  const char* name;
};

// The library name that errors and callers use for the flat API.
inline constexpr const char* LibraryName = "gdiplus.dll";

// True when the library loads and offers `name` (directly or through the
// fix-up table). Never raises.
[[nodiscard]] bool Exports(const char* name);

// The address of the function `name`. Raises FunctionNotFoundException naming
// the function and the library when the library is missing or lacks it.
[[nodiscard]] void* Bind(const char* name);

// The function of a typed declaration, raising as Bind(name) does.
template <typename F>
[[nodiscard]] F* Bind(const Export<F>& function) {
  return reinterpret_cast<F*>(Bind(function.name));
}

// For tests of start-up against a missing library: replaces the file that is
// opened. Takes effect only before the first Exports or Bind of the process.
void SetLibraryFileForTesting(const char* file);

}  // namespace GdiPlusLibrary
