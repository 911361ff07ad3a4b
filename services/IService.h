#pragma once
#include "platform/core/Task.h"

namespace Framework::Interface {

// Start-up runs each service's task to its end before it builds the next service.
class IService {
 public:
  virtual ~IService() = default;
  virtual engine::Task Initialize() = 0;
};

}  // namespace Framework::Interface
