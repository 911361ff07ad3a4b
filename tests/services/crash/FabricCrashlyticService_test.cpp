/*
 * Drives the crash service and the crash reporter behind it, first in a live process and then
 * through real crashes. The service's Initialize coroutine must have the client running as soon as
 * it is started, and must end with the next frame. The death checks crash in child processes, and
 * the parent then reads the logs they left on disk.
 */
#include "services/crash/FabricCrashlyticService.h"

#include <gmock/gmock.h>

#include <thread>

#include "platform/core/GameObject.h"
#include "platform/files/Files.h"
#include "platform/sdk/crash/CrashReporterInit.h"
#include "platform/testing/HeadlessHost.h"

namespace {

using namespace engine;
using crash::CrashReporter;
using testing::HasSubstr;

TEST(CrashService, StartsTheClientAtOnceAndEndsAtTheFrameEnd) {
  const std::terminate_handler before = std::get_terminate();
  {
    HeadlessHost host;
    Framework::Service::FabricCrashlyticService service;
    const TaskHandle task = GameObject::Create("runner").AddComponent<Component>().StartCoroutine(service.Initialize());
    EXPECT_TRUE(CrashReporter::isInitialized());
    EXPECT_TRUE(task.IsRunning());
    host.Step();
    EXPECT_FALSE(task.IsRunning());
  }
  // Service and host are destroyed by now, and the terminate handler found at the start must be
  // back.
  EXPECT_EQ(std::get_terminate(), before);
}

TEST(CrashServiceDeathTest, EachCrashLeavesALogOfItsOwnFromAnyThread) {
  HeadlessHost host;
  GameObject::Create("Crashlytic").AddComponent<crash::CrashReporterInit>();
  CrashReporter::Initialize();

  // The empty pattern accepts whatever the child prints; the proof is the log it leaves. An
  // exception that escapes a thread ends in std::terminate, as the bare call below does.
  EXPECT_DEATH(std::thread([] { throw InvalidStateError("out of fish"); }).join(), "");
  EXPECT_DEATH(std::terminate(), "");

  std::vector<std::string> logs;
  for (const auto& file : std::filesystem::directory_iterator(CrashReporter::folder())) {
    logs.push_back(Files::Read(file));
  }
  // Directory order is unspecified, so the match is unordered. Two crashes must give exactly two
  // files, neither overwriting the other.
  EXPECT_THAT(logs, testing::UnorderedElementsAre(AllOf(HasSubstr("out of fish"), HasSubstr("test.application 1.0")),
                                                  HasSubstr("without an exception")));
}

}  // namespace
