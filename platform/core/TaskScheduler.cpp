#include "platform/core/TaskScheduler.h"

#include "platform/core/Log.h"

namespace engine {
namespace {

using Wait = TaskRecord::Wait;

bool IsDue(const TaskRecord& record, std::int64_t frame) {
  switch (record.wait) {
    case Wait::Frame:
      return frame > record.waitingSince;
    case Wait::Time:
      return frame > record.waitingSince && Time::Now(record.clock) >= record.until;
    case Wait::OtherTask:
      return record.other->ended;
    default:
      return false;
  }
}

}  // namespace

void TaskRecord::Stop() {
  ended = true;
  other.reset();
  // A frame that is executing cannot be freed under its own feet; Run does it when it suspends.
  if (!executing) root = Task();
}

TaskHandle TaskScheduler::Add(Task task) {
  TaskHandle handle;
  if (!task.frame_) return handle;
  const auto record = std::allocate_shared<TaskRecord>(PoolAllocator<TaskRecord>());
  record->current = task.frame_;
  record->current.promise().record = record.get();
  record->root = std::move(task);
  records_.push_back(record);
  handle.record_ = record;
  return handle;
}

void TaskScheduler::RunFirstStep(const TaskHandle& added) {
  if (added.record_) Run(*added.record_);
}

void TaskScheduler::Run(TaskRecord& record) {
  record.wait = Wait::None;
  record.other.reset();
  record.executing = true;
  // Nested tasks hand over through `current` rather than by resuming each other, so the stack stays flat.
  while (record.current && record.wait == Wait::None && !record.ended) record.current.resume();
  record.executing = false;

  if (!record.current) {
    record.exception = record.root.frame_.promise().exception;
    if (record.exception) Log::Exception("Task", record.exception);
  }
  if (!record.current || record.ended) record.Stop();
}

void TaskScheduler::ResumeAfterUpdate() {
  const std::int64_t frame = Time::frameCount();
  for (std::size_t i = 0; i < records_.size(); ++i) {
    TaskRecord& record = *records_[i];
    if (!record.ended && IsDue(record, frame)) Run(record);
  }
}

void TaskScheduler::ResumeAtFrameEnd() {
  // Collected first: a task that begins this wait from here on is waiting for the next frame's end.
  atFrameEnd_.clear();
  for (const auto& record : records_) {
    if (record->wait == Wait::FrameEnd) atFrameEnd_.push_back(record.get());
  }
  for (TaskRecord* record : atFrameEnd_) {
    if (!record->ended) Run(*record);
  }
  std::erase_if(records_, [](const auto& record) { return record->ended; });
}

void TaskScheduler::StopAll() {
  for (std::size_t i = 0; i < records_.size(); ++i) records_[i]->Stop();
  records_.clear();
}

}  // namespace engine
