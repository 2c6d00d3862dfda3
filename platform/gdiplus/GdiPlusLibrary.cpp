#include "platform/gdiplus/GdiPlusLibrary.h"

#include "common/RuntimeException.h"
#include "platform/gdiplus/GdiPlusFlat.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {

using namespace GdiPlusFlat;

constexpr Status kOk = 0;
constexpr Status kInvalidParameter = 2;
constexpr Status kOutOfMemory = 3;
constexpr Status kNotImplemented = 6;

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
  template <typename F>
  F* findInLibrary(const GdiPlusLibrary::Export<F>& function) {
    return reinterpret_cast<F*>(findInLibrary(function.name));
  }

  std::string file = "libgdiplus.so.0";
  bool opened = false;

  // Lock records handed to libgdiplus, by the caller's 32-byte record.
  std::unordered_map<void*, std::unique_ptr<unsigned char[]>> lockRecords;
  // Device contexts handed out by GdipGetDC, with the graphics object that
  // gave each: in libgdiplus a device context is a graphics object, alive
  // until that graphics object is deleted.
  std::unordered_map<std::uintptr_t, Gp> deviceContexts;

 private:
  void* open() {
    if (!opened) {
      opened = true;
      // Never closed: GDI+ stays started until the process ends.
      mHandle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    return mHandle;
  }

  void* findInLibrary(const char* name) {
    std::string key = std::string("\x01") + name;
    auto it = mBound.find(key);
    if (it != mBound.end()) return it->second;
    void* handle = open();
    void* address = handle ? dlsym(handle, name) : nullptr;
    mBound.emplace(std::move(key), address);
    return address;
  }

  void* fixupFor(const std::string& name);

  void* mHandle = nullptr;
  std::unordered_map<std::string, void*> mBound;
};

Status FixedLockBits(Gp bitmap, const void* rect, UINT flags, INT format, void* data) {
  Library& library = Library::instance();
  auto* real = library.findInLibrary(GdipBitmapLockBits);
  if (!real) return kInvalidParameter;
  if (!data) return kInvalidParameter;
  if (library.lockRecords.count(data)) return kInvalidParameter;  // already locked through it
  auto record = std::make_unique<unsigned char[]>(kLibraryLockRecordSize);
  std::memset(record.get(), 0, kLibraryLockRecordSize);
  // A caller-supplied buffer (user input flag) travels in the public fields.
  std::memcpy(record.get(), data, kPublicLockRecordSize);
  Status status = real(bitmap, rect, flags, format, record.get());
  if (status == kOk) {
    std::memcpy(data, record.get(), kPublicLockRecordSize);
    library.lockRecords.emplace(data, std::move(record));
  }
  return status;
}

Status FixedUnlockBits(Gp bitmap, void* data) {
  Library& library = Library::instance();
  auto* real = library.findInLibrary(GdipBitmapUnlockBits);
  if (!real || !data) return kInvalidParameter;
  auto it = library.lockRecords.find(data);
  if (it == library.lockRecords.end()) return kInvalidParameter;  // never locked through it
  Status status = real(bitmap, it->second.get());
  library.lockRecords.erase(it);
  return status;
}

// A device context is a pointer that libgdiplus dereferences: only those it
// handed out, whose graphics object still lives, are passed on. Any other
// gives OutOfMemory, as libgdiplus answers for a null one.
Status FixedGetDC(Gp graphics, std::uintptr_t* hdc) {
  Library& library = Library::instance();
  auto* real = library.findInLibrary(GdipGetDC);
  if (!real) return kInvalidParameter;
  Status status = real(graphics, hdc);
  if (status == kOk && hdc && *hdc != 0) library.deviceContexts[*hdc] = graphics;
  return status;
}

Status FixedDeleteGraphics(Gp graphics) {
  Library& library = Library::instance();
  auto* real = library.findInLibrary(GdipDeleteGraphics);
  if (!real) return kInvalidParameter;
  std::erase_if(library.deviceContexts, [graphics](const auto& entry) { return entry.second == graphics; });
  return real(graphics);
}

Status FixedCreateFromHDC(std::uintptr_t hdc, Gp* graphics) {
  Library& library = Library::instance();
  auto* real = library.findInLibrary(GdipCreateFromHDC);
  if (!real || !library.deviceContexts.count(hdc)) return kOutOfMemory;
  return real(hdc, graphics);
}

Status FixedCreateFromHDC2(std::uintptr_t hdc, std::uintptr_t device, Gp* graphics) {
  Library& library = Library::instance();
  auto* real = library.findInLibrary(GdipCreateFromHDC2);
  if (!real || !library.deviceContexts.count(hdc)) return kOutOfMemory;
  return real(hdc, device, graphics);
}

// No window of this program has a handle GDI+ could draw on.
Status FixedCreateFromHWND(std::uintptr_t /*hwnd*/, Gp* /*graphics*/) { return kNotImplemented; }

// libgdiplus takes a region handle for a region object and copies it. The
// program hands out no region handles, so only the null one (which
// libgdiplus refuses itself) is passed on.
Status FixedSetClipHrgn(Gp graphics, std::uintptr_t hrgn, INT combineMode) {
  auto* real = Library::instance().findInLibrary(GdipSetClipHrgn);
  if (!real || hrgn != 0) return kInvalidParameter;
  return real(graphics, hrgn, combineMode);
}

// libgdiplus refuses the length -1 ("up to the terminating zero") here,
// which GDI+ and libgdiplus's other text functions take.
Status FixedMeasureCharacterRanges(Gp graphics, const char16_t* text, INT length, Gp font, const void* layoutRect,
                                   Gp format, INT regionCount, Gp* regions) {
  auto* real = Library::instance().findInLibrary(GdipMeasureCharacterRanges);
  if (!real) return kInvalidParameter;
  if (length == -1 && text) length = static_cast<INT>(std::char_traits<char16_t>::length(text));
  return real(graphics, text, length, font, layoutRect, format, regionCount, regions);
}

struct Fixup {
  const char* name;
  void* address;
};

// A fix-up has the signature of the function it stands in for.
template <typename F>
Fixup fixup(const GdiPlusLibrary::Export<F>& function, F* replacement) {
  return {function.name, reinterpret_cast<void*>(replacement)};
}

void* Library::fixupFor(const std::string& name) {
  static const Fixup table[] = {
      // clang-format off
      fixup(GdipBitmapLockBits, &FixedLockBits),
      fixup(GdipBitmapUnlockBits, &FixedUnlockBits),
      fixup(GdipCreateFromHDC, &FixedCreateFromHDC),
      fixup(GdipCreateFromHDC2, &FixedCreateFromHDC2),
      fixup(GdipCreateFromHWND, &FixedCreateFromHWND),
      fixup(GdipCreateFromHWNDICM, &FixedCreateFromHWND),
      fixup(GdipDeleteGraphics, &FixedDeleteGraphics),
      fixup(GdipGetDC, &FixedGetDC),
      fixup(GdipMeasureCharacterRanges, &FixedMeasureCharacterRanges),
      fixup(GdipSetClipHrgn, &FixedSetClipHrgn),
      // clang-format on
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
                                        .arg(QString::fromLatin1(name ? name : ""), QString::fromLatin1(LibraryName)));
  }
  return address;
}

void SetLibraryFileForTesting(const char* file) {
  Library& library = Library::instance();
  if (!library.opened && file) library.file = file;
}

}  // namespace GdiPlusLibrary
