/*
 * Checks the second-chance panel, the result board and the rewarded-video call on a bare canvas,
 * without any game running. The fixture builds the services and a profile with 1000 silver, two
 * doublers and a life, then lays a full-size button under the board or panel to catch taps that
 * get through. Tests make one of the two, open it, move the host's clock on by seconds or frames
 * and compare labels, buttons and the profile. Payouts go to the profile first and the labels
 * count up to them afterwards, so many checks depend on the exact time passed.
 */
#include <gmock/gmock.h>

#include "hub/challenges/ChallengeManager.h"
#include "hub/effects/EffectAddCoinFreeFish.h"
#include "minigames/frame/ResultBoard.h"
#include "minigames/frame/RewardedVideo.h"
#include "minigames/frame/SecondChancePanel.h"
#include "platform/sdk/ads/view/AdLayer.h"
#include "platform/ui/Builders.h"
#include "services/analytics/TrackingManager.h"
#include "tests/support/DailyChallenges.h"
#include "tests/support/MiniGameFrame.h"
#include "tests/support/Shot.h"

namespace MiniGames::Frame {
namespace {

using namespace engine;
using testing::ElementsAre;

// Members are built in the order they are declared, and that order matters: the services need the
// host, and the button needs the canvas. The fixed challenge table is put in place before the
// services are made from it.
struct Boards : testing::Test {
  HeadlessHost host;
  test_support::MiniGameServices services = [this] {
    test_support::UseFixedChallengeTable();
    return test_support::MiniGameServices{host, R"({"TutorialStep":3,"Silver":1000,"DoubleCoin":2,"ExtraLife":1})"};
  }();
  EventSystem& events = MakeEventSystem();
  GameObject& canvas = MakeCanvas(nullptr, "Canvas").gameObject();
  Button& underneath = MakeButton(canvas, "Underneath", Placement::Fill(), Sprite::Square(), Color::Hex(0x9FD8F0));
  int tapsUnderneath = 0;

  Boards() {
    underneath.onClick.Add({&underneath, [this] { ++tapsUnderneath; }});
  }

  // Taps at the element's own origin, turned into screen coordinates, so the tap goes through the
  // event system as a finger's would.
  void TapOn(const Component& element) { host.Tap(Canvas::LocalToScreen(element.transform())); }
};

TEST_F(Boards, ThePanelShowsItsTwoFormsRunsItsRingAndCoversTheGame) {
  auto& panel = SecondChancePanel::Make(canvas, Info(GameId::FlappyBird).PanelSeconds);
  int finished = 0;
  // A counter takes the place of a game's handler, to show that the ring finishes once.
  panel.ProgressBar->OnFinished = {&panel, [&finished] { ++finished; }};
  host.Step();
  EXPECT_FALSE(panel.IsOpen());

  test_support::MakeChallengeCurrent(services.profile, 4);  // the flying game's
  panel.OpenWithLife(2, "Score 12", "Best Score 40");
  panel.ShowChallenge(Gameplay::Controllers::ChallengeManager::UpdateChallenge(0, 12, -1, true, 0, false));
  EXPECT_TRUE(panel.dailyChallenge->gameObject().activeSelf());
  panel.ProgressBar->StartCountdown();
  host.Advance(3);
  EXPECT_TRUE(panel.boardExtralife->activeSelf());
  EXPECT_TRUE(panel.ButtonUseExtraLifeOMC->gameObject().activeSelf());
  EXPECT_FALSE(panel.ButtonVideoAdsOMC->gameObject().activeSelf());
  EXPECT_EQ(panel.lbExtraLife->Value(), "x2");
  // Three of the ring's 10 s are gone, which leaves 0.7 of it filled.
  EXPECT_NEAR(panel.ProgressBar->LoadingBar->fillAmount, 0.7f, 0.01f);
  test_support::Shot("frame-panel");

  TapOn(*panel.titleOMC);
  // The title is no button, yet the tap on it must not reach the button below.
  EXPECT_EQ(tapsUnderneath, 0);
  // The ring is stopped before the panel closes, so the two seconds that follow do not come off
  // its 7 s.
  panel.ProgressBar->StopCountdown();
  panel.Close();
  host.Advance(2);

  panel.OpenWithVideo("Score 13", "Best Score 40");
  panel.ProgressBar->StartCountdown();
  EXPECT_FALSE(panel.boardExtralife->activeSelf());
  EXPECT_TRUE(panel.ButtonVideoAdsOMC->gameObject().activeSelf());
  EXPECT_EQ(panel.titleOMC->transform().localPosition().y, SecondChancePanel::TitleHeightWithoutLife);
  host.Advance(6.9);
  EXPECT_EQ(finished, 0);  // the second panel goes on from the 7 s left
  // 6.9 + 0.2 = 7.1 s, just past the time left, and the second after that must not finish it
  // again.
  host.Advance(0.2);
  EXPECT_EQ(finished, 1);
  host.Advance(1);
  EXPECT_EQ(finished, 1);
  EXPECT_THAT(host.log().Errors(), testing::IsEmpty());
}

TEST_F(Boards, TheBoardPopsInCountsTheSilverAndDoublesIt) {
  auto& board = ResultBoard::Make(canvas, Info(GameId::StackJump));
  // The test pays the 87 itself: the board's count is display and adds nothing to the profile.
  services.profile.AddSilver(87);
  board.Open("SCORE 29", "BEST SCORE 29", true, 0.2f);
  board.CountSilver(87);
  host.Advance(0.1);
  EXPECT_EQ(board.GameOverLogo->sprite, board.BreakBestScoreLogo);
  EXPECT_EQ(board.TotalSilversOnBoard->Value(), "1087");
  EXPECT_EQ(board.TotalDoubleCoinGameOver->Value(), "x2");
  EXPECT_TRUE(board.DoubleCoinBt->gameObject().activeSelf());

  // Doubling must fold into a count that has not begun to move, and the figure has to end at 2 x
  // 87 = 174.
  ASSERT_TRUE(board.Double());  // during the count's first delay
  host.Advance(3);
  EXPECT_EQ(board.SilverGameOver->Value(), "x174");
  // 1000 + 87 + 87: the double pays the run's silver once more.
  EXPECT_EQ(services.profile.Silver(), 1174);
  EXPECT_EQ(services.profile.DoubleCoin(), 1);
  EXPECT_EQ(board.TotalDoubleCoinGameOver->Value(), "x1");
  EXPECT_FALSE(board.DoubleCoinBt->interactable);
  TapOn(*board.Title);
  EXPECT_EQ(tapsUnderneath, 0);
  EXPECT_THAT(host.log().Errors(), testing::IsEmpty());
}

TEST_F(Boards, WithoutADoublerNeitherTheOfferNorItsCountShows) {
  auto& board = ResultBoard::Make(canvas, Info(GameId::FlappyBird));
  // Takes away all the doublers the fixture gave, so the board opens with none.
  services.profile.ConsumeDoubleCoin(services.profile.DoubleCoin());
  board.Open("SCORE 3", "BEST SCORE 9", false);
  host.Advance(1);
  // Asks for the state in the hierarchy, so it holds whether the element itself or a parent is
  // switched off.
  EXPECT_FALSE(board.DoubleCoinBt->gameObject().activeInHierarchy());
  EXPECT_FALSE(board.TotalDoubleCoinGameOver->gameObject().activeInHierarchy());
  EXPECT_EQ(board.TotalDoubleCoinGameOver->Value(), "x0");
}

TEST_F(Boards, ThePopInTakesHalfASecondAfterItsLeadAlsoWhenTheGameHasStoppedItsClock) {
  auto& board = ResultBoard::Make(canvas, Info(GameId::BlockPuzzle));
  // With the time scale at 0, an animation on the game's clock would stay at its first size.
  Time::SetTimeScale(0);
  board.Open("", "", false, 0.1f);
  const Transform& panel = board.DeathGUI->transform();
  std::vector<float> scales;
  for (int frame = 0; frame < 60; ++frame) {
    // Sampled before the step, so frame 6 is 0.1 s in. Growth starts there: 0.55 halfway at 0.2 s,
    // 1.1 at 0.3 s. Settling loses 0.1 over 0.3 s, so the next samples are 1.067, 1.033 and 1,
    // rounded to two places.
    if (frame % 6 == 0) scales.push_back(std::round(panel.localScale().x * 100) / 100);
    host.Step();
  }
  // Every 0.1 s: the lead, the growth to 1.1 in 0.2 s, the settling to 1 in 0.3 s.
  EXPECT_THAT(scales, ElementsAre(0, 0, 0.55f, 1.1f, 1.07f, 1.03f, 1, 1, 1, 1));
}

TEST_F(Boards, FreeFishPaysOnceCountsTheBalanceAndFloatsItsLabel) {
  auto& board = ResultBoard::Make(canvas, Info(GameId::BlockPuzzle));
  test_support::MakeChallengeCurrent(services.profile, 2);  // the block puzzle's
  services.profile.AddSilver(15);
  Gameplay::Controllers::ChallengeManager::UpdateChallenge(5, 30, -1, true, 0, true);
  // The adverts are loaded before the board opens, so the free-fish button can be on from the
  // start.
  ASSERT_TRUE(AdsTestKit::PreLoad(host));
  board.Open("Score 30", "Best Score 240", false);
  board.CountSilver(15);
  EXPECT_TRUE(board.dailyChallengeGO->gameObject().activeSelf());
  EXPECT_TRUE(board.FreeCoinBt->interactable);

  board.WatchFreeFish();
  EXPECT_EQ(Utils::TrackingManager::RewardedAdAction(), "watchads_free_fish_block_pz");
  ASSERT_TRUE(AdsTestKit::WatchVideo(host));
  host.Step();
  const int amount = board.FreeFishAmount();
  EXPECT_THAT(amount, testing::AllOf(testing::Ge(100), testing::Lt(500)));
  // The whole amount is in the profile already, while the label still reads 1015 and waits for its
  // count.
  EXPECT_EQ(services.profile.Silver(), 1015 + amount);
  EXPECT_FALSE(board.FreeCoinBt->interactable);
  // The helper keeps no success handler, which a later video could otherwise set off for a second
  // payment.
  EXPECT_FALSE(Utils::AdsRewardHelper::Instance()->OnWatchAdsSuccess);
  EXPECT_EQ(board.TotalSilversOnBoard->Value(), "1015");
  // The label holds still for about a second: unchanged at 0.95 s, between the two balances at
  // 1.05 s and at the new balance by 1.65 s.
  host.Advance(0.95);
  EXPECT_EQ(board.TotalSilversOnBoard->Value(), "1015");
  host.Advance(0.1);
  EXPECT_THAT(std::stoi(board.TotalSilversOnBoard->Value()),
              testing::AllOf(testing::Gt(1015), testing::Lt(1015 + amount)));
  host.Advance(0.6);
  EXPECT_EQ(board.TotalSilversOnBoard->Value(), std::to_string(1015 + amount));
  const auto* label = board.boardFish->GetComponentInChildren<EffectAddCoinFreeFish>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->transform().parent(), &board.boardFish->transform());
  EXPECT_EQ(label->transform().localPosition().x, 25);  // from (25, 0), rising
  host.Advance(0.4);
  test_support::Shot("frame-board");
  // By now 3.65 s have passed since the payment, and the floating label has removed itself.
  host.Advance(1.6);
  EXPECT_EQ(board.boardFish->GetComponentInChildren<EffectAddCoinFreeFish>(), nullptr);

  // A failed video leaves the offer as it was.
  board.FreeCoinBt->interactable = true;
  // The button was switched back on by hand, as the first payment had turned it off; a fresh
  // advert is needed for a second try.
  ASSERT_TRUE(AdsTestKit::PreLoad(host));
  board.WatchFreeFish();
  ASSERT_TRUE(AdsTestKit::CloseAdvert(host));
  host.Step();
  EXPECT_TRUE(board.FreeCoinBt->interactable);
  EXPECT_EQ(services.profile.Silver(), 1015 + amount);
  EXPECT_FALSE(Utils::AdsRewardHelper::Instance()->OnWatchAdsFailed);
}

TEST_F(Boards, ASecondChanceVideoStopsTheGameUntilItClosesAndPaysInTheFrameAfter) {
  auto& panel = SecondChancePanel::Make(canvas, 10);
  ASSERT_TRUE(AdsTestKit::PreLoad(host));
  panel.OpenWithVideo("Score 3", "Best Score 9");
  panel.ProgressBar->StartCountdown();
  host.Advance(2);
  int paid = 0, failed = 0;
  ASSERT_TRUE(RewardedVideo::Watch(panel, Placement(PlacementAction::SecondChanceVideo, Info(GameId::FlappyBird)),
                                   {&panel, [&paid] { ++paid; }}, {&panel, [&failed] { ++failed; }}));
  // The ring has 10 - 2 = 8 s left.
  const float left = panel.ProgressBar->TimeLeft();  // left running: only the advert may stop it
  EXPECT_TRUE(host.engine().isCovered());
  // Eight seconds would use up the whole ring if the advert did not stop the game's clock.
  host.Advance(8);
  EXPECT_EQ(panel.ProgressBar->TimeLeft(), left);
  EXPECT_EQ(paid, 0);

  ASSERT_TRUE(AdsTestKit::WatchVideo(host));
  EXPECT_FALSE(host.engine().isCovered());
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(Utils::TrackingManager::RewardedAdAction(), "watchads_omc_flappy");
  host.Advance(1);
  // With the advert closed the ring runs again and loses about the one second that has passed.
  EXPECT_LT(panel.ProgressBar->TimeLeft(), left - 0.9f);
}

}  // namespace
}  // namespace MiniGames::Frame
