/*
 * Opens the real screen, taps its buttons as a player would and checks button wiring, music, the
 * best score, the ad banner and the board's layout. Stored settings, queued ad outcomes and screen
 * metrics are set before Open, so that the scene starts from them. Tests that need a run use
 * StartRun, then HitWith to end it, then Replay for another.
 */
#include <gmock/gmock.h>

#include <array>

#include "platform/audio/Audio.h"
#include "platform/device/Screen.h"
#include "platform/sdk/ads/view/AdLayer.h"
#include "platform/ui/RectTransform.h"
#include "tests/minigames/stackjump/StackSceneTest.h"

namespace MiniGames::StackJump {
namespace {

using engine::ads::AdLayer;

const engine::RecordingAudioBackend::Play* Latest(const std::string& audioId) {
  const auto& plays = engine::Audio::Recording().plays;
  // Searched from the newest play back, so a clip started twice yields its latest play. Null means
  // that it never started.
  for (auto play = plays.rbegin(); play != plays.rend(); ++play) {
    if (play->clip == "Audio/" + audioId) return &*play;
  }
  return nullptr;
}

std::array<UI::XButton*, 10> Buttons(StackJump& screen) {
  return {screen.CloseBt.get(),       screen.PlayBt.get(),           screen.BackBt.get(),   screen.ReplayBt.get(),
          screen.ContinueBt.get(),    screen.SkipBt.get(),           screen.DoubleBt.get(), screen.FreeFishBt.get(),
          screen.WatchAdsOMCBt.get(), screen.UseExtraLifeOMCBt.get()};
}

using StackScreen = StackSceneTest;

TEST_F(StackScreen, ItsTenButtonsAreWiredOnceWhileShownWithTheGamesMusic) {
  services.audio.SetIsEnableMusic(true);
  StackJump& shown = Open();
  for (UI::XButton* button : Buttons(shown)) {
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->OnClicked.Count(), 1u) << button->name();
  }
  ASSERT_NE(Latest("pillow_background"), nullptr);
  EXPECT_TRUE(Latest("pillow_background")->loop);
  EXPECT_FLOAT_EQ(Latest("pillow_background")->volume, 0.5f);

  shown.OnHidden();
  Frames();
  for (UI::XButton* button : Buttons(shown)) EXPECT_EQ(button->OnClicked.Count(), 0u) << button->name();
  EXPECT_TRUE(Latest("pillow_background")->stopped);
  ASSERT_NE(Latest("maingame_bg_music"), nullptr);
  EXPECT_FLOAT_EQ(Latest("maingame_bg_music")->volume, 1);
  // Showing the screen again must leave one handler on each button and not two, or a tap would act
  // twice.
  shown.OnShown();
  for (UI::XButton* button : Buttons(shown)) EXPECT_EQ(button->OnClicked.Count(), 1u) << button->name();
}

TEST_F(StackScreen, TheMenuShowsTheBestAndTheStartTapPlacesItsLineAboveTheGround) {
  for (const int best : {0, 10}) {
    engine::Settings().SetInt(Spawner::BestScoreKey, best);
    Open();
    EXPECT_EQ(hero().BestScoreTextIntro->Value(), "BEST SCORE: " + std::to_string(best));
    Tap(*screen().PlayBt);
    EXPECT_FALSE(screen().UseExtraLifeOMCBt->gameObject().activeSelf()) << "no life in stock";
    TapTheSky();
    EXPECT_EQ(hero().BestScoreLine->activeSelf(), best > 0);
    if (best > 0) {
      const float ground = engine::GameObject::FindInWorld("Ground")->transform().position().y;
      // Ten points at 0.515 a level plus 0.5 give 5.15 + 0.5 = 5.65. A best of 0 has no line at
      // all.
      EXPECT_NEAR(hero().BestScoreLine->transform().position().y - ground, 5.65f, 1e-4f);
    }
    // A second tap in the countdown changes nothing.
    const std::string digit = hero().CountdownText->Text->Value();
    TapTheSky();
    EXPECT_EQ(hero().CountdownText->Text->Value(), digit);
    EXPECT_EQ(state(), State::Intro);
  }
}

TEST_F(StackScreen, ReplayKeepsTheBottomBannerBackHidesItAndCloseMovesItToTheTop) {
  NoVideos();
  engine::Settings().SetInt(PlayerMovement::GamesPlayedKey, 1);
  Open();
  StartRun();
  host.Advance(1);
  ASSERT_NE(AdLayer::Get().banner(), nullptr);
  EXPECT_FLOAT_EQ(AdLayer::Get().banner()->screenRect().min().y, 0) << "at the bottom";
  HitWith(0);
  // Replay uses ASSERT checks, which on failure leave only the helper itself; the wrapper ends
  // this test too.
  ASSERT_NO_FATAL_FAILURE(Replay());
  host.Advance(1);
  ASSERT_NE(AdLayer::Get().banner(), nullptr);
  EXPECT_FLOAT_EQ(AdLayer::Get().banner()->screenRect().min().y, 0) << "kept by the replay";

  HitWith(0);
  ASSERT_TRUE(FramesUntil([] { return board().gameObject().activeSelf(); }, 100));
  // Lets the board finish its pop-in before the tap, as Replay does.
  Frames(30);
  Tap(*screen().BackBt);
  test_support::SettleScreens(host);
  host.Advance(1);
  EXPECT_EQ(AdLayer::Get().banner(), nullptr) << "hidden by Back";
  EXPECT_TRUE(hero().PreIntroGUI->activeSelf());

  Tap(*screen().CloseBt);
  test_support::SettleScreens(host);
  host.Advance(1);
  EXPECT_EQ(TopName(), C::Scenes::MiniGameCollection);
  ASSERT_NE(AdLayer::Get().banner(), nullptr);
  // Screen rects count y upwards to 960, so min 0 is the lower edge and max 960 the upper one.
  EXPECT_FLOAT_EQ(AdLayer::Get().banner()->screenRect().max().y, 960) << "at the top";
}

TEST_F(StackScreen, OnlyANotchedTallScreenLowersTheBoardsSilver) {
  // Goes through hero() on each call, so it reads the screen opened last and not an earlier one.
  const auto height = [] { return hero().boardSliverFish->GetComponent<engine::RectTransform>()->anchoredPosition.y; };
  engine::Screen::SetMetrics(1080, 1920, 420);
  Open();
  const float usual = height();
  struct Case {
    int width, height;
    float lower;
  };
  // Both are taller than the first screen's 1.78 to 1, but only one moves the fish: 2436 / 1125 is
  // about 2.17 and lowers it by 70, 2960 / 1440 is about 2.06 and leaves it.
  for (const Case c : {Case{1125, 2436, 70}, Case{1440, 2960, 0}}) {
    engine::Screen::SetMetrics(c.width, c.height, 460);
    Open();
    EXPECT_FLOAT_EQ(height(), usual - c.lower) << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace MiniGames::StackJump
