#pragma once
#include <cstddef>

namespace engine {

// Memory for the small objects that come and go all the time (tasks, their records, delegates): a freed block is
// kept for the next one of its size class, so that a game in a steady state allocates nothing for them. Each thread
// keeps its own blocks, and `size` must be the one the block was asked for with.
namespace BlockPool {

void* Allocate(std::size_t size);
void Free(void* block, std::size_t size) noexcept;

}  // namespace BlockPool

// For std::allocate_shared and the containers.
template <class T>
struct PoolAllocator {
  using value_type = T;

  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) { return static_cast<T*>(BlockPool::Allocate(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept { BlockPool::Free(block, count * sizeof(T)); }

  template <class U>
  bool operator==(const PoolAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace engine
