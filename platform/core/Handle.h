#pragma once
#include <memory>
#include <type_traits>

#include "platform/core/CloneScope.h"
#include "platform/core/Errors.h"
#include "platform/core/Object.h"

namespace engine {

// A non-owning reference that reads as null once its object is destroyed. Keep one of these, never a raw
// pointer, beyond the current frame. Dereferencing a null handle throws MissingReferenceError.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) {
    if (object) cell_ = object->cell();
  }
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Handle(const Handle<U>& other)
      : Handle(other.get()) {}

  Handle(const Handle& other) : cell_(CloneScope::Redirect(other.cell_)) {}
  Handle& operator=(const Handle& other) {
    cell_ = CloneScope::Redirect(other.cell_);
    return *this;
  }
  Handle(Handle&&) noexcept = default;
  Handle& operator=(Handle&&) noexcept = default;

  T* get() const { return cell_ ? static_cast<T*>(cell_->object) : nullptr; }
  T& operator*() const {
    if (!*this) throw MissingReferenceError("a referenced object is missing or destroyed");
    return *get();
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return cell_ && cell_->object; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Handle& a, std::nullptr_t) { return !a; }

 private:
  std::shared_ptr<Object::Cell> cell_;
};

}  // namespace engine
