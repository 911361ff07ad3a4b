#pragma once
#include <vector>

#include "platform/core/Shared.h"

namespace engine {

// The enabled components of one type, in the order enabled. A component adds itself in OnEnable and removes
// itself in OnDisable, which always comes before its destruction.
template <class T>
class ActiveList {
 public:
  static const std::vector<T*>& All() { return Shared<ActiveList>().items_; }
  static T* First() { return All().empty() ? nullptr : All().front(); }
  static void Add(T* item) { Shared<ActiveList>().items_.push_back(item); }
  static void Remove(T* item) { std::erase(Shared<ActiveList>().items_, item); }

 private:
  std::vector<T*> items_;
};

}  // namespace engine
