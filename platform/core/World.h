#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"

namespace engine {

// Owns every object and delivers the lifecycle callbacks. Engine-internal.
class World {
 public:
  static World& Get();

  std::vector<std::unique_ptr<GameObject>> roots;
  SceneId activeScene = 0;  // where new roots go

  // Brings a component's callbacks in line with its flags: wakes, enables or disables it as needed.
  void Sync(Component& component);
  // Those from `from` to the list's present end; those that wake last after the others.
  void SyncAll(const std::vector<Handle<Component>>& components, std::size_t from = 0);
  // After a change of the object's active state: tells its tree's components, once every flag is settled.
  void RefreshActive(GameObject& object);
  void HoldWaking() { ++wakeHolds_; }
  void ReleaseWaking();

  // Components run in the order they were enabled.
  void StartNew();
  void FixedUpdate() { ForEachStarted(&Component::FixedUpdate); }
  void Update() { ForEachStarted(&Component::Update); }
  void LateUpdate() { ForEachStarted(&Component::LateUpdate); }
  void NotifyPause(bool isPaused);
  void NotifyQuit();

  void DestroyLater(Object& object) { doomed_.emplace_back(&object); }
  void DestroyNow(Object& object);
  void DestroyDoomed();
  void DestroyRoots(const std::function<bool(const GameObject&)>& which);
  // Frees what was destroyed. Only between frames, when no callback can still be standing in it.
  void Sweep();

 private:
  template <class Fn>
  static void Call(Component& component, Fn&& callback);
  void ForEachStarted(void (Component::*callback)());
  std::vector<Component*> AwakeComponents() const;
  void DestroyObject(GameObject& object);
  void DestroyComponent(Component& component);
  static void MarkDying(GameObject& object, std::vector<GameObject*>& tree);

  std::vector<Component*> running_;  // a disabled component leaves a null until the sweep
  std::vector<Handle<Component>> toStart_;
  std::vector<Handle<Component>> toWake_;
  std::vector<Handle<Object>> doomed_;
  // The components that RefreshActive has yet to tell, one stretch per call in progress: a callback may change
  // another tree, whose stretch goes on top and comes off again. Kept, so that a change allocates nothing.
  std::vector<Handle<Component>> affected_;
  std::vector<std::unique_ptr<Object>> dead_;
  int wakeHolds_ = 0;
  bool hasGaps_ = false;
};

}  // namespace engine
