#pragma once
#include <cstddef>
#include <memory>

namespace engine {
namespace detail {
std::size_t NewSharedSlot();
void* FindShared(std::size_t slot);
void KeepShared(std::size_t slot, std::shared_ptr<void> value);
void ReleaseAllShared();
}  // namespace detail

// The running engine's one T, made on first use and destroyed with the engine (after every object, newest
// first). Static classes keep their state here instead of in globals, so each test starts from nothing.
// Main thread only.
template <class T>
T& Shared() {
  static const std::size_t slot = detail::NewSharedSlot();
  if (void* existing = detail::FindShared(slot)) return *static_cast<T*>(existing);
  auto made = std::make_shared<T>();
  detail::KeepShared(slot, made);
  return *made;
}

}  // namespace engine
