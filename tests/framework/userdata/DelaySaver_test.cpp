/*
 * Counts calls to a replaceable Save hook while the host's clock is moved by hand, to pin down
 * when a delayed save is written.
 */
#include "framework/userdata/DelaySaver.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/testing/HeadlessHost.h"

namespace QUserData {
namespace {

struct DelayedSave : testing::Test {
  int writes = 0;
  engine::HeadlessHost host;
  DelaySaver& saver = engine::GameObject::Create("saver").AddComponent<DelaySaver>();

  DelayedSave() {
    saver.Save = [this] { ++writes; };
  }
};

TEST_F(DelayedSave, AHundredRequestsGiveOneWriteThirtySecondsAfterTheFirst) {
  for (int i = 0; i < 100; ++i) {
    saver.DelaySave();
    host.Advance(0.25);
  }
  // The loop has used 25 seconds, so this makes 29.9 since the first request. Had later requests
  // restarted the wait, nothing would be written at 30.
  host.Advance(4.9);
  EXPECT_EQ(writes, 0);
  host.Advance(0.1);
  EXPECT_EQ(writes, 1);
  host.Advance(60);
  EXPECT_EQ(writes, 1);
}

TEST_F(DelayedSave, BackgroundAndQuitWriteAtOnceInPlaceOfTheWait) {
  host.engine().SetPaused(true);
  host.engine().SetPaused(false);
  // Pausing writes even with no request waiting, and resuming adds nothing.
  EXPECT_EQ(writes, 1);

  saver.DelaySave();
  saver.CancelCurrentDelaySaveIfAny();
  host.Advance(31);
  EXPECT_EQ(writes, 1);

  saver.DelaySave();
  host.engine().Quit();
  EXPECT_EQ(writes, 2);
  host.Advance(31);
  // The write on quitting used up the pending request.
  EXPECT_EQ(writes, 2);
}

TEST_F(DelayedSave, AFailedWriteIsLoggedAndDoesNotBlockTheNext) {
  saver.Save = [this] {
    // Counted before the throw, so writes is the number of attempts.
    if (++writes == 1) throw engine::IoError("disk full");
  };
  for (int i = 0; i < 2; ++i) {
    saver.DelaySave();
    host.Advance(30);
  }
  EXPECT_EQ(writes, 2);
  EXPECT_TRUE(host.log().Contains(engine::LogLevel::Error, "disk full"));
}

}  // namespace
}  // namespace QUserData
