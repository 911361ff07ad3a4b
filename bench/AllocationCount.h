#pragma once
// Counts every allocation of the benchmark program that includes this header: include it in the program's one
// .cpp file only, since it replaces the global operator new.
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<long long>& Allocations() {
  static std::atomic<long long> count{0};
  return count;
}

}  // namespace bench

// Not inlined, so that the compiler does not take the pair for a mismatched malloc and delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++bench::Allocations();
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
