#include "graphics/GdiPlusBase.h"

#include "common/CrashRing.h"
#include "common/RuntimeException.h"
#include "platform/gdiplus/GdiPlusFlat.h"

#include <cstddef>

using namespace GdiPlusFlat;

namespace {
bool mStartupCalled = false;
}  // namespace

bool GdiPlusBase::IsGdiPlusSupported() noexcept { return mStartupCalled; }
void GdiPlusBase::MarkStartupCalled() noexcept { mStartupCalled = true; }

std::uintptr_t GdiPlusBase::Alloc(std::int64_t size) {
  if (!IsGdiPlusSupported()) return 0;
  void* block = GdiPlusLibrary::Bind(GdipAlloc)(static_cast<std::size_t>(size));
  return reinterpret_cast<std::uintptr_t>(block);
}

void GdiPlusBase::Free(std::uintptr_t address) {
  if (!IsGdiPlusSupported()) return;
  GdiPlusLibrary::Bind(GdipFree)(reinterpret_cast<void*>(address));
}

void GdiPlusBase::deleteNative(const Export<FlatStatus(Native)>& function, std::uintptr_t handle) noexcept {
  if (!IsGdiPlusSupported() || handle == 0) return;
  try {
    (void)Flat(function, native(handle));
  } catch (const RuntimeException& error) {
    // A destructor cannot pass the error on; the native object is lost.
    reportUnreleased(error.Message);
  } catch (...) {
    reportUnreleased(QString::fromLatin1(function.name));
  }
}

void GdiPlusBase::reportUnreleased(const QString& why) noexcept {
  try {
    Globals::DebugLogCat(Globals::DebugCat::GFX, QStringLiteral("GDI+ object not released: ") + why);
  } catch (...) {
    // Logging is best effort here: nothing may leave a destructor.
  }
}

float GdiPlusBase::elementAt(const std::vector<float>& array, std::int64_t index) {
  checkIndex(static_cast<std::int64_t>(array.size()), index);
  return array[static_cast<std::size_t>(index)];
}

void GdiPlusBase::checkIndex(std::int64_t size, std::int64_t index) {
  if (index < 0 || index >= size) {
    throw OutOfBoundsException(QStringLiteral("Index %1 outside an array of %2").arg(index).arg(size));
  }
}

void GdiPlusBase::throwNil(const char* what) {
  throw NilObjectException(QStringLiteral("Nil object: %1").arg(QString::fromLatin1(what)));
}
