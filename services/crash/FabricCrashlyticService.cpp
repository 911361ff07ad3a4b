/*
 * Starts the crash reporter, then keeps the start-up task waiting until the frame ends.
 */
#include "services/crash/FabricCrashlyticService.h"

#include "platform/sdk/crash/CrashReporter.h"

namespace Framework::Service {

engine::Task FabricCrashlyticService::Initialize() {
  engine::crash::CrashReporter::Initialize();
  co_await engine::EndOfFrame();
}

}  // namespace Framework::Service
