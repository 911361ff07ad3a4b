#pragma once
#include <vector>

#include "framework/pool/Poolable.h"

namespace QPool {

// The spare copies of one template. Pools survive scene loads and never shrink.
class ObjectPool : public engine::Component {
 public:
  // The root object of all pools.
  static engine::GameObject& Pools();
  // Always a new pool; the template remembers the one it got.
  static ObjectPool& GetPool(Poolable& source);

  // The copy returned last, or a new one.
  Poolable& GetObject();
  void AddObject(Poolable& copy);

 private:
  Poolable& takeOrMake();

  engine::Handle<Poolable> _template;
  std::vector<engine::Handle<Poolable>> _availableObjects;
};

}  // namespace QPool
