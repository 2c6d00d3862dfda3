#pragma once
// Root of every wrapper that owns a native GDI+ object, and the call pattern
// they share:
//   1. a nil object argument that the operation requires gives
//      InvalidParameter (2), stored as the last status, with no call;
//   2. GDI+ not started gives UnsupportedGdiplusVersion (17), stored;
//   3. the flat function is bound through its typed declaration in
//      platform/gdiplus/GdiPlusFlat.h (a missing one raises
//      FunctionNotFoundException naming it and "gdiplus.dll", last status
//      unchanged);
//   4. it is called with the wrapper's native handle first;
//   5. its status is stored as the last status and returned.
// GDI+ failures are statuses, never exceptions. Destructors never throw.
#include "graphics/GdiPlus.h"
#include "platform/gdiplus/GdiPlusLibrary.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class GdiPlusBase {
 public:
  virtual ~GdiPlusBase() = default;

  // A block from GDI+'s allocator, or 0 (without a call) when GDI+ is not
  // supported.
  virtual std::uintptr_t Alloc(std::int64_t size);
  // Hands a block back to GDI+'s allocator; nothing when not supported.
  virtual void Free(std::uintptr_t address);

  // False until GdiPlus::Startup begins, true from then on.
  [[nodiscard]] static bool IsGdiPlusSupported() noexcept;

 protected:
  GdiPlusBase() = default;
  GdiPlusBase(const GdiPlusBase&) = delete;
  GdiPlusBase& operator=(const GdiPlusBase&) = delete;

  // A flat function by its typed declaration (platform/gdiplus/GdiPlusFlat.h).
  template <typename F>
  using Export = GdiPlusLibrary::Export<F>;
  // A native object as the flat API takes and gives it.
  using Native = GdiPlusLibrary::Object*;
  using FlatStatus = GdiPlusLibrary::Status;
  // A function that reads one value of an object into the given address.
  template <typename T>
  using Reader = Export<FlatStatus(Native, T*)>;

  // Binds the flat function and calls it; the arguments are converted to
  // the parameter types of its declaration. Raises FunctionNotFoundException
  // when the function is missing.
  template <typename F, typename... A>
  static GdiPlus::Status Flat(const Export<F>& function, A&&... args) {
    return static_cast<GdiPlus::Status>(GdiPlusLibrary::Bind(function)(std::forward<A>(args)...));
  }
  // Binds without calling, for operations that report a missing function
  // before they look at their arguments.
  template <typename F>
  static void bind(const Export<F>& function) {
    (void)GdiPlusLibrary::Bind(function);
  }

  // Native handles as the flat API takes them.
  [[nodiscard]] static Native native(std::uintptr_t handle) noexcept { return reinterpret_cast<Native>(handle); }
  [[nodiscard]] static std::uintptr_t handleOf(Native native) noexcept {
    return reinterpret_cast<std::uintptr_t>(native);
  }

  // A text as GDI+ takes it: UTF-16, ending in a zero unit.
  [[nodiscard]] static std::u16string wide(const QString& text) { return text.toStdU16String(); }

  // Reads one value of the native object through `function` into `status`;
  // a default value and 17 when not supported.
  template <typename T>
  static T readNative(const Reader<T>& function, std::uintptr_t handle, GdiPlus::Status& status) {
    if (!IsGdiPlusSupported()) {
      status = GdiPlus::Status::UnsupportedGdiplusVersion;
      return T{};
    }
    T value{};
    status = Flat(function, native(handle), &value);
    return value;
  }

  // Runs a native delete from a destructor: only when supported and the
  // handle is set; the status is dropped and no error escapes (a missing
  // function is reported on the warning channel instead).
  static void deleteNative(const Export<FlatStatus(Native)>& function, std::uintptr_t handle) noexcept;
  // Logs a native object that a destructor could not release.
  static void reportUnreleased(const QString& why) noexcept;

  // Element i of a caller's array: OutOfBoundsException past its end.
  [[nodiscard]] static float elementAt(const std::vector<float>& array, std::int64_t index);
  // Object i of a caller's array: OutOfBoundsException past its end,
  // NilObjectException for an empty entry.
  template <typename T>
  [[nodiscard]] static const T& objectAt(const std::vector<std::shared_ptr<T>>& array, std::int64_t index) {
    checkIndex(static_cast<std::int64_t>(array.size()), index);
    if (!array[static_cast<std::size_t>(index)]) throwNil("array entry");
    return *array[static_cast<std::size_t>(index)];
  }
  static void checkIndex(std::int64_t size, std::int64_t index);
  // The native blocks of the first `count` point or rectangle objects of a
  // caller's array, back to back: OutOfBoundsException past its end,
  // NilObjectException for a missing array or entry. `count` >= 0.
  template <typename T>
  [[nodiscard]] static std::vector<unsigned char> blocksOf(const std::vector<std::shared_ptr<T>>* array,
                                                           std::int64_t count) {
    constexpr std::size_t size = decltype(std::declval<const T&>().Operator_Convert())::extent;
    std::vector<unsigned char> block(static_cast<std::size_t>(count) * size);
    for (std::int64_t i = 0; i < count; ++i) {
      if (!array) throwNil("array");
      const auto bytes = objectAt(*array, i).Operator_Convert();
      std::copy(bytes.begin(), bytes.end(), block.begin() + static_cast<std::ptrdiff_t>(i * size));
    }
    return block;
  }
  // Raises NilObjectException naming what was missing.
  [[noreturn]] static void throwNil(const char* what);

  static constexpr GdiPlus::Status kOk = GdiPlus::Status::Ok;
  static constexpr GdiPlus::Status kInvalidParameter = GdiPlus::Status::InvalidParameter;
  static constexpr GdiPlus::Status kUnsupported = GdiPlus::Status::UnsupportedGdiplusVersion;

 private:
  friend bool GdiPlus::Startup();
  static void MarkStartupCalled() noexcept;
};
