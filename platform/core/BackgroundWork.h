#pragma once
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace engine {

// Counts the work running on other threads, so that a scripted run can let each piece finish before the next frame
// and so repeat frame for frame whatever the machine's speed.
class BackgroundWork {
 public:
  struct Counter {
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;
  };

  // Taken on the main thread when the work starts and handed to the worker, which drops it when it is done (after
  // posting its result). It stays safe to drop after the engine is gone.
  class Token {
   public:
    explicit Token(std::shared_ptr<Counter> counter);
    Token(Token&& other) noexcept = default;
    Token& operator=(Token&&) = delete;
    ~Token();

   private:
    std::shared_ptr<Counter> counter_;
  };

  static Token Begin();
  // Main thread. False when work still runs after `limit` of wall-clock time.
  static bool WaitUntilIdle(std::chrono::milliseconds limit);
};

}  // namespace engine
