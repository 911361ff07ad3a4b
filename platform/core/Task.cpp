/*
 * Connects coroutine waits to the scheduler: each await_suspend notes in the task's record what it
 * waits for, then returns to the loop in TaskScheduler::Run. Nested tasks share their root's
 * record, whose `current` names the frame to resume.
 */
#include "platform/core/Task.h"

#include "platform/core/CloneScope.h"
#include "platform/core/Shared.h"
#include "platform/core/TaskScheduler.h"

namespace engine {
namespace {

using Wait = TaskRecord::Wait;

Task WaitThenCall(float seconds, Delegate<> call, Clock clock) {
  co_await WaitForSeconds(seconds, clock);
  call();
}

}  // namespace

// A root task has no waiter, so `current` becomes null and the run loop ends.
void Task::promise_type::Finish() noexcept { record->current = waiter; }

std::suspend_always Task::promise_type::yield_value(const std::any& value) {
  if (observer && observer(value)) {
    // The frame stays suspended at this yield and is not resumed; its waiter continues as if it
    // had returned.
    Finish();
  } else {
    record->Suspend(Wait::Frame);
  }
  return {};
}

void Task::Awaiter::await_suspend(Frame waiter) const noexcept {
  promise_type& nested = frame_.promise();
  nested.waiter = waiter;
  nested.record = waiter.promise().record;
  // Wait stays None, so the run loop goes straight on into the nested task.
  nested.record->current = frame_;
}

TaskHandle& TaskHandle::operator=(const TaskHandle& other) {
  // While a clone scope is open the handle keeps its own record, so a clone does not share the
  // original's task.
  if (!CloneScope::IsOpen()) record_ = other.record_;
  return *this;
}

bool TaskHandle::IsRunning() const { return record_ && !record_->ended; }

std::exception_ptr TaskHandle::Exception() const { return record_ ? record_->exception : nullptr; }

void TaskHandle::Stop() const {
  if (const auto record = record_) record->Stop();  // this handle may live in the frame being freed
}

void TaskHandle::await_suspend(Task::Frame waiter) const {
  waiter.promise().record->other = record_;
  waiter.promise().record->Suspend(Wait::OtherTask);
}

void TaskHandle::await_resume() const {
  if (Exception()) std::rethrow_exception(Exception());
}

void NextFrame::await_suspend(Task::Frame frame) const { frame.promise().record->Suspend(Wait::Frame); }

void EndOfFrame::await_suspend(Task::Frame frame) const { frame.promise().record->Suspend(Wait::FrameEnd); }

void WaitForSeconds::await_suspend(Task::Frame frame) const {
  TaskRecord& record = *frame.promise().record;
  record.clock = clock_;
  record.until = Time::Now(clock_) + ToTicks(seconds_);
  record.Suspend(Wait::Time);
}

TaskHandle CallAfter(float seconds, Delegate<> call, Clock clock) {
  TaskScheduler& scheduler = Shared<TaskScheduler>();
  const TaskHandle handle = scheduler.Add(WaitThenCall(seconds, std::move(call), clock));
  // Runs to the wait at once, so the delay counts from this call.
  scheduler.RunFirstStep(handle);
  return handle;
}

}  // namespace engine
