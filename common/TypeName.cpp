#include "common/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

QString TypeName(const std::type_info& type) {
  int status = 0;
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
  return status == 0 && name ? QString::fromUtf8(name.get()) : QString::fromUtf8(type.name());
}
