#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// Work posted from any thread runs on the main thread, in order, at the start of the next frame.
class MainThreadQueue {
 public:
  // Take it on the main thread and hand it to the worker: it stays safe to post to after the engine is gone.
  static std::shared_ptr<MainThreadQueue> Get();

  void Post(std::function<void()> work);

 private:
  friend class Engine;
  void Drain();
  void Close();

  std::mutex mutex_;
  std::vector<std::function<void()>> posted_;
  bool closed_ = false;
};

}  // namespace engine
