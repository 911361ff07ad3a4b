#include "minigames/frame/CountUp.h"

#include <gmock/gmock.h>

#include "platform/testing/HeadlessHost.h"
#include "tests/support/TestAudio.h"

namespace MiniGames::Frame {
namespace {

using namespace engine;
using testing::ElementsAre;

struct Counting : testing::Test {
  HeadlessHost host;
  AudioPlayer& audio = InstallAudioPlayer();
  CountUp& count = GameObject::Create("Count").AddComponent<CountUp>();
  std::vector<int> shown;
  int finished = 0;

  Counting() {
    count.OnShow = {&count, [this](int value) { shown.push_back(value); }};
    count.OnFinished = {&count, [this] { ++finished; }};
  }
};

TEST_F(Counting, StepsFromTheShownValueAndCapsAtTheTarget) {
  count.Start(1, 0.05f, TenthStep(87), 87);
  host.Advance(0.98);
  EXPECT_THAT(shown, testing::IsEmpty());
  host.Advance(0.05);
  EXPECT_THAT(shown, ElementsAre(0, 8));
  EXPECT_EQ(TimesPlayed("fish_raise"), 1);
  host.Advance(1);
  EXPECT_EQ(shown.back(), 87);
  EXPECT_EQ(shown.size(), 13u);  // 0, 8 ... 80, 87 and once more at the end
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(count.IsRunning());

  shown.clear();
  count.Start(0, 0.05f, 0, 90);  // a step of 0 counts by 1
  host.Advance(0.5);
  EXPECT_THAT(shown, testing::Contains(88));
  EXPECT_EQ(shown.back(), 90);
}

TEST_F(Counting, ADoubleDuringTheFirstDelayGoesOnToTwiceAndIsNeverPulledBack) {
  count.Start(1, 0.05f, 8, 87);
  host.Advance(0.2);
  count.Start(0.1f, 0.05f, 17, 174);
  host.Advance(2);
  EXPECT_EQ(count.Value(), 174);
  EXPECT_EQ(finished, 1);

  // One that wakes at or above its target ends where it stands.
  count.Start(0.1f, 0.05f, 8, 87);
  host.Advance(1);
  EXPECT_EQ(count.Value(), 174);
  EXPECT_EQ(finished, 2);

  // Finished early, as a board that is hidden finishes it: at the target, reported once.
  count.Start(1, 0.05f, 10, 200);
  count.Finish();
  count.Finish();
  EXPECT_EQ(count.Value(), 200);
  EXPECT_EQ(finished, 3);
  EXPECT_FALSE(count.IsRunning());
}

TEST_F(Counting, FreeFishCountsTheBalanceInRealTimeWhileTheGameStandsStill) {
  Time::SetTimeScale(0);
  count.Set(1000);
  shown.clear();
  count.StartFrom(1000, 1, 0.05f, TenthStep(5), 1005);
  host.Advance(1.3);
  EXPECT_THAT(shown, ElementsAre(1000, 1001, 1002, 1003, 1004, 1005, 1005));
  Time::SetTimeScale(1);

  // On the game's clock it waits while the game is paused.
  count.Start(0.5f, 0.05f, 1, 1010, Clock::Game);
  Time::SetTimeScale(0);
  host.Advance(2);
  EXPECT_EQ(count.Value(), 1005);
  Time::SetTimeScale(1);
  host.Advance(1);
  EXPECT_EQ(count.Value(), 1010);
}

}  // namespace
}  // namespace MiniGames::Frame
