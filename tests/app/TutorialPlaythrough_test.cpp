// A new player's first run through the real start-up and scenes: the tutorial's three phases, tapped as a player
// taps them, then what was saved and reported; and the runs that leave the tutorial half-way.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "hub/playground/Playground.h"
#include "hub/tutorial/TutorialController.h"
#include "minigames/flappybird/FlappyBird.h"
#include "platform/render/Camera.h"
#include "platform/render/SoftwareDisplay.h"
#include "platform/sdk/ads/view/AdLayer.h"
#include "tests/support/AdsTestKit.h"
#include "tests/support/HubScreens.h"
#include "tests/support/Shot.h"

namespace {

using namespace engine;
using namespace test_support;
using Action = PointerInput::Action;
using Gameplay::Controllers::TutorialController;
using ButtonName = TutorialController::TutorialConfig::ButtonName;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// Compared with the popup's whole text, line break included.
constexpr const char* DailyChallengeHint = "Finish daily challenge streak\nand earn more fishes!";
constexpr const char* ShakeHint = "Kivo is very active,\ntap and hold Kivo then shake him a bit.";

// Empty while no screen is open, so that waiting conditions can be evaluated at any frame.
std::string TopName() { return Qx::SceneManager::Top() ? Qx::SceneManager::Top()->SceneName() : ""; }

// Plays the tutorial as a chain of helpers, each of which waits for the state it needs and leaves
// the game where the next one begins; called out of order they run into their frame limits. A
// failed ASSERT leaves only the function it stands in, so calls to helpers are wrapped in
// ASSERT_NO_FATAL_FAILURE, which stops the caller as well.
struct TutorialPlaythrough : testing::Test {
  // The seed is set before the launch so that the start-up already draws from it. The fixed
  // default makes a test without a seed of its own repeatable.
  void Launch(std::uint32_t seed = 7) {
    Game::SeedRandom(seed);
    Game::Launch();
    ASSERT_TRUE(host().StepUntil([] { return Qx::SceneManager::Top() != nullptr; }, 600));
    SettleScreens(host());
  }
  // Needs a tutorial in progress: a start from a profile at step 3 has no instance, and this would
  // then dereference null.
  TutorialController& Tutorial() { return *TutorialController::GetInstance(); }
  std::string PopupText() { return Tutorial()._popupContent->text; }
  bool HandShown() { return Tutorial()._hand->gameObject().activeInHierarchy(); }

  // What the player sees at a moment of the play-through that has a name. Only the test that owns the shots saves
  // them: the others reach the same moments from another profile or seed, and their pictures under the same names
  // made the shots of a whole run depend on which test finished last.
  void Picture(const char* name) {
    if (savesShots) Shot(name);
    if (!keepsPictures) return;
    const auto* banner = ads::AdLayer::Get().banner();
    const std::string bannerState = banner ? "banner at y " + std::to_string(banner->screenRect().y) + ", " +
                                                 std::to_string(banner->screenRect().height) + " high"
                                           : "no banner";
    // The frame is kept as a hash, which is enough to compare two runs within one process. The
    // banner's place is spelled out beside it, so a mismatch shows whether the banner moved or the
    // picture changed.
    pictures.push_back(std::string(name) + ": " + bannerState + ", picture " +
                       std::to_string(std::hash<std::string_view>{}(SoftwareDisplay().Draw().bytes())));
  }
  // Reads the popup once it says `text`, and taps on; the picture of it is taken as `shot`, when given.
  void Acknowledge(const std::string& text, const char* shot = nullptr) {
    // The text alone is not enough: the popup counts as open only when its scale has passed 0.9,
    // so the tap does not come while it is still growing.
    ASSERT_TRUE(host().StepUntil([&] { return PopupText() == text && Tutorial()._popupPanel->localScale().x > 0.9f; }))
        << "waiting for: " << text << "\nshowing: " << PopupText();
    if (shot) {
      // Half a second more, so that the picture shows the popup at rest.
      host().Advance(0.5);
      Picture(shot);
    }
    ASSERT_TRUE(host().TapOn("_continue"));
  }
  // Taps what the hand points at, once it points there: once the tutorial awaits `btName`, when given.
  void TapPointed(const char* target, const char* btName, const char* shot = nullptr) {
    // Without a button name any shown hand will do. With one, the hand must belong to that step,
    // or a hand left from the step before would let the tap go out too early.
    ASSERT_TRUE(
        host().StepUntil([&] { return HandShown() && (!btName || Tutorial().LastButtonName() == btName); }, 1200))
        << target;
    // The hand can be up before its target can be hit, so the target is waited for separately.
    ASSERT_TRUE(host().WaitFor(target, 1200)) << target;
    host().Advance(0.5);
    if (shot) Picture(shot);
    ASSERT_TRUE(host().TapOn(target)) << target;
  }
  void WaitForScreen(const std::string& name) {
    // 900 frames are fifteen seconds, room for loading and transitions. The name changes before
    // the screen has come to rest, hence the settling afterwards.
    ASSERT_TRUE(host().StepUntil([&] { return Qx::SceneManager::CurrentSceneName() == name; }, 900)) << name;
    SettleScreens(host());
  }
  // Valid only while the flying game is the top screen; with anything else on top the cast gives
  // null.
  MiniGames::FlappyBird::FlappyBird& Flappy() {
    return *dynamic_cast<MiniGames::FlappyBird::FlappyBird*>(Qx::SceneManager::Top());
  }
  Scenes::Playground& PlaygroundScreen() { return *dynamic_cast<Scenes::Playground*>(Qx::SceneManager::Top()); }

  // From the welcome to the flying game's Play, tapped.
  void PlayPhase1ToTheFlyingGame() {
    ASSERT_NO_FATAL_FAILURE(WaitForScreen(C::Scenes::Playground));
    ASSERT_NO_FATAL_FAILURE(Acknowledge("Meow! Welcome\nto Kivoland.", "tutorial-welcome"));
    ASSERT_NO_FATAL_FAILURE(Acknowledge("This goal is to play mini-games to\ncollect a bunch of cutest stickers."));
    ASSERT_NO_FATAL_FAILURE(Acknowledge("Let's get started right away."));
    ASSERT_NO_FATAL_FAILURE(TapPointed("PlayBtn", ButtonName::PlaygroundPlayBt));
    ASSERT_NO_FATAL_FAILURE(WaitForScreen(C::Scenes::MiniGameCollection));
    ASSERT_NO_FATAL_FAILURE(TapPointed("FlappyBtUI", ButtonName::MiniGameCollectFlappyBt, "tutorial-hand-collection"));
    ASSERT_NO_FATAL_FAILURE(WaitForScreen(C::Scenes::MiniGames::FlappyBird));
    ASSERT_NO_FATAL_FAILURE(TapPointed("PlayBt", ButtonName::FlappyBirdPlayBt, "tutorial-hand-flying-play"));
    // Waits until the tutorial has switched its backer off, so that the tap which starts the
    // flight comes after the tutorial has let go.
    ASSERT_TRUE(host().StepUntil([&] { return !Tutorial()._backer->activeSelf(); }));
  }
  // One flap starts the run; then the bird falls to the ground untouched.
  void FlyToTheBoard() {
    host().Tap({270, 400});
    // Held by reference and tested for null on every frame, so a panel that is set only during the
    // flight is noticed too.
    const auto& panel = Flappy().FlappyController->OneMoreChancePanel;
    ASSERT_TRUE(host().StepUntil(
        [&] {
          // Sampled on each frame and never cleared, so a panel shown even for one frame is
          // remembered after it has closed.
          secondChanceOffered = secondChanceOffered || (panel && panel->gameObject().activeInHierarchy());
          return Flappy().IsShowDeathUI();
        },
        1200));
    host().Step();
  }
  void PlayPhase1ToTheBoard() {
    ASSERT_NO_FATAL_FAILURE(PlayPhase1ToTheFlyingGame());
    ASSERT_NO_FATAL_FAILURE(FlyToTheBoard());
  }
  // From the board to the gift's payment.
  void TakeTheGift() {
    ASSERT_NO_FATAL_FAILURE(Acknowledge("What a good game!\nLet's collect your first free gift."));
    ASSERT_NO_FATAL_FAILURE(TapPointed("_freeGift", ButtonName::FlappyBirdFreeGiftBt, "tutorial-gift-panel"));
    // Three frames after the first tap the gift is still opening, so the second tap lands on the
    // same gift. The tests then expect 1000 silver, one payment.
    host().Step(3);
    ASSERT_TRUE(host().TapOn("_freeGift")) << "still wired during the opening";
    // Four seconds let the opening run to its end and the silver be paid.
    host().Advance(4);
  }
  void SpinAndCollectTheReward() {
    ASSERT_NO_FATAL_FAILURE(Acknowledge("Now let's get your first sticker."));
    ASSERT_NO_FATAL_FAILURE(TapPointed("_gachaBt", ButtonName::FlappyBirdGachaBt));
    ASSERT_NO_FATAL_FAILURE(WaitForScreen(C::Scenes::GachaMachine));
    ASSERT_NO_FATAL_FAILURE(TapPointed("ButtonSpin", ButtonName::GachaSpinBt, "tutorial-hand-gacha-spin"));
    // No button name is given here, so the hand is followed wherever it points once the spin is
    // over.
    ASSERT_NO_FATAL_FAILURE(TapPointed("ButtonBack", nullptr));
    ASSERT_NO_FATAL_FAILURE(WaitForScreen(C::Scenes::Playground));
    ASSERT_TRUE(host().StepUntil([] { return TopName() == C::Scenes::Popups::ReceiveReward && ScreensSettled(); }));
    // Closes the reward with two taps in one frame, to show that it is paid once.
    ASSERT_NO_FATAL_FAILURE(DoubleTap("CloseBtn"));
    ASSERT_NO_FATAL_FAILURE(Acknowledge("Now, let's play and earn more stickers with\nKivoland!!!", "tutorial-play-more"));
    // Step 1 in the profile marks the end of the first phase; a player who leaves earlier starts
    // it again.
    ASSERT_TRUE(host().StepUntil([] { return G::ProfileService()->CurrentTutorialStep() == 1; }));
  }
  void PlayPhase2() {
    ASSERT_TRUE(host().TapOn("BackBtn"));
    ASSERT_NO_FATAL_FAILURE(WaitForScreen(C::Scenes::Home));
    ASSERT_NO_FATAL_FAILURE(PlayPhase2OnHome());
  }
  // Separate from the way to Home, so that a test whose start-up opens on Home can enter the
  // second phase here.
  void PlayPhase2OnHome() {
    ASSERT_NO_FATAL_FAILURE(Acknowledge(DailyChallengeHint, "tutorial-daily-challenge-hint"));
    ASSERT_TRUE(host().StepUntil([] { return TopName() == C::Scenes::Popups::DailyReward && ScreensSettled(); }));
    EXPECT_EQ(G::ProfileService()->CurrentTutorialStep(), 2) << "stored as the calendar opens";
    ASSERT_NO_FATAL_FAILURE(Acknowledge("Meow, The first daily reward is ready.\nClaim it now!", "tutorial-daily-reward-ready"));
    ASSERT_NO_FATAL_FAILURE(TapPointed("DailyRewardItem", ButtonName::DailyRwFirstObjBt));
    // Tapping the calendar's cell opens a dialog first; the reward is claimed with the dialog's
    // own button.
    ASSERT_TRUE(host().WaitFor("DialogClaimBtn"));
    ASSERT_TRUE(host().TapOn("DialogClaimBtn"));
    ASSERT_NO_FATAL_FAILURE(Acknowledge("Come back everyday\nto earn more gifts."));
    ASSERT_NO_FATAL_FAILURE(TapPointed("CloseBtn", ButtonName::DailyRwCloseBt));
    ASSERT_TRUE(host().StepUntil([] { return TopName() == C::Scenes::Home && ScreensSettled(); }));
  }
  // Drags the tutorial sticker back and forth until a fish has landed.
  void ShakeKivo() {
    ASSERT_TRUE(host().StepUntil([&] { return HandShown(); }));
    host().Advance(0.4);
    Picture("tutorial-hand-on-kivo");
    auto& screen = PlaygroundScreen();
    // The sticker lives in the world and the pointer on the screen, so its position goes through
    // the camera. It is taken once, before the press, and the moves are offsets from it, whatever
    // the sticker does meanwhile.
    const Vec2 press = Camera::main()->WorldToScreenPoint(screen.GetTutorialSticker()->transform().position());
    host().Pointer(Action::Down, press);
    // After the first short move the pointer jumps 90 to and fro five times, turning round four
    // times: 10, 100, 10, 100, 10, 100.
    for (const float x : {10.0f, 100.0f, 10.0f, 100.0f, 10.0f, 100.0f})
      host().Pointer(Action::Move, press + Vec2{x, 0});
    host().Pointer(Action::Up, press + Vec2{100, 0});
    // The profile reaches step 3 when the third phase ends, which here takes the place of watching
    // the fish land.
    ASSERT_TRUE(host().StepUntil([] { return G::ProfileService()->CurrentTutorialStep() == 3; }, 600));
  }

  HeadlessHost& host() { return *run; }
  // A second install, on an empty data folder of its own.
  void Reinstall() {
    // The old host is destroyed before the new one is built, so two never exist at once.
    run.reset();
    run.emplace();
  }
  // Two taps in one frame, as a quick double tap lands.
  void DoubleTap(const char* target) {
    // The place is worked out once, before the first tap, so the second still lands there if the
    // first closes the target.
    const Vec2 at = Canvas::LocalToScreen(GameObject::FindInWorld(target)->transform());
    for (int tap = 0; tap < 2; ++tap) {
      // Pushed straight into the input queue with no step in between, so the game finds both taps
      // in the same frame.
      Input::Push(PointerInput{Action::Down, at});
      Input::Push(PointerInput{Action::Up, at});
    }
    host().Step(2);
  }
  struct Outcome {
    std::vector<std::string> events, advertCalls;
    nlohmann::json profile;
  };
  // Every event the analytics received, what the advertising SDK was asked, and the profile as saved at quitting.
  Outcome Results() {
    // Events and advert calls are read while the run is still alive. The restart then ends it and
    // saves the profile, which is why the file is read last.
    Outcome outcome{AnalyticsEvents(), AdsTestKit::Calls(), {}};
    host().Restart();
    // Compared later as parsed values, so the layout of the text and the order of the keys do not
    // matter.
    outcome.profile = nlohmann::json::parse(ReadProfile());
    return outcome;
  }
  // All three phases in order, from the welcome to step 3. Expects a launched game with a new
  // profile.
  void PlayEverything() {
    ASSERT_NO_FATAL_FAILURE(PlayPhase1ToTheBoard());
    ASSERT_NO_FATAL_FAILURE(TakeTheGift());
    ASSERT_NO_FATAL_FAILURE(SpinAndCollectTheReward());
    ASSERT_NO_FATAL_FAILURE(PlayPhase2());
    ASSERT_TRUE(host().TapOn("PlaygroundBtn0"));
    ASSERT_NO_FATAL_FAILURE(WaitForScreen(C::Scenes::Playground));
    ASSERT_NO_FATAL_FAILURE(Acknowledge(ShakeHint));
    ASSERT_NO_FATAL_FAILURE(ShakeKivo());
  }

  // Built together with the fixture; optional only so that Reinstall can replace it in the middle
  // of a test.
  std::optional<HeadlessHost> run{std::in_place};
  // Set by FlyToTheBoard when the second-chance panel appears, and not reset between flights.
  bool secondChanceOffered = false;
  bool savesShots = false;
  bool keepsPictures = false;
  std::vector<std::string> pictures;
};

TEST_F(TutorialPlaythrough, ANewPlayerGoesThroughTheThreePhasesIntoTheHub) {
  savesShots = true;
  Launch();
  // This reference holds until the host restarts; the checks after the restart ask for the service
  // anew.
  auto& profile = *G::ProfileService();
  EXPECT_EQ(profile.Silver(), 0);
  EXPECT_EQ(profile.Gold(), 0);
  EXPECT_TRUE(profile.CurrentStickers().empty());
  EXPECT_EQ(profile.CurrentTutorialStep(), 0);

  ASSERT_NO_FATAL_FAILURE(PlayPhase1ToTheBoard());
  for (GameObject* extra : Flappy().TutorialBoardExtras()) EXPECT_FALSE(extra->activeInHierarchy());
  // Both kinds of advert are loaded, so the absence of an interstitial below is the game's
  // decision and not a lack of adverts.
  EXPECT_TRUE(host().StepUntil([] { return G::AdsService()->IsInterstitialLoaded(); }, 60));
  EXPECT_TRUE(G::AdsService()->IsRewardedAdLoaded());
  EXPECT_EQ(ads::AdLayer::Get().fullScreen(), nullptr) << "no interstitial";
  EXPECT_FALSE(secondChanceOffered);
  ASSERT_NO_FATAL_FAILURE(TakeTheGift());
  EXPECT_EQ(profile.Silver(), 1000) << "two taps, one gift";
  ASSERT_NO_FATAL_FAILURE(SpinAndCollectTheReward());
  // 1000 from the gift and 2000 more by the time the spin and its reward are done.
  EXPECT_EQ(profile.Silver(), 3000);
  EXPECT_TRUE(profile.IsStickerUnlocked(11));
  EXPECT_EQ(profile.Silver(), 3000) << "a double tap on Close, one reward";
  EXPECT_THAT(AnalyticsEvents(), Contains("FINISH_TUTORIAL_PART1"));

  ASSERT_NO_FATAL_FAILURE(PlayPhase2());
  // 3000 from the first phase and 150 from the calendar.
  EXPECT_EQ(profile.Silver(), 3150) << "the first cell's 150";
  ASSERT_TRUE(host().TapOn("PlaygroundBtn0"));
  ASSERT_NO_FATAL_FAILURE(WaitForScreen(C::Scenes::Playground));
  // Taken just before the shaking, so that only what this phase pays is measured.
  const int before = profile.Silver();
  ASSERT_NO_FATAL_FAILURE(Acknowledge(ShakeHint));
  ASSERT_NO_FATAL_FAILURE(ShakeKivo());
  EXPECT_GT(profile.Silver(), before) << "the shaken fish";
  EXPECT_TRUE(PlaygroundScreen().PlayBtn->gameObject().activeInHierarchy()) << "the screen given back";
  std::vector<std::string> finished;
  std::ranges::copy_if(AnalyticsEvents(), std::back_inserter(finished),
                       [](const std::string& event) { return event.starts_with("FINISH_TUTORIAL"); });
  // Each part is reported once and in order; a repeated event would make the list longer and fail.
  EXPECT_THAT(finished,
              testing::ElementsAre("FINISH_TUTORIAL_PART1", "FINISH_TUTORIAL_PART2", "FINISH_TUTORIAL_PART3"));
  EXPECT_THAT(host().log().Errors(), IsEmpty());
  const int earned = profile.Silver();

  host().Restart();
  Launch();
  // A finished tutorial is not created again, so Tutorial() must not be called in this second run.
  EXPECT_EQ(TutorialController::GetInstance(), nullptr);
  EXPECT_EQ(Qx::SceneManager::CurrentSceneName(), C::Scenes::Home);
  EXPECT_EQ(G::ProfileService()->Silver(), earned);
  EXPECT_EQ(G::ProfileService()->CurrentTutorialStep(), 3);
}

// What the player sees, the banner included, what was reported and what was saved.
TEST_F(TutorialPlaythrough, OneSeedGivesOneRun) {
  keepsPictures = true;
  Launch(11);
  ASSERT_NO_FATAL_FAILURE(PlayEverything());
  const auto first = Results();
  // Takes the pictures out and leaves the list empty, so the second run collects its own from the
  // start.
  const auto firstPictures = std::exchange(pictures, {});
  // A restart would keep the finished profile and there would be no tutorial to play; the second
  // run needs an empty data folder.
  Reinstall();
  Launch(11);
  ASSERT_NO_FATAL_FAILURE(PlayEverything());
  const auto second = Results();
  EXPECT_EQ(first.events, second.events);
  EXPECT_EQ(first.advertCalls, second.advertCalls);
  EXPECT_EQ(first.profile, second.profile);
  // The helpers take nine pictures on the way, from the welcome to the hand on Kivo. The count
  // keeps two empty lists from passing as equal.
  EXPECT_EQ(firstPictures.size(), 9u);
  EXPECT_EQ(firstPictures, pictures);
}

TEST_F(TutorialPlaythrough, LeavingAfterTheGiftStartsPhaseOneAgainFromNothing) {
  Launch();
  ASSERT_NO_FATAL_FAILURE(PlayPhase1ToTheBoard());
  ASSERT_NO_FATAL_FAILURE(TakeTheGift());
  ASSERT_EQ(G::ProfileService()->Silver(), 1000);
  host().Restart();
  Launch();
  EXPECT_EQ(Qx::SceneManager::CurrentSceneName(), C::Scenes::Playground);
  // The 1000 silver of the gift is gone: with step 0 stored, a new start begins the phase from
  // nothing. The gift then pays 1000 again, not 2000 in all.
  EXPECT_EQ(G::ProfileService()->Silver(), 0);
  EXPECT_EQ(G::ProfileService()->CurrentTutorialStep(), 0);
  ASSERT_NO_FATAL_FAILURE(PlayPhase1ToTheBoard());
  ASSERT_NO_FATAL_FAILURE(TakeTheGift());
  EXPECT_EQ(G::ProfileService()->Silver(), 1000);
}

TEST_F(TutorialPlaythrough, TheFlyingGameLeftBeforeItsBoardIsPickedUpWhenEnteredAgain) {
  Launch();
  ASSERT_NO_FATAL_FAILURE(PlayPhase1ToTheFlyingGame());
  Flappy().close();  // as its close button does
  ASSERT_NO_FATAL_FAILURE(WaitForScreen(C::Scenes::MiniGameCollection));
  // The second visit goes through the collection's ordinary button and does not wait for the hand,
  // as the tutorial has already pointed the way once.
  ASSERT_TRUE(host().TapOn("FlappyBirdGameBt"));
  ASSERT_NO_FATAL_FAILURE(WaitForScreen(C::Scenes::MiniGames::FlappyBird));
  ASSERT_TRUE(host().TapOn("PlayBt"));
  host().Step(3);
  ASSERT_NO_FATAL_FAILURE(FlyToTheBoard());
  // The extras must be hidden here just as on the direct way to the board.
  for (GameObject* extra : Flappy().TutorialBoardExtras()) EXPECT_FALSE(extra->activeInHierarchy());
  ASSERT_NO_FATAL_FAILURE(TakeTheGift());
  EXPECT_EQ(G::ProfileService()->Silver(), 1000);
  ASSERT_NO_FATAL_FAILURE(SpinAndCollectTheReward());
  EXPECT_EQ(G::ProfileService()->Silver(), 3000);
}

TEST_F(TutorialPlaythrough, AtStepOneTheDailyChallengeHintOutlastsAVisitToTheShop) {
  // The state in which the first phase leaves a player: step 1, 3000 silver and sticker 11 on
  // playground 0.
  WriteProfile(R"({"TutorialStep":1,"PlayTimes":1,"Silver":3000,"Stickers":[{"Id":11,"PlaygroundId":0}]})");
  Launch();
  ASSERT_NO_FATAL_FAILURE(WaitForScreen(C::Scenes::Home));
  ASSERT_TRUE(host().StepUntil([&] { return PopupText() == DailyChallengeHint; }));
  ASSERT_TRUE(host().TapOn("ShopBtn")) << "in the band left bright";
  ASSERT_TRUE(host().StepUntil([] { return TopName() == C::Scenes::Shop && ScreensSettled(); }));
  // The tutorial drops its hold on Home while the shop is open, so it has no covered screen to act
  // on.
  EXPECT_EQ(Tutorial().HomeController(), nullptr);
  ASSERT_TRUE(host().WaitFor("CloseBt", 60)) << "the dimming would leave the player no way back";
  ASSERT_TRUE(host().TapOn("CloseBt"));
  ASSERT_TRUE(host().StepUntil([] { return TopName() == C::Scenes::Home && ScreensSettled(); }));
  // Expects the hint a second time and acknowledges it only now, so the detour has not used it up.
  ASSERT_NO_FATAL_FAILURE(PlayPhase2OnHome());
  // The 3000 from the profile and the calendar's 150; the visit to the shop cost nothing.
  EXPECT_EQ(G::ProfileService()->Silver(), 3150);
  EXPECT_EQ(G::ProfileService()->CurrentTutorialStep(), 2);
  EXPECT_THAT(host().log().Errors(), IsEmpty());
}

// A player who left after the calendar opened, with the sticker of phase 1.
constexpr const char* AtStepTwo = R"({"TutorialStep":2,"PlayTimes":1,"Silver":3150,
  "Stickers":[{"Id":11,"PlaygroundId":0}]})";

TEST_F(TutorialPlaythrough, AtStepTwoThePlaygroundOpensIntoPhaseThreeWhichOutlastsAVisitToTheShop) {
  WriteProfile(AtStepTwo);
  Launch();
  ASSERT_NO_FATAL_FAILURE(WaitForScreen(C::Scenes::Playground));
  ASSERT_NO_FATAL_FAILURE(Acknowledge(ShakeHint));
  ASSERT_TRUE(host().StepUntil([&] { return HandShown(); }));
  // Leaves in the middle of the phase, with the hand already shown, so the phase has to be taken
  // up again afterwards.
  ASSERT_TRUE(host().TapOn("MoreSilversBt"));
  ASSERT_TRUE(host().StepUntil([] { return TopName() == C::Scenes::Shop && ScreensSettled(); }));
  EXPECT_EQ(Tutorial().PlaygroundController(), nullptr);
  EXPECT_FALSE(HandShown()) << "nothing to point at over the shop";
  ASSERT_TRUE(host().TapOn("CloseBt"));
  ASSERT_TRUE(host().StepUntil([] { return TopName() == C::Scenes::Playground && ScreensSettled(); }));
  // Checked before the shaking, which needs the tutorial to know the Playground again in order to
  // point at the sticker.
  ASSERT_NE(Tutorial().PlaygroundController(), nullptr) << "registered again";
  ASSERT_NO_FATAL_FAILURE(ShakeKivo());
  EXPECT_GT(G::ProfileService()->Silver(), 3150);
  EXPECT_THAT(AnalyticsEvents(), Contains("FINISH_TUTORIAL_PART3"));
}

TEST_F(TutorialPlaythrough, PhaseThreeWithoutTheStickerGivesThePlaygroundBackAndEnds) {
  // The same step and silver as AtStepTwo but with no stickers, so there is nothing to shake.
  WriteProfile(R"({"TutorialStep":2,"PlayTimes":1,"Silver":3150})");
  Launch();
  ASSERT_NO_FATAL_FAILURE(WaitForScreen(C::Scenes::Playground));
  // The step must reach 3 without any tap; otherwise the player would be held in a phase that
  // cannot be played.
  ASSERT_TRUE(host().StepUntil([] { return G::ProfileService()->CurrentTutorialStep() == 3; }));
  EXPECT_TRUE(host().WaitFor("PlayBtn"));
  EXPECT_TRUE(host().WaitFor("BackBtn"));
  // With the backer off and both buttons tappable, the screen is the player's again.
  EXPECT_FALSE(Tutorial()._backer->activeSelf());
  EXPECT_THAT(AnalyticsEvents(), Contains("FINISH_TUTORIAL_PART3"));
}

}  // namespace
