#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Task.h"

namespace engine {

class GameObject;
class Transform;

// A behaviour attached to a GameObject. An exception escaping a callback is logged and the frame goes on.
//
// A component that can be default-constructed and copy-assigned can be cloned (see CloneScope). Callbacks
// that capture `this` belong in Awake, so that each clone wires its own.
class Component : public Object {
 public:
  Component() = default;
  Component& operator=(const Component& other) {
    enabled_ = other.enabled_;
    return *this;
  }

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;
  // Defined in GameObject.h.
  template <class T>
  T* GetComponent() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Between OnEnable and OnDisable.
  bool isActiveAndEnabled() const { return running_; }

  // Runs the task to its first wait at once. It stops when this component's object is deactivated or when the
  // component is destroyed; merely disabling the component does not stop it.
  TaskHandle StartCoroutine(Task task);
  void StopAllCoroutines();

 protected:
  // Once, when the object is first active, even if the component is disabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  // Only for a component that woke.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationQuit() {}
  // True to wake after all the others that wake with it, for a component that sets its whole scene going.
  virtual bool WakesLast() const { return false; }

 private:
  friend class GameObject;
  friend class World;

  struct Cloner {
    std::unique_ptr<Component> (*make)();
    void (*assign)(Component& copy, const Component& source);
  };
  template <class T>
  static const Cloner* ClonerOf() {
    if constexpr (std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>) {
      static constexpr Cloner cloner{
          []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
          [](Component& copy, const Component& source) { static_cast<T&>(copy) = static_cast<const T&>(source); }};
      return &cloner;
    } else {
      return nullptr;
    }
  }

  GameObject* owner_ = nullptr;
  const Cloner* cloner_ = nullptr;
  std::vector<TaskHandle> tasks_;
  std::size_t updateSlot_ = 0;
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool running_ = false;
  bool dying_ = false;
};

}  // namespace engine
