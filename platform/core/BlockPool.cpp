#include "platform/core/BlockPool.h"

#include <array>
#include <new>
#include <utility>

namespace engine::BlockPool {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Keeps = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Keeps = false;
#else
constexpr bool Keeps = true;
#endif
#else
constexpr bool Keeps = true;
#endif

// Classes of 64, 128, ... 4096 bytes; anything larger is rare enough for the heap.
constexpr std::size_t Step = 64, Largest = 4096;

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / Step; }

// Each free block holds the next one of its class in its first bytes.
struct FreeLists {
  std::array<void*, Largest / Step> heads{};

  ~FreeLists();
};

// Set once the thread's lists are gone: a block freed by what is destroyed after them goes to the heap.
thread_local bool listsGone = false;
thread_local FreeLists lists;

FreeLists::~FreeLists() {
  listsGone = true;
  for (void*& head : heads) {
    while (head) ::operator delete(std::exchange(head, *static_cast<void**>(head)));
  }
}

}  // namespace

void* Allocate(std::size_t size) {
  if (!Keeps || size > Largest || listsGone) return ::operator new(size);
  void*& head = lists.heads[ClassOf(size)];
  if (!head) return ::operator new((ClassOf(size) + 1) * Step);
  return std::exchange(head, *static_cast<void**>(head));
}

void Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (!Keeps || size > Largest || listsGone) return ::operator delete(block);
  void*& head = lists.heads[ClassOf(size)];
  *static_cast<void**>(block) = head;
  head = block;
}

}  // namespace engine::BlockPool
