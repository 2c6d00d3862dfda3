#pragma once
// Memory for the small objects a script makes and drops by the million (the
// integers of a counting loop, the frames of loops): freed blocks are kept
// on a list per size and handed out again, which takes a few instructions
// where the general allocator takes far more. Only a bounded number of
// blocks is kept per size, so a script that once held many values does not
// keep their memory after it lets them go. Scripts run on the main thread
// only, so the lists are plain ones.
//
// Under AddressSanitizer the blocks go to the general allocator, so a
// value used after it was freed is still caught.
#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define QH_IPT_POOL_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QH_IPT_POOL_BLOCKS 0
#endif
#endif
#ifndef QH_IPT_POOL_BLOCKS
#define QH_IPT_POOL_BLOCKS 1
#endif

class IptBlockPool {
 public:
  [[nodiscard]] static void* allocate(std::size_t size) {
    if constexpr (QH_IPT_POOL_BLOCKS) {
      const std::size_t c = sizeClass(size);
      if (c < kClasses && sFree[c].head) {
        FreeList& list = sFree[c];
        Block* block = list.head;
        list.head = block->next;
        --list.count;
        return block;
      }
      return ::operator new(c < kClasses ? c * kGranule : size);
    } else {
      return ::operator new(size);
    }
  }

  static void release(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    if constexpr (QH_IPT_POOL_BLOCKS) {
      const std::size_t c = sizeClass(size);
      if (c < kClasses && sFree[c].count < kKeptPerClass) {
        FreeList& list = sFree[c];
        list.head = ::new (memory) Block{list.head};
        ++list.count;
        return;
      }
    }
    ::operator delete(memory);
  }

 private:
  // Sizes in 16-byte steps up to 512 bytes; larger objects are not pooled.
  static constexpr std::size_t kGranule = 16;
  static constexpr std::size_t kClasses = 32;
  static constexpr std::size_t kKeptPerClass = 4096;

  struct Block {
    Block* next;
  };
  // Static, so zero (empty) from the start.
  struct FreeList {
    Block* head;
    std::size_t count;
  };

  [[nodiscard]] static constexpr std::size_t sizeClass(std::size_t size) { return (size + kGranule - 1) / kGranule; }

  // Never emptied: blocks kept when the program exits are its to free.
  static inline FreeList sFree[kClasses];
};

// Class-wide allocation from the pool for a class of small objects.
#define QH_IPT_POOLED \
  static void* operator new(std::size_t size) { return IptBlockPool::allocate(size); } \
  static void operator delete(void* memory, std::size_t size) noexcept { IptBlockPool::release(memory, size); }
