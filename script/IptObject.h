#pragma once
// Shared ownership for the interpreter's objects (tokens, token arrays,
// contexts, stacks, stores, alarms). Scripts run on the main thread only, and
// every push and pop of the operand stack moves a reference, so the count is
// a plain integer rather than an atomic one.
//
// Releasing is iterative: when an object's last reference goes, objects that
// its destructor releases in turn are queued and deleted one after another,
// so a 100 000-deep chain of arrays does not recurse on the native stack.
//
// Counting alone never frees objects that refer to each other (an array that
// holds itself, a variable whose array holds the variable). Objects that can
// hold references are containers: they register themselves, report the
// references they hold and can drop them, so IptCollector can find groups
// that nothing outside refers to and break them up.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>

class IptObject;

// Receives each reference a container holds.
class IptReferenceVisitor {
 public:
  virtual void visit(const IptObject* object) = 0;

 protected:
  ~IptReferenceVisitor() = default;
};

class IptObject {
 public:
  IptObject() = default;
  IptObject(const IptObject&) {}
  IptObject& operator=(const IptObject&) { return *this; }
  // A container has left the list in its own destructor, so plain values
  // go without a look at it.
  virtual ~IptObject() { assert(mSlot == kNoSlot); }

  void retain() const { ++mRefs; }
  void release() const {
    if (--mRefs == 0) destroy(this);
  }
  [[nodiscard]] std::uint32_t refCount() const { return mRefs; }

  // --- Containers, for the cycle collector. ---
  // Calls the visitor once for every counted reference the object holds.
  virtual void visitReferences(IptReferenceVisitor& visitor) const { (void)visitor; }
  // Lets go of the references that can close a cycle; called only on objects
  // that nothing outside their group refers to any more, just before the
  // group is freed.
  virtual void dropReferences() {}
  [[nodiscard]] bool isContainer() const { return mSlot != kNoSlot; }
  // Every live container, by slot (0 up to containerCount), in no
  // particular order.
  [[nodiscard]] static std::size_t containerCount();
  [[nodiscard]] static IptObject* container(std::size_t slot);
  [[nodiscard]] std::uint32_t containerSlot() const { return mSlot - 1; }

  // What scripts made since the collector last ran, in units of about 64
  // bytes: a container, an element put into one, a text's every 64 bytes.
  // Plain values (the integers of a counting loop) are not counted as they
  // are made: they take memory for long only as elements.
  static void noteMade(std::int64_t units) { sMade += units; }
  [[nodiscard]] static std::int64_t madeSinceCollection() { return sMade; }
  static void collected() { sMade = 0; }
  [[nodiscard]] static constexpr std::int64_t weightOfBytes(std::int64_t bytes) { return bytes / 64; }

 protected:
  // A container class calls trackAsContainer last in each constructor (so a
  // constructor that throws leaves nothing listed; it counts one unit made)
  // and forgetContainer in its destructor.
  void trackAsContainer();
  void forgetContainer();

 private:
  // Slots are kept one up, so a plain value starts as zero throughout.
  static constexpr std::uint32_t kNoSlot = 0;
  // Deletes the object; objects whose count reaches zero while another one
  // is being deleted wait, and the outermost call deletes them in a loop.
  // Inline, as every result a script drops comes here.
  static void destroy(const IptObject* object) {
    if (sDraining) {
      defer(object);
      return;
    }
    sDraining = true;
    delete object;
    if (sDeferred) deleteDeferred();
    sDraining = false;
  }
  static void defer(const IptObject* object);
  static void deleteDeferred();

  mutable std::uint32_t mRefs = 0;
  std::uint32_t mSlot = kNoSlot;
  static inline std::int64_t sMade = 0;
  static inline bool sDraining = false;
  static inline bool sDeferred = false;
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
