/*
 * Builds the whole scene in code and wires it: Build makes the manager, then the ring's world,
 * then the canvas layers for play, hint, menu and end of run. The builders store handles to what
 * they make in the manager or the screen, which later switch and write these widgets, so the
 * object names used as animation paths and the order of the label lists matter. Button presses go
 * to the manager, the screen or the paddle's pivot.
 */
#include "framework/scenes/ScreenBuilder.h"
#include "framework/ui/WidgetBuilders.h"
#include "minigames/circlepong/CirclePong.h"
#include "minigames/circlepong/PongWorld.h"
#include "minigames/circlepong/SeconChance.h"
#include "minigames/frame/FrameWidgets.h"

namespace MiniGames::CirclePong {

using namespace engine;
using UI::Palette::Ink;
using UI::Palette::Paper;
using P = AnimationClip::Property;
using Frame::Widgets::MakeLayer;
using Frame::Widgets::MakePicture;

namespace {

// Used twice: as the menu's logo and on the board's button that leads back to the menu.
constexpr const char* GamePicture = "Images/Games/CirclePong";
constexpr const char* SilverPicture = "Images/Icons/SilverFish";
constexpr const char* GoldPicture = "Images/Icons/GoldFish";
constexpr const char* PlayPicture = "Images/Sudoku/Play";
constexpr const char* BackPicture = "Images/Icons/Back";
constexpr const char* SoundOnPicture = "Images/CirclePong/SoundOn";
constexpr const char* SoundOffPicture = "Images/CirclePong/SoundOff";
constexpr const char* HandPicture = "Images/CirclePong/Hand";
constexpr const char* LeftPicture = "Images/CirclePong/Left";
constexpr const char* RightPicture = "Images/CirclePong/Right";
// For the score and the countdown digits, which have no card behind them; text on the Paper cards
// uses Ink.
constexpr Color Light = Color::Hex(0xFFF6E5);
// How long the menu and the board take to leave; their resting states last as long, which sets the waits.
constexpr float MenuExitSeconds = 0.35f, BoardExitSeconds = 0.3f;

// The start menu: the card leaves by shrinking.
Animator& MakeMenu(GameObject& canvas, GameManager& manager, CirclePong& screen) {
  GameObject& menu = MakeLayer(canvas, "Menu", true);
  GameObject& card =
      MakeImage(menu, "Card", Placement::At({0, 40}, {820, 1000}), Sprite::RoundedRect(60), Paper).gameObject();
  MakePicture(card, "Logo", Placement::At({0, 300}, {300, 300}), GamePicture);
  UI::MakeXText(card, "Title", Placement::At({0, 90}, {760, 130}), "Circle Pong", 96, Ink);
  // Empty until the manager's Start reads the stored best score and writes it here.
  manager.BestScoreTextIntro = &UI::MakeXText(card, "BestScore", Placement::At({0, -40}, {760, 80}), "", 54, Ink);
  Button& play = Frame::Widgets::MakeControl(card, "PlayBt", Placement::At({0, -210}, {460, 150}), "Play", PlayPicture,
                                             Frame::Widgets::Go, false);
  play.onClick.Add({&manager, &GameManager::StartGame});
  // The picture set here is only a first one; Start replaces it to match the stored audio switch,
  // and SetAudio changes it at each press.
  Image& audio = MakeImage(card, "AudioBt", Placement::At({0, -390}, {150, 150}), Sprite::Load(SoundOnPicture));
  audio.preserveAspect = true;
  audio.gameObject().AddComponent<Button>().onClick.Add({&manager, &GameManager::SetAudio});
  manager.AudioImage = &audio;
  manager.AudioEnableIcon = Sprite::Load(SoundOnPicture);
  manager.AudioDisableIcon = Sprite::Load(SoundOffPicture);

  Button& close = Frame::Widgets::MakeControl(menu, "CloseBt", Placement::At({170, -95}, {280, 110}, Align::TopLeft),
                                              "Back", BackPicture, Frame::Widgets::Quiet, true);
  // Wired here because the screen's CloseBt holds the board's button, so OnShown does not reach
  // this one.
  close.onClick.Add({&screen, &CirclePong::close});

  auto& animator = menu.AddComponent<Animator>();
  // The clip moves nothing. StartWait reads its length right after it sets the trigger, while this
  // state is still the current one.
  animator.AddState(AnimationClip("Shown", MenuExitSeconds));
  // Only the child named "Card" shrinks. The Back button beside it keeps its size until StartWait
  // switches the whole layer off, and renaming the card would break the path.
  animator.AddState(
      std::move(AnimationClip("start").Animate(P::Scale, {{0, 1}, {MenuExitSeconds, 0, Ease::InBack}}, "Card")));
  animator.AddTriggerTransition("Shown", "start", "start");
  return animator;
}

void MakeHowTo(GameObject& canvas, GameManager& manager) {
  GameObject& howTo = MakeLayer(canvas, "HowToText", false);
  GameObject& card =
      MakeImage(howTo, "Card", Placement::At({0, 200}, {700, 260}), Sprite::RoundedRect(50), Paper.WithAlpha(0.92f))
          .gameObject();
  // Text and hand share the 700-wide card without overlap: the hand covers x from -330 to -190,
  // the text from -190 to 330.
  UI::XText& hint = UI::MakeXText(card, "Hint", Placement::At({70, 0}, {520, 240}),
                                  "Hold the arrows or drag around the ring to turn the paddle", 46, Ink);
  hint._text->alignment = Align::Center;
  MakePicture(card, "Hand", Placement::At({-260, 0}, {140, 140}), HandPicture);
  manager.HowToText = &howTo;
}

// In play: the score, the run's payout so far, the countdown and the two arrows.
void MakePlayLayers(GameObject& canvas, GameManager& manager, Control& pivot) {
  manager.ScoreText =
      &UI::MakeXText(canvas, "ScoreText", Placement::At({0, -300}, {600, 200}, Align::Top), "0", 170, Light);
  // Stays hidden through the menu and the hint; StartWait shows it just before the countdown.
  manager.ScoreText->gameObject().SetActive(false);

  GameObject& fish = MakeLayer(canvas, "GamePlayFish", false);
  // The run's label goes in first, because updateFishs writes to all entries but the last, which
  // MakeEnd adds for the board.
  manager.Silvers.push_back(
      &Frame::Widgets::MakeFigure(fish, "RunSilver", "Silver", {-300, 820}, SilverPicture, UI::Palette::Track));
  manager.Golds.push_back(
      &Frame::Widgets::MakeFigure(fish, "RunGold", "Gold", {-300, 700}, GoldPicture, UI::Palette::Track));
  manager.GamePlayFish = &fish;

  GameObject& countdownLayer = MakeLayer(canvas, "ContinueUI", false);
  auto& countdown = countdownLayer.AddComponent<CountdownText>();
  countdown.Text = &UI::MakeXText(countdownLayer, "Digit", Placement::At({0, 0}, {400, 340}), "", 300, Light);
  // The digit is hidden apart from its layer: StartCountdown shows it and the end of the countdown
  // hides it again, while the manager switches the layer.
  countdown.Text->gameObject().SetActive(false);
  manager.ContinueUI = &countdownLayer;
  manager.CountdownText = &countdown;

  // Above the banner's 150 units at the bottom; shown with the payout, in play and in the countdowns.
  const std::pair<const char*, const char*> arrows[] = {{"LeftBt", LeftPicture}, {"RightBt", RightPicture}};
  for (const auto& [name, picture] : arrows) {
    // Compared as a string_view, so that the characters count and not the addresses of the two
    // literals.
    const bool left = std::string_view(name) == "LeftBt";
    // A child of the payout layer, so showPlayPayout shows and hides the arrows together with the
    // payout.
    Image& arrow = MakeImage(fish, name, Placement::At({left ? -330.0f : 330.0f, -680}, {210, 210}),
                             Sprite::Load(picture));
    arrow.preserveAspect = true;
    auto& relay = arrow.gameObject().AddComponent<PressRelay>();
    // The parameter pivot is itself a reference, so the captured reference reaches the component
    // and outlasts this function; left is a local of the loop and has to be copied.
    relay.OnPress = {&pivot, [&pivot, left] { pivot.SetButton(left); }};
    relay.OnRelease = {&pivot, &Control::SetButtonUp};
  }
}

void MakeEnd(GameObject& canvas, GameManager& manager, CirclePong& screen) {
  const Frame::MiniGameInfo& game = Frame::Info(Frame::GameId::CirclePong);
  auto& panel = Frame::SecondChancePanel::Make(canvas, game.PanelSeconds);
  panel.gameObject().SetName("SecondChance");
  panel.SkipBtn->onClick.Add({&manager, &GameManager::Skip});
  // Both ways to a second chance, the extra life and the video, get the same component, and it
  // needs the manager's handle to report back.
  for (Button* control : {panel.ButtonUseExtraLifeOMC.get(), panel.ButtonVideoAdsOMC.get()}) {
    control->gameObject().AddComponent<SeconChance>().gameManager = &manager;
  }
  manager.secondChancePanel = &panel;
  // The same seconds as the panel was made with. Update divides the time left by SkipTime for the
  // progress bar, so the two have to agree.
  manager.SkipTime = game.PanelSeconds;

  auto& board = Frame::ResultBoard::Make(canvas, game);
  board.gameObject().SetName("GameOver");
  board.ReplayBt->onClick.Add({&manager, &GameManager::TryAgain});
  // Over the veil, where the menu's way back is.
  Button& reload = Frame::Widgets::MakeControl(board.gameObject(), "ReloadBt",
                                               Placement::At({170, -95}, {280, 110}, Align::TopLeft), "Menu",
                                               GamePicture, Frame::Widgets::Quiet, false);
  reload.onClick.Add({&manager, &GameManager::Close});
  // The replay and the menu play their own click; these three handlers do not.
  for (Button* control : {board.CloseBt.get(), board.DoubleCoinBt.get(), board.FreeCoinBt.get()}) {
    Frame::Widgets::AddClickSound(*control);
  }
  // The top counter and the board's balance move together.
  board.OnBalanceShown = {&manager, [&manager](int silver) { manager.updateTotalSilverFish(silver); }};
  screen.CloseBt = board.CloseBt;  // the board's close leads to the collection, as the menu's does
  // Handed to the screen, not wired here: OnShown adds the handlers and OnHidden clears them.
  screen.DoubleBt = board.DoubleCoinBt;
  screen.FreeFishBt = board.FreeCoinBt;
  screen.lbDoubleFish = board.TotalDoubleCoinGameOver;
  screen.boardSliverFish = board.boardFish;
  auto& animator = board.gameObject().AddComponent<Animator>();
  animator.AddState(AnimationClip("Shown", BoardExitSeconds));
  // Only the part named "DeathGUI" shrinks; the rest of the board stays until TryAgainWait
  // switches it off after the 0.3 s.
  animator.AddState(std::move(
      AnimationClip("hide").Animate(P::Scale, {{0, 1}, {BoardExitSeconds, 0, Ease::InBack}}, "DeathGUI")));
  animator.AddTriggerTransition("Shown", "hide", "hide");
  manager.GameOverAnim = &animator;
  manager.resultBoard = &board;
  manager.Silvers.push_back(board.SilverGameOver);  // the last: the board's own
  manager.GameOverSound = std::make_shared<AudioClip>("Audio/CirclePong/game_over");
  manager.TotalSilversGameOver = board.TotalSilversOnBoard;

  // Placed on the manager's object and not on the board, which the manager switches off at the
  // start and at each replay.
  auto& gate = manager.gameObject().AddComponent<Frame::InterstitialGate>();
  gate.Game = &game;
  // The result is worked out only once the gate reports that it has closed.
  gate.OnClosed = {&manager, &GameManager::GameOver};
  manager.gate = &gate;
}

}  // namespace

void CirclePong::Build() {
  const auto [screen, canvas] = Qx::BuildScreen<CirclePong>();
  GameObject& managerObject = GameObject::Create("GameManager");
  // GameManager::Start looks for this source on its own object, so it has to be there by then.
  managerObject.AddComponent<AudioSource>();
  auto& input = managerObject.AddComponent<InputController>();
  auto& manager = managerObject.AddComponent<GameManager>();
  screen.gameManager = &manager;
  // Built before the canvas layers, because the arrows need the paddle's pivot.
  const PongWorld world = BuildWorld(manager, input);

  // Lies on the canvas itself and not on one of the layers, so the balance stays in view while the
  // menu, play and the board take turns.
  manager.TotalSilvers.push_back(
      &Frame::Widgets::MakeFigure(canvas, "Balance", "TotalSilver", {300, 820}, SilverPicture, UI::Palette::Track));
  // Has to run before MakeEnd, so that the board's silver label ends up last in Silvers.
  MakePlayLayers(canvas, manager, world.pivot);
  MakeHowTo(canvas, manager);
  // The animator sits on the menu's layer, so switching off its object hides the card and the Back
  // button together.
  manager.MenuAnim = &MakeMenu(canvas, manager, screen);
  MakeEnd(canvas, manager, screen);
}

}  // namespace MiniGames::CirclePong
