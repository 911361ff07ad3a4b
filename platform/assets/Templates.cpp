/*
 * Builds object trees from registered builders and keeps each root for later calls. Find builds
 * when its entry has no live root, and Build switches the active scene to the template scene while
 * the builder runs.
 */
#include "platform/assets/Templates.h"

#include <map>

#include "platform/core/Shared.h"
#include "platform/core/World.h"

namespace engine {
namespace {

struct Entry {
  Templates::Builder builder;
  Handle<GameObject> root;
};
using Entries = std::map<std::string, Entry>;

class InTemplateScene {
 public:
  InTemplateScene() : previous_(std::exchange(World::Get().activeScene, TemplateScene)) {}
  // Also runs when a builder throws, and puts back the outer scope's scene when builds nest.
  ~InTemplateScene() { World::Get().activeScene = previous_; }

 private:
  SceneId previous_;
};

}  // namespace

void Templates::Register(const std::string& path, Builder builder) {
  Shared<Entries>()[path] = {std::move(builder), nullptr};
}

GameObject* Templates::Find(const std::string& path) {
  const auto found = Shared<Entries>().find(path);
  if (found == Shared<Entries>().end()) return nullptr;
  Entry& entry = found->second;
  if (!entry.root) entry.root = &Build(entry.builder);
  return entry.root.get();
}

GameObject& Templates::Build(const Builder& builder) {
  const InTemplateScene scope;
  return builder();
}

}  // namespace engine
