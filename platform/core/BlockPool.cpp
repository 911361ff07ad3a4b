#include "platform/core/BlockPool.h"

#include <array>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define KIVO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KIVO_ASAN 1
#endif
#endif

#ifdef KIVO_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace engine::BlockPool {
namespace {

// Classes of 64, 128, ... 4096 bytes; anything larger is rare enough for the heap.
constexpr std::size_t Step = 64, Largest = 4096;

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / Step; }

// A kept block may be touched by nothing but the pool: under AddressSanitizer a use after free is still caught.
void Keep(void* block, std::size_t size) {
#ifdef KIVO_ASAN
  ASAN_POISON_MEMORY_REGION(block, size);
#else
  (void)block;
  (void)size;
#endif
}
void Release(void* block, std::size_t size) {
#ifdef KIVO_ASAN
  ASAN_UNPOISON_MEMORY_REGION(block, size);
#else
  (void)block;
  (void)size;
#endif
}

// Each free block holds the next one of its class in its first bytes.
struct FreeLists {
  std::array<void*, Largest / Step> heads{};

  ~FreeLists();
};

// Set once the thread's lists are gone: a block freed by what is destroyed after them goes to the heap.
thread_local bool listsGone = false;
thread_local FreeLists lists;

void* Take(void*& head, std::size_t size) {
  void* block = head;
  Release(block, size);
  head = *static_cast<void**>(block);
  return block;
}

FreeLists::~FreeLists() {
  listsGone = true;
  for (std::size_t i = 0; i < heads.size(); ++i) {
    while (heads[i]) ::operator delete(Take(heads[i], (i + 1) * Step));
  }
}

}  // namespace

void* Allocate(std::size_t size) {
  if (size > Largest || listsGone) return ::operator new(size);
  const std::size_t kind = ClassOf(size);
  void*& head = lists.heads[kind];
  return head ? Take(head, (kind + 1) * Step) : ::operator new((kind + 1) * Step);
}

void Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size > Largest || listsGone) return ::operator delete(block);
  const std::size_t kind = ClassOf(size);
  void*& head = lists.heads[kind];
  *static_cast<void**>(block) = head;
  Keep(block, (kind + 1) * Step);
  head = block;
}

}  // namespace engine::BlockPool
