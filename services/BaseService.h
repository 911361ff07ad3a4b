#pragma once
#include "services/IService.h"

namespace Framework::Service {

// IService is a virtual base because a service may also reach it through its own interface.
class BaseService : public virtual Interface::IService {
 public:
  BaseService(const BaseService&) = delete;
  BaseService& operator=(const BaseService&) = delete;

  engine::Task Initialize() override { co_await engine::EndOfFrame(); }

 protected:
  BaseService() = default;
};

}  // namespace Framework::Service
