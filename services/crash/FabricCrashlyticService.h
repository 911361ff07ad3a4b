/*
 * Declares the crash-reporting service, whose one operation is its start as a task.
 */
#pragma once
#include "services/BaseService.h"
#include "services/crash/ICrashlyticService.h"

namespace Framework::Service {

class FabricCrashlyticService : public BaseService, public Interface::ICrashlyticService {
 public:
  engine::Task Initialize() override;
};

}  // namespace Framework::Service
