#pragma once

namespace QPool {

// For a component on a pooled object that must reset itself between uses.
class IPoolListener {
 public:
  virtual ~IPoolListener() = default;
  virtual void OnSpawn() = 0;
  virtual void OnRecycle() = 0;
};

}  // namespace QPool
