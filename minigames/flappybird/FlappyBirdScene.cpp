#include "framework/scenes/ScreenBuilder.h"
#include "framework/ui/WidgetBuilders.h"
#include "minigames/flappybird/FlappyBird.h"
#include "minigames/flappybird/FlappyWorld.h"
#include "minigames/frame/FrameWidgets.h"

namespace MiniGames::FlappyBird {

using namespace engine;
using UI::Palette::Ink;
using namespace Frame::Widgets;

namespace {

constexpr const char* TapPicture = "Images/FlappyBird/Tap";
constexpr const char* GamePicture = "Images/Games/FlappyBird";
constexpr const char* SilverPicture = "Images/Icons/SilverFish";
constexpr const char* GoldPicture = "Images/Icons/GoldFish";

}  // namespace

void FlappyBird::Build() {
  const auto [screen, canvas] = Qx::BuildScreen<FlappyBird>();
  FlappyWorld world = BuildWorld();
  FlappyScript& bird = world.bird;
  screen.FlappyController = &bird;

  // The balances, at the top: the banner is at the bottom while a run lasts.
  UI::XText& silverTotal = MakeCounter(canvas, "CoinPanel", {-250, -95}, Align::TopRight, SilverPicture, "0");
  GameObject& coins = *silverTotal.gameObject().parent();
  screen.CoinPanel = &coins;
  bird.boardSliverFish = &coins;
  bird.TotalSilversOnBoard = {&silverTotal};
  auto& silverText = silverTotal.gameObject().AddComponent<UI::XNumberLabel>();
  silverText.Label = &silverTotal;
  screen.SilverText = &silverText;
  UI::XText& goldTotal =
      MakeCounter(canvas, "Gold", {-250, -220}, Align::TopRight, GoldPicture, "x0");
  bird.TotalGolds = {&goldTotal};

  // The start menu.
  GameObject& menu = MakeLayer(canvas, "PreIntroGUI", true);
  bird.PreIntroGUI = &menu;
  GameObject& card =
      MakeImage(menu, "Card", Placement::At({0, 60}, {820, 900}), Sprite::RoundedRect(60), UI::Palette::Paper)
          .gameObject();
  MakePicture(card, "Logo", Placement::At({0, 230}, {320, 320}), GamePicture);
  UI::MakeXText(card, "Title", Placement::At({0, 10}, {760, 130}), "Flappy Kivo", 96, Ink);
  bird.BestScoreTextIntro = &UI::MakeXText(card, "BestScore", Placement::At({0, -110}, {760, 80}), "", 54, Ink);
  screen.PlayBt = &UI::MakeXButton(card, "PlayBt", Placement::At({0, -290}, {460, 150}), "Play");
  screen.CloseBt = &UI::MakeXButton(menu, "CloseBt", Placement::At({170, -95}, {280, 110}, Align::TopLeft), "Close",
                                    UI::Palette::Ink);

  // Tap to start.
  GameObject& tapLayer = MakeLayer(canvas, "IntroGUI", false);
  bird.IntroGUI = &tapLayer;
  UI::MakeXText(tapLayer, "Hint", Placement::At({0, 330}, {900, 120}), "Tap to fly", 88, Ink);
  MakePicture(tapLayer, "Hand", Placement::At({0, -60}, {240, 240}), TapPicture);

  // In play: the score and what it pays so far.
  GameObject& info = MakeLayer(canvas, "InfoPanel", false);
  bird.InfoPanel = &info;
  bird.ScoreText = &UI::MakeXText(info, "Score", Placement::At({0, -330}, {600, 200}, Align::Top), "0", 170, Ink);
  UI::XText& reward =
      MakeCounter(info, "Reward", {250, -95}, Align::TopLeft, SilverPicture, "x0");
  UI::XText& runGold =
      MakeCounter(info, "RunGold", {250, -220}, Align::TopLeft, GoldPicture, "x0");
  bird.Silvers = {&reward};
  bird.Golds = {&runGold};

  // The countdown digit, over the information panel.
  GameObject& countdownLayer = MakeLayer(canvas, "ContinueUI", false);
  bird.ContinueUI = &countdownLayer;
  auto& countdown = countdownLayer.AddComponent<CountdownText>();
  countdown.Text = &UI::MakeXText(countdownLayer, "Digit", Placement::At({0, 200}, {400, 340}), "", 300, Ink);
  countdown.Text->gameObject().SetActive(false);
  bird.CountdownText = &countdown;

  const Frame::MiniGameInfo& game = Frame::Info(Frame::GameId::FlappyBird);
  // The controls carry XButtons, which play the click sound.
  auto& panel = Frame::SecondChancePanel::Make(canvas, game.PanelSeconds, {.ClickSound = true});
  bird.OneMoreChancePanel = &panel;
  bird.ProgressBar = panel.ProgressBar;
  screen.UseExtraLifeOMCBt = &XButtonOf(*panel.ButtonUseExtraLifeOMC);
  screen.WatchAdsOMCBt = &XButtonOf(*panel.ButtonVideoAdsOMC);
  screen.SkipBt = &XButtonOf(*panel.SkipBtn);
  // Continue goes beside Skip: it takes a life while one is owned, else the video.
  screen.ContinueBt = &XButtonOf(panel.AddContinue(true));

  auto& board = Frame::ResultBoard::Make(canvas, game, {.ClickSound = true});
  bird.DeathBoard = &board;
  bird.TotalSilversOnBoard.push_back(board.TotalSilversOnBoard);
  // The last of the silver labels is the board's count; those before it show the run's reward so far.
  bird.Silvers.push_back(board.SilverGameOver);
  screen.DoubleBt = &XButtonOf(*board.DoubleCoinBt);
  screen.FreeFishBt = &XButtonOf(*board.FreeCoinBt);
  screen.ReplayBt = &XButtonOf(*board.ReplayBt);
  // The board's second control goes back to the start menu, where Close leaves.
  screen.BackBt = &XButtonOf(*board.CloseBt);
  screen.BackBt->SetText("Menu");
  screen.DailyChallenge = &board.dailyChallengeGO->gameObject();

  bird.InterstitialGate = &screen.gameObject().AddComponent<Frame::InterstitialGate>();
}

}  // namespace MiniGames::FlappyBird
