#pragma once
#include <memory>
#include <optional>

#include "platform/core/Delegate.h"
#include "platform/core/Task.h"

namespace AssetBundles {

// The answer to a callback-style call, for a task to wait for:
//   const auto request = manager.GetBundleAsync("data");
//   co_await request;
//   use(request.Result());
template <class T>
class AsyncRequest {
 public:
  bool IsDone() const { return answer_->has_value(); }
  // False or null until done, and after a failure.
  T Result() const { return answer_->value_or(T()); }

  engine::Delegate<T> Completion() const {
    return [answer = answer_](T result) { *answer = std::move(result); };
  }

  struct Awaiter : engine::Task::Awaiter {
    explicit Awaiter(engine::Task wait) : engine::Task::Awaiter(wait.operator co_await()), task(std::move(wait)) {}
    engine::Task task;
  };
  Awaiter operator co_await() const { return Awaiter(WaitFor(answer_)); }

 private:
  static engine::Task WaitFor(std::shared_ptr<std::optional<T>> answer) {
    while (!answer->has_value()) co_await engine::NextFrame();
  }

  std::shared_ptr<std::optional<T>> answer_ = std::make_shared<std::optional<T>>();
};

}  // namespace AssetBundles
