#pragma once

namespace Framework::Interface {

// Only marks the crash-reporting service: once started it needs no calls.
class ICrashlyticService {
 public:
  virtual ~ICrashlyticService() = default;
};

}  // namespace Framework::Interface
