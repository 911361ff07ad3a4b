#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/BlockPool.h"
#include "platform/core/Object.h"

namespace engine {

// A callback that can be compared and that dies with its receiver.
//   {this, &Screen::onPlay}   equal to any delegate of the same receiver and method
//   &FreeFunction             equal to any delegate of the same function
//   {this, [this] {...}}      a lambda tied to an owner; equal only to its own copies
//   [] {...}                  a lambda without an owner; equal only to its own copies
// When the receiver or owner is a destroyed Object the delegate counts as not set, and calling an unset
// delegate does nothing.
template <class... Args>
class Delegate {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class Fn>
  requires(!std::is_same_v<Fn, Delegate> && std::is_invocable_v<Fn&, Args...>) Delegate(Fn fn)
      : target_(Make<Fn>(std::move(fn))) {}

  template <class Receiver, class Fn>
  requires(std::is_member_function_pointer_v<Fn> ||
           (std::is_base_of_v<Object, Receiver> && std::is_invocable_v<Fn&, Args...>))
      Delegate(Receiver* receiver, Fn fn) {
    if constexpr (std::is_member_function_pointer_v<Fn>) {
      target_ = Bind(receiver, fn);
    } else {
      target_ = Make<Fn>(std::move(fn));
    }
    if constexpr (std::is_base_of_v<Object, Receiver>) target_->owner = receiver->cell();
  }

  explicit operator bool() const { return target_ && (!target_->owner || target_->owner->object); }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = target_;  // the callback may overwrite this delegate
    running->Call(std::forward<Args>(args)...);
  }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    if (a.target_ == b.target_) return true;
    return a.target_ && b.target_ && a.target_->owner == b.target_->owner && a.target_->Equals(*b.target_);
  }

 private:
  struct Target {
    virtual ~Target() = default;
    virtual void Call(Args... args) = 0;
    virtual bool Equals(const Target& other) const = 0;
    std::shared_ptr<Object::Cell> owner;
  };

  template <class Class, class Method>
  struct BoundMethod {
    Class* receiver;
    Method method;
    void operator()(Args... args) const { std::invoke(method, receiver, std::forward<Args>(args)...); }
    bool operator==(const BoundMethod&) const = default;
    using Comparable = void;
  };

  template <class Fn>
  struct Callable final : Target {
    explicit Callable(Fn f) : fn(std::move(f)) {}
    void Call(Args... args) override { std::invoke(fn, std::forward<Args>(args)...); }
    bool Equals([[maybe_unused]] const Target& other) const override {
      if constexpr (std::is_pointer_v<Fn> || requires { typename Fn::Comparable; }) {
        const auto* same = dynamic_cast<const Callable*>(&other);
        return same && same->fn == fn;
      } else {
        return false;
      }
    }
    Fn fn;
  };

  // From reused memory: delegates are made on the fly for delayed calls and handlers.
  template <class Fn>
  static std::shared_ptr<Target> Make(Fn fn) {
    return std::allocate_shared<Callable<Fn>>(PoolAllocator<Callable<Fn>>(), std::move(fn));
  }

  // The receiver is kept as the method's own class, so binding through a subclass pointer compares equal.
  template <class Receiver, class Signature, class Class>
  static std::shared_ptr<Target> Bind(Receiver* receiver, Signature Class::*method) {
    using Self = std::conditional_t<std::is_const_v<Receiver>, const Class, Class>;
    using Bound = BoundMethod<Self, Signature Class::*>;
    return Make<Bound>(Bound{receiver, method});
  }

  std::shared_ptr<Target> target_;
};

}  // namespace engine
