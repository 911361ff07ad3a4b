/*
 * Lends out copies of a template and takes them back for reuse. GetObject wakes a spare or makes a
 * new copy, then tells its listeners; AddObject tells them first and then puts the copy to sleep.
 */
#include "framework/pool/ObjectPool.h"

#include <algorithm>

#include "framework/pool/IPoolListener.h"
#include "platform/core/Shared.h"

namespace QPool {
namespace {

struct PoolsRoot {
  engine::Handle<engine::GameObject> object;
};

}  // namespace

engine::GameObject& ObjectPool::Pools() {
  auto& root = engine::Shared<PoolsRoot>().object;
  // Created on first use, and again if the root object is gone.
  if (!root) {
    root = &engine::GameObject::Create("QPools");
    engine::DontDestroyOnLoad(*root);
  }
  return *root;
}

ObjectPool& ObjectPool::GetPool(Poolable& source) {
  auto& pool = engine::GameObject::Create(source.name() + " Pool", &Pools()).AddComponent<ObjectPool>();
  pool._template = &source;
  return pool;
}

Poolable& ObjectPool::GetObject() {
  Poolable& copy = takeOrMake();
  // Runs for new and reused copies alike, after a spare has been activated.
  for (IPoolListener* listener : copy.gameObject().GetComponents<IPoolListener>()) listener->OnSpawn();
  return copy;
}

Poolable& ObjectPool::takeOrMake() {
  // A copy that stayed under its own parent is destroyed with that parent.
  std::erase(_availableObjects, nullptr);
  if (_availableObjects.empty()) {
    Poolable& made = engine::Instantiate(*_template, &gameObject());
    // Without its pool, the copy would be destroyed on return instead of reused.
    made.SetPool(this);
    return made;
  }
  Poolable& spare = *_availableObjects.back();
  _availableObjects.pop_back();
  spare.gameObject().SetActive(true);
  return spare;
}

void ObjectPool::AddObject(Poolable& copy) {
  // A second return of the same copy is ignored; listed twice, it would be handed to two callers.
  if (std::find(_availableObjects.begin(), _availableObjects.end(), &copy) != _availableObjects.end()) return;
  engine::GameObject& object = copy.gameObject();
  // Listeners run while the copy is still active and under its old parent.
  for (IPoolListener* listener : object.GetComponents<IPoolListener>()) listener->OnRecycle();
  if (!copy.DontReparent) object.SetParent(&gameObject(), false);
  object.SetActive(false);
  _availableObjects.emplace_back(&copy);
}

}  // namespace QPool
