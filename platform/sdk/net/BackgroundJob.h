#pragma once
#include <chrono>
#include <future>
#include <stop_token>
#include <thread>

#include "platform/core/BackgroundWork.h"

namespace engine {

// Work on a thread of its own, polled from the main thread. Destroying the job cancels the work and waits for
// it, so the work must watch its stop token and must not touch the engine.
template <class Result>
class BackgroundJob {
 public:
  template <class Work>
  explicit BackgroundJob(Work work) {
    std::packaged_task<Result(std::stop_token)> task(std::move(work));
    result_ = task.get_future().share();
    thread_ = std::jthread([task = std::move(task), running = BackgroundWork::Begin()](std::stop_token stop) mutable {
      task(std::move(stop));
    });
  }

  bool isDone() const { return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  // Once done. Rethrows what the work threw.
  const Result& result() const { return result_.get(); }
  void Cancel() { thread_.request_stop(); }

 private:
  std::shared_future<Result> result_;
  std::jthread thread_;
};

}  // namespace engine
