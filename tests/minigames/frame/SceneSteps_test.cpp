/*
 * Follows the steps a mini-game scene goes through, from being shown to leaving for the
 * collection, and checks what is heard and which adverts are asked for. The steps run in one test
 * because each builds on the state left by the one before: the tune, its volume and the banner's
 * place.
 */
#include "minigames/frame/SceneSteps.h"

#include <gmock/gmock.h>

#include "platform/audio/Audio.h"
#include "platform/sdk/ads/view/AdLayer.h"
#include "tests/support/HubScreens.h"
#include "tests/support/MiniGameFrame.h"

namespace MiniGames::Frame {
namespace {

using namespace engine;
using namespace engine::ads;

// The latest play of a tune.
const RecordingAudioBackend::Play* Latest(const std::string& audioId) {
  // Searches from the newest play backwards and gives null when the tune was never played. The
  // tests look it up again after each step instead of keeping the pointer into the recording.
  const auto& plays = Audio::Recording().plays;
  for (auto play = plays.rbegin(); play != plays.rend(); ++play) {
    if (play->clip == "Audio/" + audioId) return &*play;
  }
  return nullptr;
}

TEST(SceneStepsTest, MusicAdvertsAndBannerFromShowingToLeaving) {
  HeadlessHost host;
  test_support::MiniGameServices services{host, R"({"TutorialStep":3,"PlayTimes":5})"};
  services.audio.SetIsEnableMusic(true);
  services.audio.SetMusicVolume(1);  // as the last game left it
  test_support::RegisterStandIns({C::Scenes::MiniGameCollection});
  // Drops the calls made during set-up, so the single loads counted below come from Shown.
  AdScript::ClearCalls();

  SceneSteps::Shown(Info(GameId::Sudoku));
  host.Step();
  ASSERT_NE(Latest("sudoku_background"), nullptr);
  EXPECT_FLOAT_EQ(Latest("sudoku_background")->volume, 1);  // the Sudoku keeps the volume
  EXPECT_EQ(AdScript::CountCalls(AdFormat::Interstitial, AdCall::Kind::Load), 1);
  EXPECT_EQ(AdScript::CountCalls(AdFormat::Rewarded, AdCall::Kind::Load), 1);

  // Starting music on its own replaces the tune and its volume but loads no advert, so the
  // rewarded count stays at 1.
  SceneSteps::StartMusic(Info(GameId::CirclePong));
  host.Step();
  EXPECT_TRUE(Latest("sudoku_background")->stopped);
  EXPECT_TRUE(Latest("bouncing_background")->loop);
  EXPECT_FLOAT_EQ(Latest("bouncing_background")->volume, 0.5f);
  EXPECT_EQ(AdScript::CountCalls(AdFormat::Rewarded, AdCall::Kind::Load), 1);

  SceneSteps::StartPlay();
  host.Advance(1);
  ASSERT_NE(AdLayer::Get().banner(), nullptr);
  EXPECT_FLOAT_EQ(AdLayer::Get().banner()->screenRect().min().y, 0);  // at the bottom: y counts up

  // The hub's tune is back at volume 1, so the half volume of the CirclePong does not carry over.
  SceneSteps::Hidden();
  host.Step();
  EXPECT_TRUE(Latest("bouncing_background")->stopped);
  EXPECT_FLOAT_EQ(Latest("maingame_bg_music")->volume, 1);

  SceneSteps::Leave();
  test_support::SettleScreens(host);
  host.Advance(1);
  EXPECT_EQ(Qx::SceneManager::Top()->SceneName(), C::Scenes::MiniGameCollection);
  ASSERT_NE(AdLayer::Get().banner(), nullptr);
  EXPECT_FLOAT_EQ(AdLayer::Get().banner()->screenRect().max().y, 960);  // back at the top
}

}  // namespace
}  // namespace MiniGames::Frame
