#include "platform/gdiplus/GdiPlusLibrary.h"

#include "common/RuntimeException.h"
#include "platform/gdiplus/GdiPlusFixups.h"

#include <dlfcn.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace {

using GdiPlusFixups::Fixup;

class Library {
 public:
  static Library& instance() {
    static Library library;
    return library;
  }

  void* find(const char* name) {
    std::string key(name);
    auto it = mBound.find(key);
    if (it != mBound.end()) return it->second;
    void* address = nullptr;
    if (void* fixed = fixupFor(key)) {
      address = fixed;
    } else if (void* handle = open()) {
      address = dlsym(handle, name);
    }
    mBound.emplace(std::move(key), address);
    return address;
  }

  // The library's own function, bypassing the fix-up table.
  void* findInLibrary(const char* name) {
    std::string key = std::string("\x01") + name;
    auto it = mBound.find(key);
    if (it != mBound.end()) return it->second;
    void* handle = open();
    void* address = handle ? dlsym(handle, name) : nullptr;
    mBound.emplace(std::move(key), address);
    return address;
  }

  std::string file = "libgdiplus.so.0";
  bool opened = false;

 private:
  void* open() {
    if (!opened) {
      opened = true;
      // Never closed: GDI+ stays started until the process ends.
      mHandle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    return mHandle;
  }

  void* fixupFor(const std::string& name);

  void* mHandle = nullptr;
  std::unordered_map<std::string, void*> mBound;
};

const std::vector<Fixup>& fixupTable() {
  static const std::vector<Fixup> table = [] {
    std::vector<Fixup> entries;
    GdiPlusFixups::AddLockFixups(entries);
    GdiPlusFixups::AddPictureFixups(entries);
    GdiPlusFixups::AddPathFixups(entries);
    GdiPlusFixups::AddFontFixups(entries);
    GdiPlusFixups::AddGraphicsFixups(entries);
    return entries;
  }();
  return table;
}

void* Library::fixupFor(const std::string& name) {
  for (const Fixup& f : fixupTable()) {
    if (name == f.name) {
      // A fix-up stands in only for a function the library has.
      return open() && dlsym(mHandle, f.name) ? f.address : nullptr;
    }
  }
  return nullptr;
}

}  // namespace

namespace GdiPlusFixups {
void* LibraryFunction(const char* name) { return name ? Library::instance().findInLibrary(name) : nullptr; }
}  // namespace GdiPlusFixups

namespace GdiPlusLibrary {

bool Exports(const char* name) { return name && Library::instance().find(name) != nullptr; }

void* Bind(const char* name) {
  void* address = name ? Library::instance().find(name) : nullptr;
  if (!address) {
    throw FunctionNotFoundException(QStringLiteral("Function %1 not found in %2")
                                        .arg(QString::fromLatin1(name ? name : ""), QString::fromLatin1(LibraryName)));
  }
  return address;
}

void SetLibraryFileForTesting(const char* file) {
  Library& library = Library::instance();
  if (!library.opened && file) library.file = file;
}

}  // namespace GdiPlusLibrary
