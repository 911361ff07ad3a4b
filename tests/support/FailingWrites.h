#pragma once
#include <sys/resource.h>

#include <csignal>

namespace test_support {

// While it lives, every write into a regular file fails (as on a full disk), whoever makes it. The limit is the
// process's, which is fine as each test runs in a process of its own.
class FailingWrites {
 public:
  FailingWrites() : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &oldLimit_);
    rlimit none = oldLimit_;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FailingWrites() {
    setrlimit(RLIMIT_FSIZE, &oldLimit_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FailingWrites(const FailingWrites&) = delete;
  FailingWrites& operator=(const FailingWrites&) = delete;

 private:
  void (*oldHandler_)(int);
  rlimit oldLimit_{};
};

}  // namespace test_support
