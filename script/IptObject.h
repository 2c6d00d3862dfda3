#pragma once
// Shared ownership for the interpreter's objects (tokens, token arrays,
// contexts, stacks, stores, alarms). Scripts run on the main thread only, and
// every push and pop of the operand stack moves a reference, so the count is
// a plain integer rather than an atomic one.
//
// Releasing is iterative: when an object's last reference goes, objects that
// its destructor releases in turn are queued and deleted one after another,
// so a 100 000-deep chain of arrays does not recurse on the native stack.
#include <cstdint>
#include <utility>

class IptObject {
 public:
  IptObject() = default;
  IptObject(const IptObject&) {}
  IptObject& operator=(const IptObject&) { return *this; }
  virtual ~IptObject() = default;

  void retain() const { ++mRefs; }
  void release() const {
    if (--mRefs == 0) destroy(this);
  }
  [[nodiscard]] std::uint32_t refCount() const { return mRefs; }

 private:
  static void destroy(const IptObject* object);
  mutable std::uint32_t mRefs = 0;
};

template <class T>
class IptRef {
 public:
  IptRef() = default;
  IptRef(std::nullptr_t) {}           // NOLINT: null reference
  IptRef(T* object) : mPtr(object) {  // NOLINT: adopt a raw object
    if (mPtr) mPtr->retain();
  }
  IptRef(const IptRef& other) : IptRef(other.mPtr) {}
  IptRef(IptRef&& other) noexcept : mPtr(std::exchange(other.mPtr, nullptr)) {}
  template <class U>
  IptRef(const IptRef<U>& other) : IptRef(other.get()) {}  // NOLINT: upcast
  template <class U>
  IptRef(IptRef<U>&& other) noexcept : mPtr(other.detach()) {}  // NOLINT: upcast
  ~IptRef() {
    if (mPtr) mPtr->release();
  }
  IptRef& operator=(const IptRef& other) {
    IptRef(other).swap(*this);
    return *this;
  }
  IptRef& operator=(IptRef&& other) noexcept {
    IptRef(std::move(other)).swap(*this);
    return *this;
  }
  void swap(IptRef& other) noexcept { std::swap(mPtr, other.mPtr); }
  void reset() { IptRef().swap(*this); }
  // Gives up the reference without releasing it.
  T* detach() { return std::exchange(mPtr, nullptr); }

  [[nodiscard]] T* get() const { return mPtr; }
  T* operator->() const { return mPtr; }
  T& operator*() const { return *mPtr; }
  explicit operator bool() const { return mPtr != nullptr; }
  friend bool operator==(const IptRef& a, const IptRef& b) { return a.mPtr == b.mPtr; }

 private:
  T* mPtr = nullptr;
};

template <class T, class... Args>
IptRef<T> makeIpt(Args&&... args) {
  return IptRef<T>(new T(std::forward<Args>(args)...));
}
