/*
 * Collects work under a mutex and runs it in posting order, where one item's exception does not
 * stop the rest.
 */
#include "platform/core/MainThreadQueue.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

std::shared_ptr<MainThreadQueue> MainThreadQueue::Get() { return Engine::Get().mainThreadQueue(); }

void MainThreadQueue::Post(std::function<void()> work) {
  std::scoped_lock lock(mutex_);
  if (!closed_) posted_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> due;
  {
    std::scoped_lock lock(mutex_);
    // Work runs unlocked, so it may post more for the next drain.
    due.swap(posted_);
  }
  for (const auto& work : due) Guarded("Posted work", work);
}

void MainThreadQueue::Close() {
  // Declared before the lock, so dropped work is destroyed after unlocking.
  std::vector<std::function<void()>> dropped;
  std::scoped_lock lock(mutex_);
  closed_ = true;
  dropped.swap(posted_);
}

}  // namespace engine
