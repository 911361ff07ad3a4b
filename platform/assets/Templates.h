#pragma once
#include <functional>
#include <string>

#include "platform/core/GameObject.h"

namespace engine {

// Ready-made object trees, built once and cloned with Instantiate. A template is never active, so none of its
// components wake, and it outlives scene loads.
class Templates {
 public:
  // Creates a tree and returns its root.
  using Builder = std::function<GameObject&()>;

  // Built on first use. Registering a path again replaces it.
  static void Register(const std::string& path, Builder builder);
  // Null when nothing is registered at the path.
  static GameObject* Find(const std::string& path);
  // A template without a path, built now.
  static GameObject& Build(const Builder& builder);
};

}  // namespace engine
