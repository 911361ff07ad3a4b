/*
 * Plays one lost run of a small game from start to finish and then checks the balance, the
 * challenge and the analytics it leaves. A loss goes through lose to the second-chance panel;
 * declining it pays, tries the interstitial and ends at the board, where the silver is doubled and
 * free fish are added. The game controller wires the frame's pieces together in Build and adds its
 * button listeners when it is shown. The fixture supplies a profile and a challenge whose numbers
 * the expected sums are built on.
 */
#include <gmock/gmock.h>

#include "framework/audio/AudioPlayer.h"
#include "hub/challenges/ChallengeManager.h"
#include "hub/challenges/DailyChallengeCompleted.h"
#include "hub/collection/MiniGameCollection.h"
#include "minigames/frame/InterstitialGate.h"
#include "minigames/frame/Payout.h"
#include "minigames/frame/ResultBoard.h"
#include "minigames/frame/SceneSteps.h"
#include "minigames/frame/SecondChance.h"
#include "minigames/frame/SecondChancePanel.h"
#include "platform/sdk/ads/view/AdLayer.h"
#include "tests/support/DailyChallenges.h"
#include "tests/support/HubScreens.h"
#include "tests/support/Shot.h"

// A game made of nothing but the frame's pieces, played from the mini-game collection to the board and back.
namespace MiniGames::Frame {
namespace {

using namespace engine;
using namespace test_support;

// It has the 2048's row: its interstitial gate also follows a declined second chance.
class FrameTestGame : public Qx::Controller {
 public:
  // The payout, both score texts and the challenge all use this value. G2048Payout(1000, 0) is 60,
  // which is where the 60s in the test come from.
  static constexpr int Score = 1000;

  const MiniGameInfo& game = Info(GameId::G2048);
  Handle<Button> LoseBt;
  Handle<SecondChancePanel> panel;
  Handle<ResultBoard> board;
  Handle<InterstitialGate> gate;
  // Kept for the whole run, because Decide and TryUseLife read and change it; a fresh one at each
  // loss would offer the life again.
  Chances chances;

  // The lose button is made before the panel and the board, and the test relies on the open panel
  // keeping taps from it. The gate gets its game and its callback here, before a loss can reach
  // TryShow.
  static void Build() {
    const auto screen = Qx::BuildScreen<FrameTestGame>();
    FrameTestGame& self = screen.controller;
    MakeImage(screen.canvas, "Background", Placement::Fill(), Sprite::Square(), Color::Hex(0xBBADA0));
    self.LoseBt = &MakeButton(screen.canvas, "LoseBt", Placement::At({0, 0}, {400, 150}), Sprite::RoundedRect(40));
    self.panel = &SecondChancePanel::Make(screen.canvas, self.game.PanelSeconds);
    self.board = &ResultBoard::Make(screen.canvas, self.game);
    self.gate = &self.gameObject().AddComponent<InterstitialGate>();
    self.gate->Game = &self.game;
    self.gate->OnClosed = {&self, &FrameTestGame::openBoard};
    // A countdown that runs out takes the same path as a tap on Skip.
    self.panel->ProgressBar->OnFinished = {&self, &FrameTestGame::decline};
  }

  std::string SceneName() const override { return game.SceneName(); }

  void OnShown() override {
    SceneSteps::Shown(game);
    LoseBt->onClick.Add({this, &FrameTestGame::lose});
    panel->SkipBtn->onClick.Add({this, &FrameTestGame::decline});
    panel->ButtonUseExtraLifeOMC->onClick.Add({this, &FrameTestGame::useLife});
    board->DoubleCoinBt->onClick.Add({this, [this] {
                                        click();
                                        board->Double();
                                      }});
    board->FreeCoinBt->onClick.Add({this, [this] {
                                      click();
                                      board->WatchFreeFish();
                                    }});
    board->CloseBt->onClick.Add({this, [this] {
                                   click();
                                   SceneSteps::Leave();
                                 }});
    SceneSteps::StartPlay();
    SceneSteps::StartRunClock(game);
  }

  // Clears the same six buttons that OnShown gave a listener, so that showing the scene again does
  // not make one tap act twice. A button added to one list belongs in the other too.
  void OnHidden() override {
    for (Button* button : {LoseBt.get(), panel->SkipBtn.get(), panel->ButtonUseExtraLifeOMC.get(),
                           board->DoubleCoinBt.get(), board->FreeCoinBt.get(), board->CloseBt.get()}) {
      button->onClick.Clear();
    }
    SceneSteps::Hidden();
  }

 private:
  static void click() { G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::ButtonClicked); }

  // With an offer, the panel opens and its countdown starts, and the run is not paid yet. Without
  // one, the return skips the panel code below and the run ends at once.
  void lose() {
    const std::string score = "Score " + std::to_string(Score), best = "Best Score " + std::to_string(Score);
    switch (SecondChance::Decide(chances)) {
      case SecondChanceOffer::Life:
        panel->OpenWithLife(G::ProfileService()->ExtraLife(), score, best);
        break;
      case SecondChanceOffer::Video:
        panel->OpenWithVideo(score, best);
        break;
      case SecondChanceOffer::None:
        return end();
    }
    panel->ShowChallenge(
        Gameplay::Controllers::ChallengeManager::UpdateChallenge(game.id(), Score, -1, true, 0, false));
    panel->ProgressBar->Reset();
    panel->ProgressBar->StartCountdown();
  }
  void useLife() {
    click();
    // A refused life leaves the panel open and reports nothing; a continue is reported only after
    // a life was really taken.
    if (!SecondChance::TryUseLife(chances)) return;
    SecondChance::ReportContinue(game);
    panel->Close();
  }
  // Reached from Skip and from the countdown's end. Stopping the countdown first keeps the bar
  // from finishing later and paying the same run a second time.
  void decline() {
    click();
    panel->ProgressBar->StopCountdown();
    panel->Close();
    end();
  }
  // Pays before the gate is tried, so the silver does not depend on how the advert ends. The board
  // then opens by one of two routes: here when TryShow is false, or through the gate's OnClosed
  // when it is true.
  void end() {
    Payout::PayAndReport(game, Score, G2048Payout(Score, 0));
    if (!gate->TryShow()) openBoard();
  }
  void openBoard() {
    G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::ShowGameOver);
    board->Open("SCORE " + std::to_string(Score), "BEST SCORE " + std::to_string(Score), true);
    // Only shows the silver, which end has already paid. Both places work out G2048Payout(Score,
    // 0), so a change to one alone would make the board differ from the balance.
    board->CountSilver(G2048Payout(Score, 0));
  }
};

struct FramePlayThrough : testing::Test {
  HeadlessHost host;

  FramePlayThrough() {
    UseFixedChallengeTable();
    // These amounts drive the test: 500 silver is the base of the sums, the one ExtraLife makes
    // the panel offer a life, and the one DoubleCoin pays for the doubling.
    StartHub(host, R"({"TutorialStep":3,"PlayTimes":5,"Silver":500,"ExtraLife":1,"DoubleCoin":1})");
    MakeChallengeCurrent(*G::ProfileService(), 1);  // a score of 1000 in the 2048
    SceneLoader::Register(C::Scenes::MiniGameCollection, Scenes::MiniGameCollection::Build);
    SceneLoader::Register(C::Scenes::Popups::DailyChallengeCompleted, Scenes::Popups::DailyChallengeCompleted::Build);
    SceneLoader::Register(C::Scenes::MiniGames::G2048, FrameTestGame::Build);
    RegisterStandIns({C::Scenes::Home, C::Scenes::Shop});
  }
  // Usable only while the 2048 scene is open, since the object is looked up by the scene's name
  // and the result is dereferenced unchecked.
  static FrameTestGame& Game() {
    return *GameObject::FindInWorld(C::Scenes::MiniGames::G2048)->GetComponent<FrameTestGame>();
  }
  // Taps at the element's place on the screen instead of calling its listener, so whatever covers
  // a button counts.
  void Tap(const Component& element) { host.Tap(Canvas::LocalToScreen(element.transform())); }
};

TEST_F(FramePlayThrough, ALossDeclinedPaysPassesTheGateAndTheBoardDoublesAndAddsFreeFish) {
  OpenScene(host, C::Scenes::MiniGameCollection, std::make_shared<Scenes::GameCollectionData>("Home", 0));
  // Both the interstitial after the decline and the free-fish video need an advert that is ready.
  ASSERT_TRUE(AdsTestKit::PreLoad(host));
  TapOn(host, "G2048Btn");
  SettleScreens(host);
  FrameTestGame& game = Game();

  Tap(*game.LoseBt);
  ASSERT_TRUE(game.panel->IsOpen());
  EXPECT_TRUE(game.panel->ButtonUseExtraLifeOMC->gameObject().activeInHierarchy());
  EXPECT_EQ(TextOf("lbExtraLife"), "x1");
  Tap(*game.LoseBt);  // under the panel: nothing
  // Declining pays the 60 and shows the interstitial, so the board has to stay inactive until the
  // advert is closed.
  Tap(*game.panel->SkipBtn);
  EXPECT_FALSE(game.panel->IsOpen());
  ASSERT_TRUE(ads::AdLayer::Get().fullScreen());  // the interstitial
  EXPECT_FALSE(game.board->gameObject().activeSelf());

  ASSERT_TRUE(AdsTestKit::CloseAdvert(host));
  ASSERT_TRUE(game.board->gameObject().activeSelf());
  host.Press(Key::Back);  // does nothing in a game
  host.Step(30);
  EXPECT_EQ(Qx::SceneManager::Top(), &game);
  // Gives the silver time to count up to its final value before the text is read.
  host.Advance(2);
  EXPECT_EQ(TextOf("SilverGameOver"), "x60");
  Tap(*game.board->DoubleCoinBt);
  host.Advance(1);
  EXPECT_EQ(TextOf("SilverGameOver"), "x120");
  EXPECT_EQ(TextOf("TotalDoubleCoinGameOver"), "x0");

  Tap(*game.board->FreeCoinBt);
  ASSERT_TRUE(AdsTestKit::WatchVideo(host));
  host.Advance(3);
  // The free-fish amount is drawn at random, so it is read from the board. The total shown is 500
  // + 60 + 60 = 620 plus that amount; the challenge reward is not in it yet.
  const int freeFish = game.board->FreeFishAmount();
  EXPECT_EQ(TextOf("TotalSilversOnBoard"), std::to_string(620 + freeFish));
  Shot("frame-playthrough-board");

  Tap(*game.board->CloseBt);
  SettleScreens(host);
  EXPECT_EQ(Qx::SceneManager::Top()->SceneName(), C::Scenes::MiniGameCollection);

  const auto& profile = *G::ProfileService();
  constexpr int ChallengeReward = 100;  // paid by the collection for the challenge the run completed
  EXPECT_EQ(profile.Silver(), 500 + 60 + 60 + freeFish + ChallengeReward);
  EXPECT_EQ(profile.DoubleCoin(), 0);
  // The life was offered but declined, so it is still there.
  EXPECT_EQ(profile.ExtraLife(), 1);
  const auto entry = Gameplay::Controllers::ChallengeManager::findAvailableProfileChallenge(2);
  EXPECT_TRUE(entry->IsCompleted);
  EXPECT_EQ(entry->CompleteValue, 1000);
  const auto events = AnalyticsEvents("event_logging");
  EXPECT_THAT(events, testing::Contains("RESOURCE_EARN(TRIGGER_SOURCE:text=mini_games, SCREEN_ID:text=g2048, "
                                        "AMOUNT_GOLD:int64=0, AMOUNT_SILVER:int64=60)"));
  // FISHES stays at 60 although the board reached 120, because the report is made with the payout,
  // before the doubling.
  EXPECT_THAT(events, testing::Contains(testing::AllOf(testing::StartsWith("GAMEOVER_MINI_GAME(GAME_NAME:text=g2048"),
                                                       testing::EndsWith("SCORE:int64=1000, FISHES:int64=60)"))));
  // useLife is the only place in this game that reports a continue, and the run never got there.
  EXPECT_THAT(events, testing::Not(testing::Contains(testing::StartsWith("OMC_MINI_GAME"))));
  EXPECT_THAT(host.log().Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace MiniGames::Frame
