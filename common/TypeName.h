#pragma once
// The C++ name of a type as written in source ("QTimer", "std::bad_alloc"),
// for logs and the object census.
#include <QString>

#include <typeinfo>

[[nodiscard]] QString TypeName(const std::type_info& type);
