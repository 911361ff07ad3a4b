/*
 * Links a template to the pool of its copies, and each copy to the pool it returns to.
 */
#include "framework/pool/Poolable.h"

#include "framework/pool/ObjectPool.h"
#include "platform/core/Log.h"

namespace QPool {

ObjectPool* Poolable::Pool() const { return _pool->get(); }

void Poolable::SetPool(ObjectPool* pool) { *_pool = pool; }

void Poolable::ReturnToPool() {
  if (Pool()) return Pool()->AddObject(*this);
  engine::Log::Warning("XXXXWarrning: Object added poolable component, but cannot pool " + name());
  engine::Destroy(&gameObject());
}

engine::GameObject& Poolable::takeCopy() {
  engine::Handle<ObjectPool>& pool = *_templatePool;
  // The pool is made with the first copy, and anew if it has been destroyed.
  if (!pool) pool = &ObjectPool::GetPool(*this);
  return pool->GetObject().gameObject();
}

}  // namespace QPool
