#pragma once
// Counts the allocations of the benchmark program that includes this header: include it in the program's one
// .cpp file only, since it replaces the global operator new.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

// Every allocation so far, but those made inside a NotCounted scope.
inline std::atomic<long long>& Allocations() {
  static std::atomic<long long> count{0};
  return count;
}

inline std::atomic<bool>& CountsAllocations() {
  static std::atomic<bool> counts{true};
  return counts;
}

// Open while an AllocationWindow lives.
inline std::atomic<int>& OpenWindows() {
  static std::atomic<int> open{0};
  return open;
}

// Called for every allocation counted inside a window: to see where one comes from, run the benchmark under gdb
// with `break bench::CountedInWindow` and `bt`.
[[gnu::noinline]] inline void CountedInWindow() { asm volatile(""); }

// While it lives, allocations are not counted: for the untimed set-up that a measured loop does now and then.
class NotCounted {
 public:
  NotCounted() : _wasCounting(CountsAllocations().exchange(false)) {}
  ~NotCounted() { CountsAllocations() = _wasCounting; }
  NotCounted(const NotCounted&) = delete;
  NotCounted& operator=(const NotCounted&) = delete;

 private:
  bool _wasCounting;
};

// The allocations counted from its making on: open one just before the measured loop, once what the set-up set
// going is over (the profile's delayed save, an advert's load, the first drawing's caches), and report it right
// after the loop.
class AllocationWindow {
 public:
  AllocationWindow() { ++OpenWindows(); }
  ~AllocationWindow() { Close(); }
  AllocationWindow(const AllocationWindow&) = delete;
  AllocationWindow& operator=(const AllocationWindow&) = delete;

  long long Count() const { return (_isOpen ? Allocations().load() : _end) - _start; }
  double PerIteration(const benchmark::State& state) const {
    return state.iterations() ? static_cast<double>(Count()) / static_cast<double>(state.iterations()) : 0;
  }
  // Closes the window and shows what it counted per iteration as a counter of the benchmark.
  void Report(benchmark::State& state, const char* counter = "allocations/frame") {
    Close();
    state.counters[counter] = PerIteration(state);
  }

 private:
  void Close() {
    if (!_isOpen) return;
    _isOpen = false;
    _end = Allocations();
    --OpenWindows();
  }

  long long _start = Allocations();
  long long _end = 0;
  bool _isOpen = true;
};

}  // namespace bench

// Not inlined, so that the compiler does not take the pair for a mismatched malloc and delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (bench::CountsAllocations().load(std::memory_order_relaxed)) {
    ++bench::Allocations();
    if (bench::OpenWindows().load(std::memory_order_relaxed) > 0) bench::CountedInWindow();
  }
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
