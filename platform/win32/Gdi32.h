#pragma once
// Stand-ins for gdi32: the program makes no GDI objects of its own, so there
// are none to describe.
#include <cstdint>

namespace Win32 {

// Copies the description of a GDI object into the buffer; 0 (failure) here,
// since no GDI font, pen or brush handle exists.
int GetObjectA(std::uintptr_t object, int size, void* buffer);

}  // namespace Win32
