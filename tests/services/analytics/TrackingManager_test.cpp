/*
 * Checks the tracking facade from call to back end: the name and parameters of each event, the
 * form each analytics client receives them in, and the values filled in from settings, clock,
 * scenes and earlier calls. Tracking needs analytics to be started first, and configuration is set
 * before that start. Events are read back as text through AnalyticsEvents(), for one client by
 * name or for a default one. The last tests cover the helpers for days, durations and dates, which
 * also work on stored settings.
 */
#include "services/analytics/TrackingManager.h"

#include <gmock/gmock.h>

#include "framework/scenes/SceneManager.h"
#include "framework/scenes/ScreenBuilder.h"
#include "platform/core/LocalClock.h"
#include "platform/scene/SceneLoader.h"
#include "platform/sdk/analytics/AttributionClient.h"
#include "platform/sdk/analytics/SessionAnalyticsClient.h"
#include "platform/settings/Config.h"
#include "platform/settings/SettingsStore.h"
#include "platform/testing/HeadlessHost.h"
#include "tests/support/AnalyticsEvents.h"

namespace Utils {
namespace {

using T = TrackingManager;
using engine::DateTime;
using test_support::AnalyticsEvents;
using test_support::StartAnalytics;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Tracking : public testing::Test {
 protected:
  // The events `track` sends, joined by " + ".
  std::string Sent(const std::function<void()>& track) {
    // Earlier events stay in the list, so only those past this count belong to the call. A call
    // that sends nothing gives an empty string.
    const std::size_t before = AnalyticsEvents().size();
    track();
    const auto events = AnalyticsEvents();
    std::string sent;
    for (std::size_t i = before; i < events.size(); ++i) sent += (i > before ? " + " : "") + events[i];
    return sent;
  }

  engine::HeadlessHost host;
};

// A table of calls and the exact text each must produce. The cases share one host and run in
// order, so the first-session flags of 1 hold because no session was started before them. Failure
// events drop the error text they are given, and the three Show events for adverts are each
// followed by a common ShowAds.
TEST_F(Tracking, EveryOperationSendsItsAgreedEvent) {
  StartAnalytics();
  // The action is remembered and added to later events of that advert type, so it has to be set
  // before the cases run.
  T::SetInterstitialAction("over");
  T::SetRewardedAdAction("omc");
  // The banner value is left unset on purpose: its click event then falls back to 0.01. The screen
  // name there is "unknown" because no scene has been opened.
  engine::Settings().SetFloat("cpc_value_interstitial_android", 0.25f);
  engine::Settings().SetFloat("cpc_value_rewarded_video_android", 0.75f);
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[] { T::TrackTapButton("b"); }, "BUTTON_TAP(BUTTON_ID:text=b)"},
      {[] { T::TrackOpenScreen("s"); }, "SCREEN_VIEW(SCREEN_ID:text=s)"},
      {[] { T::TrackSessionStart(7); }, "SESSION_START_MAIN(FIRST_SS_OF_DAY:int32=1, TIME_OF_DAY:int32=7)"},
      {[] { T::TrackSessionEnd(95); }, "SESSION_END_MAIN(DURATION:int32=95, DURATION_RANGE_MINUTES:float=2)"},
      {[] { T::TrackDay1Return(9, 2); }, "DAY_1_RETURN(DAY_0_TIME_SPEND:int32=9, NUM_MINI_GAME:int32=2)"},
      {[] { T::TrackResourceSpend("t", 1, 2); },
       "RESOURCE_SPEND(TRIGGER_SOURCE:text=t, AMOUNT_GOLD:int32=1, AMOUNT_SILVER:int32=2)"},
      {[] { T::TrackResourceEarn("t", "s", 1, 2); },
       "RESOURCE_EARN(TRIGGER_SOURCE:text=t, SCREEN_ID:text=s, AMOUNT_GOLD:int32=1, AMOUNT_SILVER:int32=2)"},
      {[] { T::TrackSessionStartMiniGame("g"); },
       "SESSION_START_MINI_GAME(GAME_NAME:text=g, FIRST_SS_OF_DAY:int32=1, TIME_OF_DAY:int32=12)"},
      {[] { T::TrackGameoverMiniGame("g", 61, 3, 4); },
       "GAMEOVER_MINI_GAME(GAME_NAME:text=g, DURATION:int32=61, DURATION_RANGE_MINUTES:float=1.5, SCORE:int32=3, "
       "FISHES:int32=4)"},
      {[] { T::TrackOMCMiniGame("g", 59); },
       "OMC_MINI_GAME(GAME_NAME:text=g, DURATION:int32=59, DURATION_RANGE_MINUTES:float=1)"},
      {[] { T::TrackDailyLevelProgress(3, "g"); }, "DAILY_LEVEL_PROGRESS(LEVEL:text=3, GAME_NAME:text=g)"},
      {[] { T::TrackFinishTutorialPart(2); }, "FINISH_TUTORIAL_PART2"},
      {T::TrackCrossPromoClick, "CROSS_PROMO_CLICK"},
      {T::TrackMoreAppAlarmClick, "MORE_APP_ALARM_CLICK"},
      {T::TrackMoreAppWeatherClick, "MORE_APP_WEATHER_CLICK"},
      {[] { T::TrackShowInterstitial("n"); }, "ShowInterstitial(ad_network:text=n, action_name:text=over) + ShowAds"},
      {[] { T::TrackCloseInterstitial("n"); }, "CloseInterstitial(ad_network:text=n, action_name:text=over)"},
      {[] { T::TrackClickInterstitialAd("n"); },
       "ClickInterstitialAd(ad_network:text=n, action_name:text=over, cpc_value:float=0.25)"},
      {[] { T::TrackShowRewardedAd("n"); }, "ShowRewardedAd(ad_network:text=n, action_name:text=omc) + ShowAds"},
      {[] { T::TrackCloseRewardedAd("n"); }, "CloseRewardedAd(ad_network:text=n, action_name:text=omc)"},
      {[] { T::TrackCompleteRewardedAd("n"); },
       "CompleteRewardedAd(ad_network:text=n, action_name:text=omc, cpc_value:float=0.75)"},
      {[] { T::TrackClickBannerAd("n"); },
       "ClickBannerAd(ad_network:text=n, screen_name:text=unknown, cpc_value:float=0.01)"},
      {[] { T::TrackLoadBannerSuccess("n"); }, "LoadBannerSuccess(ad_network:text=n)"},
      {[] { T::TrackLoadBannerFailed("e"); }, "LoadBannerFailed"},
      {[] { T::TrackLoadInterstitialSuccess("n"); }, "LoadInterstitialSuccess(ad_network:text=n)"},
      {[] { T::TrackLoadInterstitialFailed("e"); }, "LoadInterstitialFailed"},
      {[] { T::TrackLoadRewardedAdSuccess("n"); }, "LoadRewardedAdSuccess(ad_network:text=n)"},
      {[] { T::TrackLoadRewardedAdFailed("e"); }, "LoadRewardedAdFailed"},
      {T::TrackShowBanner, "ShowBanner + ShowAds"},
      {[] { T::TrackRating(4); }, "RATING(RATE:int32=4)"},
      {[] { T::TrackPushNotifResult(true); }, "PUSH_NOTIFICATION_RESULT(RESULT:int32=1)"},
      {T::TrackTutorialStart, "TUTO_START"},
      {[] { T::TrackTutorialStep(2); }, "TUTO_STEP(STEP_INDEX:text=Step_2)"},
      {T::TrackTutorialComplete, "TUTO_COMPLETE"},
      {T::TrackSendFeedbackSuccess, "SEND_FEEDBACK_SUCCESS"},
      {T::TrackSendFeedbackFail, "SEND_FEEDBACK_FAIL"},
  };
  for (const auto& [track, expected] : cases) EXPECT_EQ(Sent(track), expected);
  // Outside editor mode, tracking writes nothing to the game log.
  EXPECT_EQ(host.log().Text(), "");
}

TEST_F(Tracking, EachClientGetsTheValuesInItsOwnTypesAndItsKeyStaysSecret) {
  // Keys go in before the start, since the clients receive them when analytics is started.
  engine::Config::Set("analytics.session_key_android", "SECRET1");
  engine::Config::Set("analytics.attribution_key", "SECRET2");
  StartAnalytics();
  T::TrackSessionEnd(95);
  T::TrackTutorialStart();

  // Two of the clients take every value as text, while event_logging gets 64-bit integers and
  // doubles. An event without parameters also differs: attribution writes empty brackets, the
  // others none.
  const char* asText = "SESSION_END_MAIN(DURATION:text=95, DURATION_RANGE_MINUTES:text=2)";
  EXPECT_THAT(AnalyticsEvents("event_logging"),
              ElementsAre("SESSION_END_MAIN(DURATION:int64=95, DURATION_RANGE_MINUTES:double=2)", "TUTO_START"));
  EXPECT_THAT(AnalyticsEvents("session_analytics"), ElementsAre(asText, "TUTO_START"));
  EXPECT_THAT(AnalyticsEvents("attribution"), ElementsAre(asText, "TUTO_START()"));
  // 0.01f is not exactly 0.01, so widening it and printing all digits would give 0.00999999977...
  EXPECT_EQ(QTracking::ToText(0.01f), "0.01");

  EXPECT_EQ(engine::SessionAnalyticsClient::Get().session()->androidKey, "SECRET1");
  EXPECT_EQ(engine::AttributionClient::Get().developerKey, "SECRET2");
  EXPECT_THAT(host.log().Text(), Not(HasSubstr("SECRET")));
  // The keys must reach the clients but not the files written beside them, so each file in the
  // folder is searched as well as the game log.
  for (const auto& log : std::filesystem::directory_iterator(host.dataFolder() / "analytics")) {
    EXPECT_THAT(engine::Files::Read(log), Not(HasSubstr("SECRET")));
  }
}

TEST_F(Tracking, InEditorModeEventsGoToTheGameLogOnly) {
  // Must be set before analytics starts, as that is when the console back end takes the place of
  // the others.
  engine::Config::Set("app.editor_mode", "true");
  StartAnalytics();
  T::TrackSessionEnd(95);
  T::TrackTutorialStart();
  // An event with parameters gets a heading and one line for each value; one without gets a single
  // line that does not mention parameters.
  EXPECT_THAT(host.log().Lines(engine::LogLevel::Info),
              ElementsAre("Tracking: <color=yellow>ConsoleLogAnalytic has init</color>",
                          "Tracking: <color=green>SESSION_END_MAIN with params: </color>", "Tracking: DURATION : 95",
                          "Tracking: DURATION_RANGE_MINUTES : 2", "Tracking: <color=green>TUTO_START</color>"));
  // The folder is not even created, so nothing went to the file-writing clients.
  EXPECT_FALSE(std::filesystem::exists(host.dataFolder() / "analytics"));
}

TEST_F(Tracking, AFailingBackEndIsLoggedAndSparesTheOthers) {
  const auto blocked = host.dataFolder() / "analytics" / "event_logging.jsonl";
  // A directory under the log file's own name makes every write to that file fail.
  std::filesystem::create_directories(blocked);
  StartAnalytics();
  T::TrackTutorialStart();
  EXPECT_EQ(host.log().Errors().size(), 1u);
  // The default list belongs to another back end, which still received the event.
  EXPECT_THAT(AnalyticsEvents(), ElementsAre("TUTO_START"));

  std::filesystem::remove(blocked);
  T::TrackTutorialComplete();
  // Writing resumes once the path is free, and the event lost in between is not sent again.
  EXPECT_THAT(AnalyticsEvents("event_logging"), ElementsAre("TUTO_COMPLETE"));
}

TEST_F(Tracking, UseBeforeInitAndASecondInitAreErrors) {
  EXPECT_THROW(T::TrackTutorialStart(), engine::InvalidStateError);
  StartAnalytics();
  // The refused second Init() leaves the first one working, as the next check shows.
  EXPECT_THROW(T::Init(), engine::InvalidStateError);
  EXPECT_EQ(Sent(T::TrackTutorialStart), "TUTO_START");
}

// A screen whose scene name is chosen at run time, so one type can stand for every scene
// registered below.
struct NamedScreen : Qx::Controller {
  explicit NamedScreen(std::string name) : sceneName(std::move(name)) {}
  std::string SceneName() const override { return sceneName; }
  std::string sceneName;
};

TEST_F(Tracking, ScreensAreReportedAsTheyOpenAndABannerClickNamesTheFullScene) {
  for (const char* name : {"Home", "Settings", "MessageBox"}) {
    // The lambda keeps only the pointer, which stays valid because it points to a string literal.
    engine::SceneLoader::Register(name, [name] { Qx::BuildScreen<NamedScreen>(name); });
  }
  StartAnalytics();
  Qx::SceneManager::Scene("Home", true);
  host.Advance(2);
  // Both popups open over Home. Settings is reported as a screen and MessageBox is not.
  for (const char* popup : {"Settings", "MessageBox"}) {
    Qx::SceneManager::View(popup, false, true);
    host.Advance(1);
  }
  // An empty adapter name with no network seen before becomes "Unknown". The screen is scr_home
  // although two popups lie on top of it.
  T::TrackClickBannerAd("");
  EXPECT_THAT(AnalyticsEvents(),
              ElementsAre("SCREEN_VIEW(SCREEN_ID:text=scr_home)", "SCREEN_VIEW(SCREEN_ID:text=scr_settings)",
                          "ClickBannerAd(ad_network:text=Unknown, screen_name:text=scr_home, cpc_value:float=0.01)"));
}

// The scene name must match exactly, capitals included: "BlockPUzzleGame" is found with its odd
// spelling, while "home" is not and gives "unknown", just like the empty name.
TEST_F(Tracking, SceneNamesMapToScreenIds) {
  const std::pair<const char*, const char*> cases[] = {
      {"Loading", "scr_loading"},
      {"Playground", "scr_playground"},
      {"MiniGameCollection", "scr_game_collection"},
      {"Shop", "scr_shop"},
      {"WallpaperPack", "scr_wallpaper"},
      {"DailyReward", "scr_daily_reward"},
      {"Gacha", "scr_gacha"},
      {"SpecialSticker", "scr_sticker"},
      {"LuckyDraw", "scr_lucky_draw"},
      {"FlappyBird", "scr_minigame_flappy"},
      {"StackJump", "scr_minigame_pillow"},
      {"G2048", "scr_minigame_2048"},
      {"CirclePong", "scr_minigame_pong"},
      {"Sudoku", "scr_minigame_sudoku"},
      {"BlockPUzzleGame", "scr_minigame_blockpz"},
      {"home", "unknown"},
      {"", "unknown"},
  };
  for (const auto& [scene, id] : cases) EXPECT_EQ(T::convertScreenName(scene), id);
}

TEST_F(Tracking, AnEventWithoutAnAdapterNamesTheLastNetworkSeen) {
  StartAnalytics();
  // Each step builds on the one before: an empty name repeats the last network, so "" gives Vungle
  // after the Vungle adapter and Other after "Other". A name with no known network in it is passed
  // on unchanged.
  const std::pair<const char*, std::string> sequence[] = {
      {"", "Unknown"},    {"GADMAdapterVungleInterstitial", "Vungle"},
      {"", "Vungle"},     {"GADMAdapterGoogleAdMobAds", "Google"},
      {"Other", "Other"}, {"", "Other"},
  };
  for (const auto& [adapter, network] : sequence) {
    T::TrackLoadBannerSuccess(adapter);
    EXPECT_EQ(AnalyticsEvents().back(), "LoadBannerSuccess(ad_network:text=" + network + ")");
  }
}

TEST_F(Tracking, EachCalendarDayHasOneFirstSessionPerGame) {
  StartAnalytics();
  // Main session and games each keep their own day, so "flappy" is first at 23:00 although the
  // main session was not. The steps also cross a month and a year end. When the clock goes back to
  // 31 December the session is not first, and the stored day stays, so 1 January is not first a
  // second time.
  const struct {
    DateTime now;
    const char* game;  // null: the main session
    bool isFirst;
  } sequence[] = {
      {DateTime(2024, 11, 29, 8), nullptr, true},    {DateTime(2024, 11, 29, 23), nullptr, false},
      {DateTime(2024, 11, 29, 23), "flappy", true},  {DateTime(2024, 11, 29, 23), "sudoku", true},
      {DateTime(2024, 11, 29, 23), "flappy", false}, {DateTime(2024, 11, 30), nullptr, true},
      {DateTime(2024, 12, 1), nullptr, true},        {DateTime(2025, 1, 1), nullptr, true},
      {DateTime(2024, 12, 31), nullptr, false},      {DateTime(2025, 1, 1), nullptr, false},
  };
  for (const auto& step : sequence) {
    engine::LocalClock::Set(step.now);
    // A game's name selects its own stored day; null means the main session.
    step.game ? T::TrackSessionStartMiniGame(step.game) : T::TrackSessionStart(0);
    EXPECT_THAT(AnalyticsEvents().back(), HasSubstr(step.isFirst ? "SS_OF_DAY:int32=1" : "SS_OF_DAY:int32=0"))
        << "step " << &step - sequence;
  }
  // Days are stored as eight digits, year first. A game's key is the main key with the game's name
  // added at the end, so the two never overwrite each other.
  EXPECT_EQ(engine::Settings().GetString("key_game_session_session_of_day"), "20250101");
  EXPECT_EQ(engine::Settings().GetString("key_game_session_session_of_dayflappy"), "20241129");
}

TEST_F(Tracking, DurationsFallIntoHalfMinutes) {
  // Up to 30 seconds into a minute count as half a minute, more as a whole one. 90 is 1 minute and
  // 30 seconds, giving 1.5, and 91 gives 2. A full minute already opens the next step: 59 gives 1,
  // but 60 gives 1.5.
  const std::pair<int, float> cases[] = {{0, 0.5f}, {30, 0.5f}, {31, 1}, {60, 1.5f}, {90, 1.5f}, {91, 2}, {120, 2.5f}};
  for (const auto& [seconds, range] : cases) EXPECT_EQ(T::getMinuteRange(seconds), range) << seconds;
}

TEST_F(Tracking, AGameIsTimedFromItsStartAndNeverBelowZero) {
  host.Advance(5.2);
  // With no start stored, the time runs from zero, so 5.2 seconds give 5.
  EXPECT_EQ(T::GetDurationFromStartMiniGame("flappy"), 5);
  T::StartMiniGame("flappy");
  host.Advance(2.9);
  // The start was stored at 5.2 and the time is now 8.1; the difference of 2.9 loses its fraction.
  EXPECT_EQ(T::GetDurationFromStartMiniGame("flappy"), 2);

  host.Restart();
  // The stored start survives the restart while the game time begins again near zero. The
  // difference would be about -5, and it is held at 0.
  EXPECT_GT(engine::Settings().GetFloat("flappystart_at_"), 5);
  EXPECT_EQ(T::GetDurationFromStartMiniGame("flappy"), 0);
}

TEST_F(Tracking, TheJoinDateIsReadStrictly) {
  // With no date stored, this fixed day is returned.
  EXPECT_EQ(T::GetJoinDate(), DateTime(2018, 1, 27));
  // Exactly eight digits forming a real date are accepted. The first and last texts have eight
  // characters but not eight digits, the third is one digit short, and 30 February does not exist.
  for (const char* text : {"2024-5-1", "20240230", "2024051", "+2024051"}) {
    engine::Settings().SetString("join_date", text);
    EXPECT_THROW(T::GetJoinDate(), engine::FormatError) << text;
  }
}

}  // namespace
}  // namespace Utils
