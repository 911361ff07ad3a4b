#pragma once
#include "platform/core/GameObject.h"

namespace QPool {

class ObjectPool;

// Marks a template whose copies are reused instead of destroyed.
class Poolable : public engine::Component {
 public:
  // A returned copy stays under its current parent.
  bool DontReparent = false;

  // On a template. T is the copy's GameObject or one of its components.
  template <class T = Poolable>
  T& GetPooledInstance() {
    engine::GameObject& copy = takeCopy();
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      return copy;
    } else {
      if (T* component = copy.GetComponent<T>()) return *component;
      throw engine::InvalidCastError("'" + name() + "' has no component of the type asked for");
    }
  }

  // On a copy. One whose pool is gone is destroyed instead.
  void ReturnToPool();
  ObjectPool* Pool() const;
  void SetPool(ObjectPool* pool);

 private:
  engine::GameObject& takeCopy();

  engine::Transient<engine::Handle<ObjectPool>> _templatePool;
  engine::Transient<engine::Handle<ObjectPool>> _pool;
};

}  // namespace QPool
