#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Shared.h"

namespace engine {

World& World::Get() { return Shared<World>(); }

template <class Fn>
void World::Call(Component& component, Fn&& callback) {
  try {
    std::invoke(callback, component);
  } catch (...) {
    Log::Exception(component.name(), std::current_exception());
  }
}

void World::Sync(Component& c) {
  const auto isActive = [&c] { return !c.dying_ && c.owner_->activeInHierarchy_; };
  if (!c.awake_) {
    if (!isActive()) return c.StopAllCoroutines();
    if (wakeHolds_ > 0) return toWake_.push_back(&c);
    c.awake_ = true;
    Call(c, &Component::Awake);
  }
  if (!isActive()) c.StopAllCoroutines();

  const bool shouldRun = isActive() && c.enabled_;
  if (shouldRun == c.running_) return;
  c.running_ = shouldRun;
  if (shouldRun) {
    c.updateSlot_ = running_.size();
    running_.push_back(&c);
    if (!c.started_) toStart_.emplace_back(&c);
    Call(c, &Component::OnEnable);
  } else {
    running_[c.updateSlot_] = nullptr;
    hasGaps_ = true;
    Call(c, &Component::OnDisable);
  }
}

void World::SyncAll(const std::vector<Handle<Component>>& components, std::size_t from) {
  // By index, up to the end as it is now: a callback may add to the list, which may then move.
  const std::size_t to = components.size();
  for (const bool last : {false, true}) {
    for (std::size_t i = from; i < to; ++i) {
      Component* component = components[i].get();
      if (component && component->WakesLast() == last) Sync(*component);
    }
  }
}

void World::RefreshActive(GameObject& object) {
  const std::size_t from = affected_.size();
  object.PropagateActive(affected_);
  SyncAll(affected_, from);
  affected_.resize(from);
}

void World::ReleaseWaking() {
  if (--wakeHolds_ == 0) SyncAll(std::exchange(toWake_, {}));
}

void World::StartNew() {
  // By index: a Start may enable further components, which then start in this same frame.
  for (std::size_t i = 0; i < toStart_.size(); ++i) {
    Component* c = toStart_[i].get();
    if (!c || !c->running_ || c->started_) continue;
    c->started_ = true;
    Call(*c, &Component::Start);
  }
  toStart_.clear();
}

void World::ForEachStarted(void (Component::*callback)()) {
  // A component re-enabled during the pass lands beyond `count`, so none runs twice.
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    Component* c = running_[i];
    if (c && c->started_) Call(*c, callback);
  }
}

std::vector<Component*> World::AwakeComponents() const {
  std::vector<Component*> found;
  for (const auto& root : roots) root->CollectInChildren(found, false);
  std::erase_if(found, [](const Component* c) { return !c->awake_ || !c->owner_->activeInHierarchy_; });
  return found;
}

void World::NotifyPause(bool isPaused) {
  for (Component* c : AwakeComponents()) {
    if (c->IsAlive()) Call(*c, [isPaused](Component& self) { self.OnApplicationPause(isPaused); });
  }
}

void World::NotifyQuit() {
  for (Component* c : AwakeComponents()) {
    if (c->IsAlive()) Call(*c, &Component::OnApplicationQuit);
  }
}

void World::DestroyNow(Object& object) {
  if (auto* gameObject = dynamic_cast<GameObject*>(&object)) return DestroyObject(*gameObject);
  DestroyComponent(static_cast<Component&>(object));
}

void World::MarkDying(GameObject& object, std::vector<GameObject*>& tree) {
  if (object.dying_) return;
  object.dying_ = true;
  tree.push_back(&object);
  for (const auto& child : object.children_) MarkDying(*child, tree);
}

void World::DestroyObject(GameObject& object) {
  if (object.dying_) return;
  // A dying tree takes no new children or components and loses none, so it can be walked across callbacks.
  std::vector<GameObject*> tree;
  MarkDying(object, tree);
  object.RefreshActive();
  // Destroyed from a callback of its own deactivation, the tree is inactive already but has not all been told.
  for (GameObject* member : tree) {
    for (std::size_t i = 0; i < member->components_.size(); ++i) Sync(*member->components_[i]);
  }
  for (GameObject* member : tree) {
    for (std::size_t i = 0; i < member->components_.size(); ++i) {
      Component& c = *member->components_[i];
      if (!std::exchange(c.dying_, true) && c.awake_) Call(c, &Component::OnDestroy);
    }
  }
  // Handles go null only now, so that every OnDestroy could still reach the rest of the tree.
  for (GameObject* member : tree) {
    for (const auto& c : member->components_) c->EndLife();
    member->EndLife();
  }
  dead_.push_back(object.Detach());
}

void World::DestroyComponent(Component& c) {
  GameObject& owner = *c.owner_;
  if (c.dying_ || owner.dying_) return;
  if (&c == &owner.transform()) return Log::Error("The transform of '" + owner.name() + "' cannot be destroyed");
  c.dying_ = true;
  Sync(c);
  if (c.awake_) Call(c, &Component::OnDestroy);
  c.EndLife();
  const auto place = std::ranges::find(owner.components_, &c, &std::unique_ptr<Component>::get);
  dead_.push_back(std::move(*place));
  owner.components_.erase(place);
}

void World::DestroyDoomed() {
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    if (Object* object = doomed_[i].get()) DestroyNow(*object);
  }
  doomed_.clear();
}

void World::DestroyRoots(const std::function<bool(const GameObject&)>& which) {
  std::vector<GameObject*> chosen;
  for (const auto& root : roots) {
    if (which(*root)) chosen.push_back(root.get());
  }
  for (GameObject* root : chosen) DestroyObject(*root);
}

void World::Sweep() {
  if (std::exchange(hasGaps_, false)) {
    std::erase(running_, nullptr);
    for (std::size_t i = 0; i < running_.size(); ++i) running_[i]->updateSlot_ = i;
  }
  if (!dead_.empty()) std::exchange(dead_, {}).clear();
}

}  // namespace engine
