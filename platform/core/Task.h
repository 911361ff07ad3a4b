#pragma once
#include <any>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/BlockPool.h"
#include "platform/core/Delegate.h"
#include "platform/core/Time.h"

namespace engine {

struct TaskRecord;

// A resumable task. It does nothing until a component starts it (Component::StartCoroutine) or another task
// awaits it, which runs it to its end and receives its exception. `co_yield value` waits one frame.
//
// Take coroutine parameters by value and do not write a capturing lambda as a coroutine: both would dangle
// after the first wait. g++ 12 also destroys brace-initialised aggregates and capturing lambdas twice when
// they are temporaries of a co_await expression; name them in a variable first.
class Task {
 public:
  // Sees each value the task's own body yields; returning true ends the task there.
  using YieldObserver = std::function<bool(const std::any&)>;

  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    TaskRecord* record = nullptr;
    Frame waiter;
    std::exception_ptr exception;
    YieldObserver observer;

    promise_type() = default;
    // Frames are reused, so that a task started again and again allocates nothing once steady.
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { BlockPool::Free(frame, size); }
    Task get_return_object() { return Task(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      Finish();
      return {};
    }
    std::suspend_always yield_value(const std::any& value);
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

   private:
    void Finish() noexcept;
  };

  Task() = default;
  Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Task& operator=(Task other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Task() {
    if (frame_) frame_.destroy();
  }

  void ObserveYields(YieldObserver observer) {
    if (frame_) frame_.promise().observer = std::move(observer);
  }

  class Awaiter {
   public:
    explicit Awaiter(Frame frame) : frame_(frame) {}
    bool await_ready() const noexcept { return !frame_ || frame_.done(); }
    void await_suspend(Frame waiter) const noexcept;
    void await_resume() const {
      if (frame_ && frame_.promise().exception) std::rethrow_exception(frame_.promise().exception);
    }

   private:
    Frame frame_;
  };
  Awaiter operator co_await() const { return Awaiter(frame_); }

 private:
  friend class TaskScheduler;
  explicit Task(Frame frame) : frame_(frame) {}
  Frame frame_;
};

// A started task; stays readable after the task has ended. Awaiting it waits for that end and rethrows the
// task's exception. A default handle is a task that is not running.
class TaskHandle {
 public:
  TaskHandle() = default;
  TaskHandle(const TaskHandle& other) { *this = other; }
  TaskHandle& operator=(const TaskHandle& other);

  bool IsRunning() const;
  std::exception_ptr Exception() const;
  // A task that stops itself runs on to its next wait.
  void Stop() const;

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(Task::Frame waiter) const;
  void await_resume() const;

 private:
  friend class TaskScheduler;
  std::shared_ptr<TaskRecord> record_;
};

// Resumes on the next frame, after the updates.
struct NextFrame : std::suspend_always {
  void await_suspend(Task::Frame frame) const;
};

// Resumes at the next frame end, after drawing.
struct EndOfFrame : std::suspend_always {
  void await_suspend(Task::Frame frame) const;
};

// Resumes once the time has passed, and never in the same frame.
class WaitForSeconds : public std::suspend_always {
 public:
  explicit WaitForSeconds(float seconds, Clock clock = Clock::Game) : seconds_(seconds), clock_(clock) {}
  void await_suspend(Task::Frame frame) const;

 private:
  float seconds_;
  Clock clock_;
};

struct WaitForSecondsRealtime : WaitForSeconds {
  explicit WaitForSecondsRealtime(float seconds) : WaitForSeconds(seconds, Clock::Real) {}
};

// Tests the condition now and then once a frame; an exception from it is thrown in the waiting task.
template <class Condition>
Task WaitUntil(Condition condition) {
  static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference: the task outlives its wait");
  while (!condition()) co_await NextFrame();
}

// Belongs to no component, so it also fires while its receiver is inactive; a destroyed receiver is not called.
TaskHandle CallAfter(float seconds, Delegate<> call, Clock clock = Clock::Game);

}  // namespace engine
