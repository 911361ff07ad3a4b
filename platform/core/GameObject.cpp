/*
 * Implements the object tree: parenting, sibling order, active flags, cloning and requests to
 * destroy. Each object is owned by one list, its parent's children or the world's roots, and
 * Siblings picks which, so moving and ordering work alike for both. Waking, activity changes and
 * destruction are handed to World. Cloning checks the source, builds the structure, fills in the
 * fields and then moves the copy under its parent, with waking held until the end.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <typeinfo>

#include "platform/core/World.h"

namespace engine {
namespace {

GameObject* FindActive(const std::vector<std::unique_ptr<GameObject>>& objects, std::string_view name) {
  for (const auto& object : objects) {
    // Skips the whole subtree, since nothing below an inactive object is active.
    if (!object->activeInHierarchy()) continue;
    if (object->name() == name) return object.get();
    if (GameObject* found = FindActive(object->children(), name)) return found;
  }
  return nullptr;
}

}  // namespace

GameObject& GameObject::CreateBare(std::string name, GameObject* parent) {
  if (parent && parent->dying_) throw MissingReferenceError("'" + name + "' cannot go under a destroyed object");
  auto owned = std::make_unique<GameObject>(Key{}, std::move(name));
  GameObject& object = *owned;
  object.parent_ = parent;
  object.scene_ = World::Get().activeScene;
  // Can be set directly, without callbacks, because the object has no components yet.
  object.activeInHierarchy_ = parent ? parent->activeInHierarchy_ : object.scene_ != TemplateScene;
  object.Siblings().push_back(std::move(owned));
  return object;
}

GameObject* GameObject::FindInWorld(std::string_view name) { return FindActive(World::Get().roots, name); }

Component& GameObject::Attach(std::unique_ptr<Component> component, const Component::Cloner* cloner) {
  if (dying_) throw MissingReferenceError("a component cannot be added to the destroyed object '" + name_ + "'");
  Component& added = *components_.emplace_back(std::move(component));
  added.owner_ = this;
  added.cloner_ = cloner;
  // Comes last because the component may wake inside this call and needs its owner by then.
  World::Get().Sync(added);
  return added;
}

void GameObject::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

// Every flag is settled before the first callback runs, so callbacks see a consistent tree.
void GameObject::RefreshActive() { World::Get().RefreshActive(*this); }

void GameObject::PropagateActive(std::vector<Handle<Component>>& affected) {
  const bool active = activeSelf_ && !dying_ && (parent_ ? parent_->activeInHierarchy_ : scene_ != TemplateScene);
  // Descendants depend on this flag alone from above, so an unchanged one ends the walk.
  // Activating the parent of a child whose own flag is off leaves that child's subtree untouched.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (const auto& component : components_) affected.emplace_back(component.get());
  for (const auto& child : children_) child->PropagateActive(affected);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
  return parent_ ? parent_->children_ : World::Get().roots;
}

std::unique_ptr<GameObject> GameObject::Detach() {
  auto& siblings = Siblings();
  const auto place = siblings.begin() + GetSiblingIndex();
  // Ownership is taken out before the erase, which would otherwise delete this object.
  std::unique_ptr<GameObject> self = std::move(*place);
  siblings.erase(place);
  // Must precede clearing the parent, through which scene() finds the root's value. A child in
  // scene 3 thus stays in scene 3 when it becomes a root.
  scene_ = scene();
  parent_ = nullptr;
  return self;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_ || dying_) return;
  if (parent && parent->dying_) throw MissingReferenceError("'" + name_ + "' cannot go under a destroyed object");
  // IsChildOf also holds for the object itself, so this covers both self-parenting and cycles,
  // which would cut the tree off from the roots.
  if (parent && parent->IsChildOf(*this)) throw InvalidStateError("'" + name_ + "' cannot go under itself");

  // World values depend on the current parent, so they are read before the move.
  Transform& t = transform();
  const Vec3 position = t.position(), scale = t.lossyScale();
  const float rotation = t.rotation();

  std::unique_ptr<GameObject> self = Detach();
  parent_ = parent;
  Siblings().push_back(std::move(self));

  if (worldPositionStays) {
    const Vec3 above = parent ? parent->transform().lossyScale() : Vec3::One();
    // World scale 6 under a parent of scale 2 gives local scale 3. Under a zero scale no quotient
    // exists, so the world value is used as it is.
    const auto ratio = [](float a, float b) { return b == 0 ? a : a / b; };
    t.SetLocalScale({ratio(scale.x, above.x), ratio(scale.y, above.y), ratio(scale.z, above.z)});
    t.SetRotation(rotation);
    t.SetPosition(position);
  }
  RefreshActive();
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

GameObject& GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) throw OutOfRangeError("'" + name_ + "' has no such child");
  return *children_[index];
}

int GameObject::GetSiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (dying_) return;
  auto& siblings = Siblings();
  const auto from = siblings.begin() + GetSiblingIndex();
  // Out-of-range indexes land at the nearest end; SetAsLastSibling relies on this by passing the
  // list's size.
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from < to) {
    // The others keep their order. In A B C D, moving A to 2 gives B C A D; moving D to 1 takes
    // the other branch and gives A D B C.
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

GameObject* GameObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    // Siblings may share a name: for "a/b", a first "a" without a "b" does not end the search, and
    // the next "a" is tried.
    if (GameObject* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Covers the whole tree before anything is built, so a refusal leaves no partial copy behind. The
// two passes below use cloner_ without checking it.
void GameObject::RequireCloneable() const {
  for (const auto& component : components_) {
    const Component& c = *component;
    if (!c.cloner_)
      throw InvalidStateError("'" + name_ + "' has a component that cannot be cloned: " + typeid(c).name());
  }
  for (const auto& child : children_) child->RequireCloneable();
}

GameObject& GameObject::CloneStructure(GameObject* parent, CloneScope::Map& copies) const {
  GameObject& copy = CreateBare(name_, parent);
  copy.tag = tag;
  copy.layer = layer;
  copy.SetActive(activeSelf_);
  copies[this] = &copy;
  // The source's order is kept: transform() takes the first component, and the component form of
  // Instantiate finds its copy by index.
  for (const auto& component : components_) {
    copies[component.get()] = &copy.Attach(component->cloner_->make(), component->cloner_);
  }
  for (const auto& child : children_) child->CloneStructure(&copy, copies);
  return copy;
}

// A separate pass, so that the map already knows the copy of every object and component in the
// tree when a field refers to one, even one that comes later.
void GameObject::CopyFieldsTo(const CloneScope::Map& copies) const {
  for (const auto& component : components_) {
    component->cloner_->assign(static_cast<Component&>(*copies.at(component.get())), *component);
  }
  for (const auto& child : children_) child->CopyFieldsTo(copies);
}

GameObject& Instantiate(const GameObject& source, GameObject* parent) {
  if (!source.IsAlive()) throw MissingReferenceError("a destroyed object cannot be cloned");
  if (parent && parent->dying_) throw MissingReferenceError("a clone cannot go under a destroyed object");
  source.RequireCloneable();

  // Lives until the return, so components wake with their fields filled in and under their final
  // parent.
  const DeferredWake untilFilledIn;
  CloneScope::Map copies;
  // Built at the root: a parent inside the source would make the source grow while it is being read.
  GameObject& copy = source.CloneStructure(nullptr, copies);
  {
    const CloneScope scope(copies);
    source.CopyFieldsTo(copies);
  }
  copy.SetParent(parent, false);
  return copy;
}

void Destroy(Object* object) {
  if (object) World::Get().DestroyLater(*object);
}

void Destroy(Object* object, float delaySeconds) {
  // The object is also the delegate's owner, so if it is destroyed earlier the delayed call does
  // nothing and the captured pointer is not used.
  if (object) CallAfter(delaySeconds, {object, [object] { Destroy(object); }});
}

void DestroyImmediate(Object* object) {
  if (object) World::Get().DestroyNow(*object);
}

void DontDestroyOnLoad(GameObject& object) {
  // Climbs to the root, because scene() reads the value there.
  if (object.parent_) return DontDestroyOnLoad(*object.parent_);
  // Templates keep their scene, which is what holds them inactive.
  if (object.scene_ != TemplateScene) object.scene_ = PersistentScene;
}

DeferredWake::DeferredWake() { World::Get().HoldWaking(); }
DeferredWake::~DeferredWake() { World::Get().ReleaseWaking(); }

}  // namespace engine
