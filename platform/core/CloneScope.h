#pragma once
#include <memory>
#include <unordered_map>

#include "platform/core/Object.h"

namespace engine {

// Open while Instantiate assigns a tree's components to their copies. Handles copied meanwhile are pointed at
// the copy of their target, and events and transient fields are left empty, so that no component needs
// cloning code of its own.
class CloneScope {
 public:
  using Map = std::unordered_map<const Object*, Object*>;

  explicit CloneScope(const Map& copies) { active_ = &copies; }
  ~CloneScope() { active_ = nullptr; }
  CloneScope(const CloneScope&) = delete;
  CloneScope& operator=(const CloneScope&) = delete;

  static bool IsOpen() { return active_ != nullptr; }
  static const std::shared_ptr<Object::Cell>& Redirect(const std::shared_ptr<Object::Cell>& cell) {
    if (!active_ || !cell) return cell;
    const auto copy = active_->find(cell->object);
    return copy == active_->end() ? cell : copy->second->cell();
  }

 private:
  static inline thread_local const Map* active_ = nullptr;
};

// Run-time state of a component (a cache, a native resource) that a clone starts without.
template <class T>
struct Transient {
  T value{};

  Transient() = default;
  Transient(const Transient&) {}
  Transient& operator=(const Transient&) { return *this; }
  T& operator*() { return value; }
  const T& operator*() const { return value; }
  T* operator->() { return &value; }
  const T* operator->() const { return &value; }
};

}  // namespace engine
