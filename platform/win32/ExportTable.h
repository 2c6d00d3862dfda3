#pragma once
// Calls by library and export name. Code that names a system function at the
// moment of the call finds the stand-in here; a name with no stand-in (or a
// stand-in of another type) raises FunctionNotFoundException, the error the
// call by name gives when a function is missing.
#include <string_view>
#include <typeinfo>

namespace Win32 {

// The untyped address of the stand-in; raises FunctionNotFoundException.
[[nodiscard]] void* Resolve(std::string_view library, std::string_view name, const std::type_info& type);

// The stand-in with the given type: Resolve<decltype(Win32::IsIconic)>("user32", "IsIconic").
template <typename F>
[[nodiscard]] F* Resolve(std::string_view library, std::string_view name) {
  return reinterpret_cast<F*>(Resolve(library, name, typeid(F)));
}

}  // namespace Win32
