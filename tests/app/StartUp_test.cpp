/*
 * Starts the real game headless and checks what the start-up leaves: services, first screen,
 * banner, settings, saved profile and log. Whatever a test prepares, be it a profile, a setting, a
 * configuration value or an overridden asset, has to be in place before the launch that reads it.
 * Tests with several cases restart the host between them; a restart keeps the data folder, so
 * saved values and analytics events carry over from one case to the next.
 */
#include <SDL_stdinc.h>
#include <gmock/gmock.h>

#include "app/Game.h"
#include "framework/scenes/ErrorNotice.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/ScreenBuilder.h"
#include "hub/scenes/PlaygroundData.h"
#include "platform/assets/AssetStore.h"
#include "platform/core/LocalClock.h"
#include "platform/scene/SceneLoader.h"
#include "platform/settings/Config.h"
#include "platform/settings/SettingsStore.h"
#include "services/remoteconfig/IRemoteConfigService.h"
#include "tests/support/AdsTestKit.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/PlayerProfile.h"
#include "tests/support/TestAudio.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A controller with nothing but a name, which is enough for the scene manager to open it and
// report it as the current scene.
struct StandIn : Qx::Controller {
  explicit StandIn(std::string sceneName) : name(std::move(sceneName)) {}
  std::string SceneName() const override { return name; }
  std::string name;
};

struct StartUp : testing::Test {
  // Stand-ins for the screens the game does not register yet.
  void Launch() {
    Game::Launch();
    for (const char* name : {"Home", "Playground"}) {
      if (!SceneLoader::IsRegistered(name)) SceneLoader::Register(name, [name] { Qx::BuildScreen<StandIn>(name); });
    }
  }
  // Two seconds outlast the one second that the loading screen stays at least.
  void LaunchToFirstScreen() {
    Launch();
    host.Advance(2);
  }
  // Goes no further than the first frame, which is enough for the opening to be counted in the
  // settings.
  void Relaunch() {
    host.Restart();
    Launch();
    host.Step();
  }

  HeadlessHost host;
};

TEST_F(StartUp, BringsEveryServiceUpWithoutComplaint) {
  LaunchToFirstScreen();
  // The fetch runs on a thread of its own, so the test waits for its completion instead of
  // trusting a number of frames.
  ASSERT_TRUE(host.PumpUntil([] { return G::RemoteConfigService()->IsFetchDataCompleted(); }));
  EXPECT_EQ(G::ProfileService()->PlayTimes(), 1);
  EXPECT_TRUE(G::AdsService()->IsInterstitialLoaded() && G::AdsService()->IsRewardedAdLoaded());
  EXPECT_EQ(TimesPlayed("maingame_bg_music"), 1);
  for (const char* client : {"app_events", "event_logging", "session_analytics", "attribution"}) {
    EXPECT_THAT(test_support::AnalyticsEvents(client), Contains(HasSubstr("SESSION_START_MAIN"))) << client;
  }
  EXPECT_THAT(host.log().Errors(), IsEmpty());
  EXPECT_THAT(host.log().Lines(LogLevel::Warning), IsEmpty());

  EXPECT_FALSE(GameObject::FindInWorld("LoadingScreen"));
  EXPECT_EQ(Qx::SceneManager::Loading(true)->Supporter->m_CanvasArray[0]->sortingOrder, 99);
  host.Advance(0.5);
  EXPECT_TRUE(GameObject::FindInWorld("Dot")) << "the overlay's widget runs although it was switched off at first";
}

// A device opens, but SDL_mixer is not where the game looks for it.
TEST_F(StartUp, WithoutTheAudioLibraryTheGameStartsSilentlyAndSaysSoOnce) {
  const auto mix = host.dataFolder() / "mix.raw";
  // SDL's disk driver writes sound to a file, so a device opens without a sound card, and anything
  // played would show up as mix.raw.
  SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
  SDL_setenv("SDL_DISKAUDIOFILE", mix.string().c_str(), 1);
  // Has to be set before the first attempt to open the device, which is the next line.
  Config::Set("mixer_library", (host.dataFolder() / "none-such.so").string());
  EXPECT_FALSE(Audio::OpenDevice());
  LaunchToFirstScreen();
  ASSERT_TRUE(host.PumpUntil([] { return G::RemoteConfigService()->IsFetchDataCompleted(); }));
  host.Advance(2);
  EXPECT_EQ(G::ProfileService()->PlayTimes(), 1);
  EXPECT_FALSE(GameObject::FindInWorld("LoadingScreen"));
  // A single matcher demands exactly one error, even though the whole start-up follows the failed
  // attempt above.
  EXPECT_THAT(host.log().Errors(), ElementsAre(HasSubstr("none-such.so")));
  EXPECT_FALSE(std::filesystem::exists(mix));
}

TEST_F(StartUp, TheFirstFetchReachesTheAdvertService) {
  AssetStore::Override("Config/RemoteConfig.json", R"({"kivoai_admob_banner_id_android": "fetched-unit"})");
  LaunchToFirstScreen();
  ASSERT_TRUE(host.PumpUntil([] { return G::RemoteConfigService()->IsFetchDataCompleted(); }));
  // The fetched unit is looked for in the stored advert configuration, which shows that it went
  // beyond the configuration service.
  EXPECT_THAT(Settings().GetString("AdConfigurationKey"), HasSubstr("fetched-unit"));
}

TEST_F(StartUp, TheLoadingScreenStaysASecondHoweverSoonTheGameIsReady) {
  Launch();
  host.Advance(0.3);
  ASSERT_TRUE(G::AudioPlayer()->IsEnableSound()) << "the last step before the game is ready";
  ASSERT_TRUE(host.StepUntil(Qx::SceneManager::ActiveShield));
  // Accepts 1.00 to 1.04 seconds: the full second and about two frames of 1/60 second, although
  // everything was ready after 0.3.
  EXPECT_NEAR(Time::time(), 1.02f, 0.02f);
}

TEST_F(StartUp, SlowServicesOpenTheFirstScreenAsSoonAsTheyAreReady) {
  Launch();
  // Each frame counts as 300 milliseconds. The result is the number of frames taken, or 100 when
  // the condition never came true, which fails the check at the end.
  const auto slowFramesUntil = [this](const std::function<bool()>& condition) {
    int frames = 0;
    for (; !condition() && frames < 100; ++frames) host.Step(1, std::chrono::milliseconds(300));
    return frames;
  };
  slowFramesUntil([] { return G::AudioPlayer() && G::AudioPlayer()->IsEnableSound(); });
  // The minimum second must already be over when the last service is ready; otherwise the next
  // check would measure that minimum and not the services.
  ASSERT_GT(Time::time(), 1.3f);
  EXPECT_LE(slowFramesUntil(Qx::SceneManager::ActiveShield), 1);
}

TEST_F(StartUp, TheTutorialStepChoosesTheFirstScreen) {
  const std::pair<const char*, std::string> cases[] = {
      {R"({"TutorialStep":0})", "Playground"}, {R"({"TutorialStep":1})", "Home"},
      {R"({"TutorialStep":2})", "Playground"}, {R"({"TutorialStep":3})", "Home"},
      {R"({"TutorialStep":9})", "Home"},       {R"({"HasPassTutorial":true})", "Home"}};
  for (const auto& [profile, screen] : cases) {
    // The restart ends the previous case's run, which saves its profile on quitting. The new
    // profile must be written after that, or it would be overwritten.
    host.Restart();
    test_support::WriteProfile(profile);
    LaunchToFirstScreen();
    EXPECT_EQ(Qx::SceneManager::CurrentSceneName(), screen) << profile;
    // A failed cast gives null, so one comparison covers both sides: the Playground must carry
    // data for playground 0, and Home must not.
    const auto* data = dynamic_cast<const Scenes::PlaygroundData*>(Qx::SceneManager::Top()->SceneData().Data.get());
    EXPECT_EQ(data && data->PlaygroundId == 0, screen == "Playground") << profile;
  }
}

TEST_F(StartUp, OpeningsAreCountedUpToTheRatingPrompt) {
  // The first launch raises 4 to 5 and the second leaves it at 5, while the cross-promotion count
  // goes on from 1 to 2.
  Settings().SetInt("key_count_open_app", 4);
  Settings().SetInt("key_is_show_cross_promo", 1);
  for (int launch = 1; launch <= 2; ++launch) {
    Relaunch();
    EXPECT_EQ(Settings().GetString("join_date"), "20240515");
    EXPECT_EQ(Settings().GetInt("key_count_open_app"), 5);
    EXPECT_EQ(Settings().GetInt("key_count_open_app_cross_promo"), launch);
    EXPECT_EQ(Settings().GetInt("key_is_show_cross_promo"), 0);
    // Moves the clock on after the launch; the join date must go on reading 15 May.
    LocalClock::Set(DateTime(2024, 6, 1));
  }
  Settings().SetInt("key_count_open_app", 1);
  // Once the game is marked as rated, openings are no longer counted, so the 1 stored above does
  // not become 2.
  Settings().SetInt("key_is_rate_app", 1);
  Relaunch();
  EXPECT_EQ(Settings().GetInt("key_count_open_app"), 1);
}

TEST_F(StartUp, AnUnreadableJoinDateIsReplacedSoThatSessionsGoOnBeingReported) {
  // Neither value has the stored form, which is year, month and day without separators, as in
  // 20240515.
  Settings().SetString("join_date", "15/05/2024");
  Settings().SetString("key_game_session_session_of_day", "yesterday");
  LaunchToFirstScreen();
  EXPECT_EQ(Settings().GetString("join_date"), "20240515");
  EXPECT_THAT(host.log().Lines(LogLevel::Warning),
              testing::ElementsAre(HasSubstr("The stored join date '15/05/2024' cannot be read"),
                                   HasSubstr("A stored session day is replaced")));
  EXPECT_THAT(host.log().Errors(), IsEmpty());

  // Five seconds of play give the first session some length. The restart ends it and the second
  // launch opens another that is still running when the events are counted, hence two starts and
  // one end.
  host.Advance(5);
  host.Restart();
  // Drops the two warnings of the first launch, so that the last check judges the second launch
  // alone.
  host.log().Clear();
  LaunchToFirstScreen();
  const auto events = test_support::AnalyticsEvents();
  EXPECT_EQ(std::ranges::count_if(events, [](const std::string& e) { return e.starts_with("SESSION_START_MAIN"); }), 2);
  EXPECT_EQ(std::ranges::count_if(events, [](const std::string& e) { return e.starts_with("SESSION_END_MAIN"); }), 1);
  EXPECT_THAT(host.log().Lines(LogLevel::Warning), IsEmpty());
}

TEST_F(StartUp, AFailedServiceIsReportedAndTheRestStillStart) {
  const std::string saved = R"({"TutorialStep":3,"Gold":77})";
  test_support::WriteProfile(saved);
  // The broken table stops the data service, and the profile service stays away with it; the
  // adverts and the remote configuration must come up all the same.
  AssetStore::Override("Data/Sticker.json", "not a table");
  LaunchToFirstScreen();

  EXPECT_FALSE(G::DataService() || G::ProfileService());
  EXPECT_TRUE(G::AdsService() && G::RemoteConfigService());
  EXPECT_TRUE(host.log().Contains(LogLevel::Error, "Data/Sticker"));
  EXPECT_TRUE(GameObject::FindInWorld(Qx::ErrorNotice::ObjectName));
  EXPECT_EQ(Qx::SceneManager::CurrentSceneName(), "Home");
  // Quitting normally saves the profile. Without a profile service the player's file must stay
  // exactly as it was, the 77 gold included.
  host.engine().Quit();
  EXPECT_EQ(test_support::ReadProfile(), saved);
}

TEST_F(StartUp, TheBannerFollowsTheAdvertGate) {
  // At step 1 only the very first start has adverts, so this start must be counted before the gate is asked.
  const std::pair<const char*, bool> cases[] = {{R"({"TutorialStep":0})", false},
                                                {R"({"TutorialStep":1,"PlayTimes":0})", true},
                                                {R"({"TutorialStep":1,"PlayTimes":1})", false},
                                                {R"({"TutorialStep":3,"PlayTimes":9})", true}};
  // With the start itself counted, PlayTimes 0 becomes 1 and has a banner, while 1 becomes 2 and
  // has none.
  for (const auto& [profile, hasBanner] : cases) {
    host.Restart();
    test_support::WriteProfile(profile);
    LaunchToFirstScreen();
    EXPECT_EQ(GameObject::FindInWorld("AdBanner") != nullptr, hasBanner) << profile;
  }
}

TEST_F(StartUp, AWatchedVideoPaysAndIsTrackedButWithoutFillNothingIs) {
  // The case without fill has to go first: events survive the restart, so a completed video from
  // an earlier case would be found again in the last check.
  for (const bool filled : {false, true}) {
    host.Restart();
    Config::Set("ads.rewarded_fill_percent", filled ? "100" : "0");
    LaunchToFirstScreen();
    // Silver is saved between the cases, so the payment is measured as a difference.
    const int before = G::ProfileService()->Silver();
    bool noAdvert = false;
    auto& relay = *Utils::AdsRewardHelper::Instance();
    relay.OnWatchAdsSuccess = [] { G::ProfileService()->AddSilver(100); };
    relay.OnNoAds = [&] { noAdvert = true; };
    relay.ShowVideoAds();
    EXPECT_EQ(AdsTestKit::WatchVideo(host), filled);
    host.Step();
    EXPECT_EQ(noAdvert, !filled);
    EXPECT_EQ(G::ProfileService()->Silver() - before, filled ? 100 : 0);
    // testing::Value turns the matcher into a plain bool, so the presence of the event can be
    // compared with whether there was a video.
    EXPECT_EQ(testing::Value(test_support::AnalyticsEvents(), Contains(HasSubstr("CompleteRewardedAd"))), filled);
  }
}

}  // namespace
