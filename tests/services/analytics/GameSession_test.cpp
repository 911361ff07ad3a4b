/*
 * Checks how play sessions are timed and reported across launches. Each launch restarts the host
 * over the same stored settings, so a session's length is saved while it runs and sent when the
 * next one starts. The return on the day after joining is worked out from the stored join date and
 * the local clock.
 */
#include "services/analytics/GameSession.h"

#include <gmock/gmock.h>

#include "platform/core/LocalClock.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/PlayerProfile.h"

namespace Utils {
namespace {

using engine::DateTime;
using engine::Settings;
using test_support::AnalyticsEvents;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class Session : public testing::Test {
 protected:
  Session() { Settings().SetString("join_date", "20240531"); }

  // The clock and the analytics must be ready before Init(), which sends the session events with
  // the hour and day read from that clock.
  void Launch(const DateTime& now) {
    host.Restart();
    test_support::StartProfile(host, R"({"MiniGameCount":4})");
    engine::LocalClock::Set(now);
    test_support::StartAnalytics();
    engine::GameObject::Create("_GameSession").AddComponent<GameSession>().Init();
  }

  engine::HeadlessHost host;
};

TEST_F(Session, ItsForegroundTimeIsReportedAtTheNextStart) {
  Launch(DateTime(2024, 5, 31, 9));
  host.Advance(40);
  host.engine().SetPaused(true);
  // Opens the settings file separately to prove that pausing wrote the time to disk.
  EXPECT_NEAR(engine::SettingsStore(host.dataFolder() / "settings.db").GetFloat("key_game_session_duration"), 40, 0.02);
  host.Advance(5);
  host.engine().SetPaused(false);
  // Neither the paused 5 seconds nor the 5 at time scale 0 count: 40 + 21.2 = 61.2.
  engine::Time::SetTimeScale(0);
  host.Advance(5);
  engine::Time::SetTimeScale(1);
  host.Advance(21.2);

  Launch(DateTime(2024, 5, 31, 10));
  // The event rounds 61.2 up to 62, while the running total below keeps the fraction.
  EXPECT_THAT(AnalyticsEvents(), ElementsAre("SESSION_START_MAIN(FIRST_SS_OF_DAY:int32=1, TIME_OF_DAY:int32=9)",
                                             "SESSION_END_MAIN(DURATION:int32=62, DURATION_RANGE_MINUTES:float=1.5)",
                                             "SESSION_START_MAIN(FIRST_SS_OF_DAY:int32=0, TIME_OF_DAY:int32=10)"));
  EXPECT_NEAR(Settings().GetFloat("key_game_session_total_duration"), 61.2, 0.04);
  // The default of -1 tells a stored zero from a missing key.
  EXPECT_EQ(Settings().GetFloat("key_game_session_duration", -1), 0);
}

TEST_F(Session, TheReturnOnTheDayAfterJoiningIsReportedOnce) {
  for (int session = 0; session < 2; ++session) {
    Launch(DateTime(2024, 5, 31, 23));
    host.Advance(1.9);
  }
  Launch(DateTime(2024, 6, 1, 23, 59));
  // Times are added before the fraction is dropped: 1.9 + 1.9 = 3.8 gives 3.
  EXPECT_EQ(AnalyticsEvents().back(), "DAY_1_RETURN(DAY_0_TIME_SPEND:int32=3, NUM_MINI_GAME:int32=4)");
  Launch(DateTime(2024, 6, 1, 23, 59));
  EXPECT_THAT(AnalyticsEvents(), Contains(StartsWith("DAY_1_RETURN")).Times(1));
}

TEST_F(Session, AReturnOnAnyOtherDayIsNotReported) {
  // One day before joining and two days after it.
  Launch(DateTime(2024, 5, 30));
  Launch(DateTime(2024, 6, 2));
  EXPECT_THAT(AnalyticsEvents(), Contains(StartsWith("DAY_1_RETURN")).Times(0));
}

}  // namespace
}  // namespace Utils
