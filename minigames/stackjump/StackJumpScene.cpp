/*
 * Builds the game's scene in code: first the world, then the canvas with its balances, effects,
 * start menu, play display, second-chance panel and result board. Build hands each widget to the
 * object that uses it: texts and panels mostly to the hero, the score text to the spawner, buttons
 * to the screen. No clicks are connected here; StackJump::OnShown does that from the handles
 * stored now. The helpers above Build make the effect templates that the hero keeps as prefabs.
 */
#include "framework/scenes/ScreenBuilder.h"
#include "framework/ui/WidgetBuilders.h"
#include "minigames/frame/FrameWidgets.h"
#include "minigames/frame/InterstitialGate.h"
#include "minigames/stackjump/StackJump.h"
#include "minigames/stackjump/StackWorld.h"
#include "platform/assets/Templates.h"

namespace MiniGames::StackJump {

using namespace engine;
using UI::Palette::Ink;
using namespace Frame::Widgets;

namespace {

constexpr const char* GamePicture = "Images/Games/StackJump";
constexpr const char* TapPicture = "Images/FlappyBird/Tap";
constexpr const char* SilverPicture = "Images/Icons/SilverFish";
constexpr const char* GoldPicture = "Images/Icons/GoldFish";
constexpr const char* Praises[] = {"Images/StackJump/Praise1", "Images/StackJump/Praise2", "Images/StackJump/Praise3"};
// Runs parallel to Praises: index 1 pairs Praise2 with "Perfect!". A further praise needs an entry
// in both arrays and another PraiseEffect call in Build.
constexpr const char* PraiseWords[] = {"Great!", "Perfect!", "Amazing!"};

// The ready-made effects, copied under the effect layer when they play.
GameObject& BonusLabel() {
  return Templates::Build([]() -> GameObject& {
    GameObject& root = MakeCanvas(nullptr, "BonusScore").gameObject();
    // The text carries a {0} placeholder instead of a number.
    UI::MakeXText(root, "Text", Placement::At({}, {300, 120}), "+{0}", 90, Color::Hex(0xF4900C));
    return root;
  });
}

GameObject& PraiseEffect(int index) {
  // The index is captured by value and used unchecked, so it must be 0 to 2.
  return Templates::Build([index]() -> GameObject& {
    GameObject& root = MakeCanvas(nullptr, "Praise").gameObject();
    MakePicture(root, "Picture", Placement::At({0, 110}, {200, 200}), Praises[index]);
    UI::MakeXText(root, "Text", Placement::At({0, -40}, {700, 130}), PraiseWords[index], 100, Ink);
    return root;
  });
}

GameObject& NewBestEffect() {
  return Templates::Build([]() -> GameObject& {
    GameObject& root = MakeCanvas(nullptr, "NewHighScore").gameObject();
    MakePicture(root, "Picture", Placement::At({0, 120}, {220, 220}), "Images/StackJump/NewBest");
    UI::MakeXText(root, "Text", Placement::At({0, -50}, {800, 130}), "New best!", 100, Ink);
    return root;
  });
}

}  // namespace

void StackJump::Build() {
  const auto [screen, canvas] = Qx::BuildScreen<StackJump>();
  // The world comes first because the widgets below are stored in its hero and spawner.
  StackWorld world = BuildWorld();
  PlayerMovement& hero = world.hero;
  screen.StackJumpController = &hero;

  // The balances, at the top: the banner is at the bottom while a run lasts.
  UI::XText& silverTotal = MakeCounter(canvas, "CoinPanel", {-250, -95}, Align::TopRight, SilverPicture, "x0");
  hero.TotalSilvers = {&silverTotal};
  UI::XText& goldTotal = MakeCounter(canvas, "Gold", {-250, -220}, Align::TopRight, GoldPicture, "x0");
  hero.TotalGolds = {&goldTotal};

  // The effects sit under the panels, over the world.
  GameObject& effects = MakeRect(canvas, "EffectController", Placement::Fill());
  hero.EffectController = &effects;
  hero.BonusScorePrefab = &BonusLabel();
  hero.TextEffectPrefabs = {&PraiseEffect(0), &PraiseEffect(1), &PraiseEffect(2)};
  hero.NewHighScoreEffectPrefab = &NewBestEffect();

  // The start menu.
  GameObject& menu = MakeLayer(canvas, "PreIntroGUI", true);
  hero.PreIntroGUI = &menu;
  GameObject& card =
      MakeImage(menu, "Card", Placement::At({0, 60}, {820, 900}), Sprite::RoundedRect(60), UI::Palette::Paper)
          .gameObject();
  MakePicture(card, "Logo", Placement::At({0, 230}, {320, 320}), GamePicture);
  UI::MakeXText(card, "Title", Placement::At({0, 10}, {760, 130}), "Stack Jump", 96, Ink);
  hero.BestScoreTextIntro = &UI::MakeXText(card, "BestScore", Placement::At({0, -110}, {760, 80}), "", 54, Ink);
  screen.PlayBt = &UI::MakeXButton(card, "PlayBt", Placement::At({0, -290}, {460, 150}), "Play");
  screen.CloseBt = &UI::MakeXButton(menu, "CloseBt", Placement::At({170, -95}, {280, 110}, Align::TopLeft), "Close",
                                    UI::Palette::Ink);

  // Tap to start.
  GameObject& tapLayer = MakeLayer(canvas, "IntroGUI", false);
  hero.IntroGUI = &tapLayer;
  UI::MakeXText(tapLayer, "Hint", Placement::At({0, 330}, {900, 120}), "Tap to jump", 88, Ink);
  MakePicture(tapLayer, "Hand", Placement::At({0, 60}, {240, 240}), TapPicture);

  // In play: the score and what it pays so far.
  GameObject& info = MakeLayer(canvas, "InfoPanel", false);
  hero.InfoPanel = &info;
  // This text goes to the spawner, not the hero, because Spawner::AnimateScore writes the score
  // and swells the label.
  world.spawner.scoreText =
      &UI::MakeXText(info, "Score", Placement::At({0, -330}, {600, 200}, Align::Top), "0", 170, Ink);
  UI::XText& reward = MakeCounter(info, "Reward", {250, -95}, Align::TopLeft, SilverPicture, "x0");
  UI::XText& runGold = MakeCounter(info, "RunGold", {250, -220}, Align::TopLeft, GoldPicture, "x0");
  hero.Golds = {&runGold};

  // The countdown digit.
  GameObject& countdownLayer = MakeLayer(canvas, "ContinueGUI", false);
  hero.ContinueGUI = &countdownLayer;
  auto& countdown = countdownLayer.AddComponent<CountdownText>();
  countdown.Text = &UI::MakeXText(countdownLayer, "Digit", Placement::At({0, 200}, {400, 340}), "", 300, Ink);
  // The digit is switched off separately from its layer, so showing the layer alone does not show
  // a digit.
  countdown.Text->gameObject().SetActive(false);
  hero.CountdownText = &countdown;

  const Frame::MiniGameInfo& game = Frame::Info(Frame::GameId::StackJump);
  auto& panel = Frame::SecondChancePanel::Make(canvas, game.PanelSeconds, {.ClickSound = true});
  hero.OneMoreChanceGUI = &panel;
  // The same bar is reached through the hero by StackJump::watchAds(), which stops its countdown
  // before a video.
  hero.ProgressBar = panel.ProgressBar;
  screen.UseExtraLifeOMCBt = &XButtonOf(*panel.ButtonUseExtraLifeOMC);
  screen.WatchAdsOMCBt = &XButtonOf(*panel.ButtonVideoAdsOMC);
  screen.SkipBt = &XButtonOf(*panel.SkipBtn);
  // Continue goes beside Skip: it takes a life while one is owned, else the video.
  screen.ContinueBt = &XButtonOf(panel.AddContinue(true));

  auto& board = Frame::ResultBoard::Make(canvas, game, {.ClickSound = true});
  hero.GameOverBoard = &board;
  // The run's silver has two counters, one shown in play and one on the result board, and the hero
  // holds both in one list.
  hero.Silvers = {&reward, board.SilverGameOver};
  hero.TotalSilversOnBoard = {board.TotalSilversOnBoard};
  // Takes the object directly above the board's silver text, so nesting that text deeper in the
  // board would change which object the hero gets.
  hero.boardSliverFish = &board.SilverGameOver->transform().parent()->gameObject();
  screen.DoubleBt = &XButtonOf(*board.DoubleCoinBt);
  screen.FreeFishBt = &XButtonOf(*board.FreeCoinBt);
  screen.ReplayBt = &XButtonOf(*board.ReplayBt);
  // The board's second control goes back to the start menu, where Close leaves.
  screen.BackBt = &XButtonOf(*board.CloseBt);
  screen.BackBt->SetText("Menu");

  // The gate is a component of the screen's object; the hero only keeps a handle to it.
  hero.InterstitialGate = &screen.gameObject().AddComponent<Frame::InterstitialGate>();
}

}  // namespace MiniGames::StackJump
