#include "script/IptLoopFrame.h"

#include "script/IptError.h"
#include "script/IptManager.h"

#include <array>
#include <new>
#include <vector>

namespace {

// Free blocks by size class (16-byte steps); only small frames are kept,
// and only a bounded number of each.
constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = 32;
constexpr std::size_t kKeptPerClass = 64;

// Never destroyed: frames may still be freed while the program exits.
std::array<std::vector<void*>, kClasses>& freeBlocks() {
  static auto* blocks = new std::array<std::vector<void*>, kClasses>();
  return *blocks;
}

std::size_t sizeClass(std::size_t size) { return (size + kGranule - 1) / kGranule; }

}  // namespace

void* IptLoopFrame::operator new(std::size_t size) {
  const std::size_t c = sizeClass(size);
  if (c < kClasses) {
    auto& blocks = freeBlocks()[c];
    if (!blocks.empty()) {
      void* block = blocks.back();
      blocks.pop_back();
      return block;
    }
    return ::operator new(c* kGranule);
  }
  return ::operator new(size);
}

void IptLoopFrame::operator delete(void* memory, std::size_t size) noexcept {
  if (!memory) return;
  const std::size_t c = sizeClass(size);
  if (c < kClasses) {
    auto& blocks = freeBlocks()[c];
    if (blocks.size() < kKeptPerClass) {
      try {
        blocks.push_back(memory);
        return;
      } catch (...) {
        // no room to keep it: hand it back below
      }
    }
    ::operator delete(memory);
    return;
  }
  ::operator delete(memory);
}

void IptLoopFrame::start(IptExecutionContext& runContext) {
  IptManager* manager = runContext.manager;
  if (!manager) throw IptError(QStringLiteral("The script's context has no manager."), -1);
  context = IptRef<IptExecutionContext>(&runContext);
  _running = true;
  manager->pushCallStack(IptRef<IptToken>(this));
}

void IptLoopFrame::_end() {
  _running = false;
  context.reset();
}
