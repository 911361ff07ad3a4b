#pragma once
#include <SDL_stdinc.h>

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <unordered_map>

namespace test_support {

// Watches the memory that SDL and SDL_image take while it lives (surfaces, decoded and drawn pictures, the
// renderer's textures): the most they held at once beyond what they held when it began. Calls pass through to
// SDL's own functions, so memory taken before it began is freed as usual. One at a time, on any thread.
class SdlMemory {
 public:
  SdlMemory() {
    SDL_GetMemoryFunctions(&state().malloc, &state().calloc, &state().realloc, &state().free);
    SDL_SetMemoryFunctions(&Malloc, &Calloc, &Realloc, &Free);
  }
  SdlMemory(const SdlMemory&) = delete;
  SdlMemory& operator=(const SdlMemory&) = delete;
  ~SdlMemory() {
    SDL_SetMemoryFunctions(state().malloc, state().calloc, state().realloc, state().free);
    const std::scoped_lock lock(state().mutex);
    state().sizes.clear();
    state().held = state().peak = 0;
  }

  std::size_t peak() const {
    const std::scoped_lock lock(state().mutex);
    return state().peak;
  }

 private:
  struct State {
    SDL_malloc_func malloc = nullptr;
    SDL_calloc_func calloc = nullptr;
    SDL_realloc_func realloc = nullptr;
    SDL_free_func free = nullptr;
    std::mutex mutex;
    std::unordered_map<void*, std::size_t> sizes;
    std::size_t held = 0, peak = 0;
  };
  static State& state() {
    static State instance;
    return instance;
  }

  static void Forget(void* memory) {
    const auto found = state().sizes.find(memory);
    if (found == state().sizes.end()) return;
    state().held -= found->second;
    state().sizes.erase(found);
  }
  static void* Note(void* memory, std::size_t size) {
    if (!memory) return memory;
    state().sizes[memory] = size;
    state().held += size;
    state().peak = std::max(state().peak, state().held);
    return memory;
  }

  static void* Malloc(std::size_t size) {
    const std::scoped_lock lock(state().mutex);
    return Note(state().malloc(size), size);
  }
  static void* Calloc(std::size_t count, std::size_t size) {
    const std::scoped_lock lock(state().mutex);
    return Note(state().calloc(count, size), count * size);
  }
  static void* Realloc(void* memory, std::size_t size) {
    const std::scoped_lock lock(state().mutex);
    void* moved = state().realloc(memory, size);
    if (moved || size == 0) Forget(memory);
    return Note(moved, size);
  }
  static void Free(void* memory) {
    const std::scoped_lock lock(state().mutex);
    Forget(memory);
    state().free(memory);
  }
};

}  // namespace test_support
