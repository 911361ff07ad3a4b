/*
 * Holds a background job at a gate to check that waiting for idle fails while it runs and succeeds
 * once its result is there.
 */
#include "platform/core/BackgroundWork.h"

#include <gmock/gmock.h>

#include "platform/sdk/net/BackgroundJob.h"
#include "platform/testing/HeadlessHost.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(BackgroundWork, IsIdleOnceEveryJobHasItsResult) {
  HeadlessHost host;
  EXPECT_TRUE(BackgroundWork::WaitUntilIdle(0ms));
  std::promise<void> release;
  // A shared future can be copied, which keeps the lambda copyable too.
  BackgroundJob<int> job([gate = release.get_future().share()](std::stop_token) {
    gate.wait();
    return 7;
  });
  EXPECT_FALSE(BackgroundWork::WaitUntilIdle(1ms));
  release.set_value();
  ASSERT_TRUE(BackgroundWork::WaitUntilIdle(30s));
  EXPECT_TRUE(job.isDone());
  EXPECT_EQ(job.result(), 7);
}

}  // namespace
}  // namespace engine
