#include "platform/gdiplus/GdiPlusLibrary.h"

#include "common/RuntimeException.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

namespace {

using GpStatus = int;
constexpr GpStatus kOk = 0;
constexpr GpStatus kInvalidParameter = 2;

// The public part of GDI+'s BitmapData record.
constexpr std::size_t kPublicLockRecordSize = 32;
// libgdiplus writes its own bookkeeping past the public part of the record
// (measured: 84 bytes) and reads it back on unlock, so it gets a zeroed
// record of this size that lives from the lock to the unlock.
constexpr std::size_t kLibraryLockRecordSize = 128;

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

  // Lock records handed to libgdiplus, by the caller's 32-byte record.
  std::unordered_map<void*, std::unique_ptr<unsigned char[]>> lockRecords;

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

using LockBitsFn = GpStatus (*)(void*, const void*, unsigned, int, void*);
using UnlockBitsFn = GpStatus (*)(void*, void*);

GpStatus FixedLockBits(void* bitmap, const void* rect, unsigned flags, int format, void* data) {
  Library& library = Library::instance();
  auto real = reinterpret_cast<LockBitsFn>(library.findInLibrary("GdipBitmapLockBits"));
  if (!real) return kInvalidParameter;
  if (!data) return kInvalidParameter;
  if (library.lockRecords.count(data)) return kInvalidParameter;  // already locked through it
  auto record = std::make_unique<unsigned char[]>(kLibraryLockRecordSize);
  std::memset(record.get(), 0, kLibraryLockRecordSize);
  // A caller-supplied buffer (user input flag) travels in the public fields.
  std::memcpy(record.get(), data, kPublicLockRecordSize);
  GpStatus status = real(bitmap, rect, flags, format, record.get());
  if (status == kOk) {
    std::memcpy(data, record.get(), kPublicLockRecordSize);
    library.lockRecords.emplace(data, std::move(record));
  }
  return status;
}

GpStatus FixedUnlockBits(void* bitmap, void* data) {
  Library& library = Library::instance();
  auto real = reinterpret_cast<UnlockBitsFn>(library.findInLibrary("GdipBitmapUnlockBits"));
  if (!real || !data) return kInvalidParameter;
  auto it = library.lockRecords.find(data);
  if (it == library.lockRecords.end()) return kInvalidParameter;  // never locked through it
  GpStatus status = real(bitmap, it->second.get());
  library.lockRecords.erase(it);
  return status;
}

void* Library::fixupFor(const std::string& name) {
  struct Fixup {
    const char* name;
    void* address;
  };
  static const Fixup table[] = {
      {"GdipBitmapLockBits", reinterpret_cast<void*>(&FixedLockBits)},
      {"GdipBitmapUnlockBits", reinterpret_cast<void*>(&FixedUnlockBits)},
  };
  for (const Fixup& f : table) {
    if (name == f.name) {
      // A fix-up stands in only for a function the library has.
      return open() && dlsym(mHandle, f.name) ? f.address : nullptr;
    }
  }
  return nullptr;
}

}  // namespace

namespace GdiPlusLibrary {

bool Exports(const char* name) { return name && Library::instance().find(name) != nullptr; }

void* Bind(const char* name) {
  void* address = name ? Library::instance().find(name) : nullptr;
  if (!address) {
    throw FunctionNotFoundException(QStringLiteral("Function %1 not found in %2")
                                        .arg(QString::fromLatin1(name ? name : ""),
                                             QString::fromLatin1(LibraryName)));
  }
  return address;
}

void SetLibraryFileForTesting(const char* file) {
  Library& library = Library::instance();
  if (!library.opened && file) library.file = file;
}

}  // namespace GdiPlusLibrary
