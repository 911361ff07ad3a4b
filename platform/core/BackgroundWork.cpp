/*
 * Counts running work in a mutex-guarded counter that each Token raises when made and lowers when
 * dropped, while WaitUntilIdle sleeps until it reaches 0. Tokens share ownership of the counter,
 * so it lives on while one of them is left.
 */
#include "platform/core/BackgroundWork.h"

#include "platform/core/Shared.h"

namespace engine {
namespace {

std::shared_ptr<BackgroundWork::Counter>& TheCounter() {
  auto& counter = Shared<std::shared_ptr<BackgroundWork::Counter>>();
  if (!counter) counter = std::make_shared<BackgroundWork::Counter>();
  return counter;
}

}  // namespace

BackgroundWork::Token::Token(std::shared_ptr<Counter> counter) : counter_(std::move(counter)) {
  const std::scoped_lock lock(counter_->mutex);
  ++counter_->running;
}

BackgroundWork::Token::~Token() {
  if (!counter_) return;  // moved from
  {
    const std::scoped_lock lock(counter_->mutex);
    --counter_->running;
  }
  // Wakes the waiter on every drop; its condition sends it back to sleep until running is 0.
  counter_->idle.notify_all();
}

BackgroundWork::Token BackgroundWork::Begin() { return Token(TheCounter()); }

bool BackgroundWork::WaitUntilIdle(std::chrono::milliseconds limit) {
  Counter& counter = *TheCounter();
  std::unique_lock lock(counter.mutex);
  return counter.idle.wait_for(lock, limit, [&] { return counter.running == 0; });
}

}  // namespace engine
