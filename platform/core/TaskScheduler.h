#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Task.h"

namespace engine {

// One started task with the chain of tasks it is awaiting.
struct TaskRecord {
  enum class Wait { None, Frame, FrameEnd, Time, OtherTask };

  Task root;
  Task::Frame current;  // the innermost frame: the one to resume
  Wait wait = Wait::None;
  std::int64_t waitingSince = 0;  // frame
  Clock clock = Clock::Game;
  Ticks until{};
  std::shared_ptr<TaskRecord> other;
  std::exception_ptr exception;
  bool ended = false;
  bool executing = false;

  void Suspend(Wait kind) {
    wait = kind;
    waitingSince = Time::frameCount();
  }
  void Stop();
};

// Resumes tasks in the order they were started. Engine-internal.
class TaskScheduler {
 public:
  TaskHandle Add(Task task);
  void RunFirstStep(const TaskHandle& added);
  void ResumeAfterUpdate();
  void ResumeAtFrameEnd();
  void StopAll();

 private:
  static void Run(TaskRecord& record);

  std::vector<std::shared_ptr<TaskRecord>> records_;
  std::vector<TaskRecord*> atFrameEnd_;
};

}  // namespace engine
