#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

namespace engine {

using SceneId = int;
inline constexpr SceneId PersistentScene = -1;  // survives every scene load
inline constexpr SceneId TemplateScene = -2;    // never active; exists to be cloned

// A node of the world tree. It owns its components and children; the world owns the roots.
class GameObject final : public Object {
 public:
  // A new active object under `parent`, or at the root of the active scene.
  template <class TransformType = Transform>
  static GameObject& Create(std::string name, GameObject* parent = nullptr) {
    GameObject& object = CreateBare(std::move(name), parent);
    object.AddComponent<TransformType>();
    return object;
  }
  // The first active object of that name anywhere in the world.
  static GameObject* FindInWorld(std::string_view name);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Transform& transform() const { return static_cast<Transform&>(*components_.front()); }
  SceneId scene() const { return parent_ ? parent_->scene() : scene_; }

  std::string tag;
  std::string layer = "Default";

  // The component wakes inside this call when the object is active, unless a DeferredWake is open.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), Component::ClonerOf<T>()));
  }

  // Lookups take a component type or an interface and go in the order added, this object first, depth first.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }
  template <class T>
  T* GetComponentInParent() const {
    T* own = GetComponent<T>();
    return own || !parent_ ? own : parent_->GetComponentInParent<T>();
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
      if (!includeInactive && !child->activeSelf_) continue;
      if (T* match = child->GetComponentInChildren<T>(includeInactive)) return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }

  GameObject* parent() const { return parent_; }
  // A null parent makes this a root of its scene. Without `worldPositionStays` the local layout is kept.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  // True for the object itself too.
  bool IsChildOf(const GameObject& ancestor) const;
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject& GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A descendant, active or not, by names separated with '/'.
  GameObject* Find(std::string_view path) const;

 private:
  friend class World;
  friend GameObject& Instantiate(const GameObject&, GameObject*);
  friend void DontDestroyOnLoad(GameObject&);
  struct Key {};

 public:
  GameObject(Key, std::string name) : name_(std::move(name)) {}

 private:
  static GameObject& CreateBare(std::string name, GameObject* parent);
  Component& Attach(std::unique_ptr<Component> component, const Component::Cloner* cloner);
  GameObject& CloneStructure(GameObject* parent, CloneScope::Map& copies) const;
  void CopyFieldsTo(const CloneScope::Map& copies) const;
  void RequireCloneable() const;
  std::vector<std::unique_ptr<GameObject>>& Siblings() const;
  std::unique_ptr<GameObject> Detach();
  void RefreshActive();
  void PropagateActive(std::vector<Handle<Component>>& affected);

  template <class T>
  void Collect(std::vector<T*>& found) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    Collect(found);
    for (const auto& child : children_) {
      if (includeInactive || child->activeSelf_) child->CollectInChildren(found, includeInactive);
    }
  }

  std::string name_;
  std::vector<std::unique_ptr<Component>> components_;  // the transform first
  std::vector<std::unique_ptr<GameObject>> children_;
  GameObject* parent_ = nullptr;
  SceneId scene_ = 0;  // meaningful on a root
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool dying_ = false;
};

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

// A deep copy with the same local layout, under `parent` or at the root of the active scene. Handles that
// point inside the tree point into the copy. Throws InvalidStateError when a component cannot be cloned.
GameObject& Instantiate(const GameObject& source, GameObject* parent = nullptr);

// Clones the component's whole object and returns the copy of that component.
template <class T>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& source, GameObject* parent = nullptr) {
  const auto& siblings = source.gameObject().components();
  std::size_t index = 0;
  while (index < siblings.size() && siblings[index].get() != &source) ++index;
  return static_cast<T&>(*Instantiate(source.gameObject(), parent).components().at(index));
}

// Destroys an object or a component at the end of the frame. Null is ignored.
void Destroy(Object* object);
void Destroy(Object* object, float delaySeconds);
void DestroyImmediate(Object* object);
// The tree this object is in survives scene loads.
void DontDestroyOnLoad(GameObject& object);

// While one is open, components wait to wake, so that code can build a tree and fill in its fields first.
// Scene builders already run inside one.
class DeferredWake {
 public:
  DeferredWake();
  ~DeferredWake();
  DeferredWake(const DeferredWake&) = delete;
  DeferredWake& operator=(const DeferredWake&) = delete;
};

}  // namespace engine
