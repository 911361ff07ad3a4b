#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Shared.h"
#include "platform/core/TaskScheduler.h"
#include "platform/core/World.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::name() const { return owner_->name(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (awake_) World::Get().Sync(*this);
}

TaskHandle Component::StartCoroutine(Task task) {
  if (dying_ || !owner_->activeInHierarchy()) {
    Log::Error("A task cannot start on the inactive object '" + name() + "'");
    return {};
  }
  // Listed before it runs, so that its very first step can already stop it.
  TaskScheduler& scheduler = Shared<TaskScheduler>();
  const TaskHandle handle = scheduler.Add(std::move(task));
  std::erase_if(tasks_, [](const TaskHandle& other) { return !other.IsRunning(); });
  tasks_.push_back(handle);
  scheduler.RunFirstStep(handle);
  return handle;
}

void Component::StopAllCoroutines() {
  // Set aside first: a frame freed by a stop may start or stop others here.
  std::vector<TaskHandle> stopping = std::exchange(tasks_, {});
  for (const TaskHandle& task : stopping) task.Stop();
  // Its room is kept for the next start.
  if (tasks_.empty()) {
    stopping.clear();
    tasks_.swap(stopping);
  }
}

}  // namespace engine
