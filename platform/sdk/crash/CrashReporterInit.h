#pragma once
#include "platform/core/Component.h"
#include "platform/sdk/crash/CrashReporter.h"

namespace engine::crash {

// Starts crash reporting as soon as its object wakes, so that start-up itself is covered.
class CrashReporterInit : public Component {
 protected:
  void Awake() override { CrashReporter::Initialize(); }
};

}  // namespace engine::crash
