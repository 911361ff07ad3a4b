/*
 * Creates every object of the block puzzle screen in code and hands the controller pointers to the
 * ones it drives. GamePlayController::Build() calls BuildPlay() for the board, pieces and
 * tutorial, BuildMenu() for the start page and BuildBoards() for the pause and end dialogs, then
 * adds the second chance panel, the result board and the interstitial gate. Siblings made later
 * lie over earlier ones, so the order of creation is also the order of layers. Buttons are bound
 * here directly to the controller's methods.
 */
#include <string>

#include "framework/scenes/ScreenBuilder.h"
#include "framework/ui/WidgetBuilders.h"
#include "minigames/blockpuzzle/GamePlayController.h"
#include "minigames/blockpuzzle/Menu.h"
#include "minigames/frame/FrameWidgets.h"
#include "minigames/frame/MiniGameInfo.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

// The block puzzle scene. Canvas units, y up from the middle of a 1080x1920 canvas; the bottom 150 stay free for
// the banner. The board's lower-left corner is at (-470, -423), its pitch 94.
namespace MiniGame::BlockPuzzle {

using namespace engine;
namespace Widgets = MiniGames::Frame::Widgets;

namespace {

// Page is both the background and the dark text colour on Light surfaces, so changing it affects
// the dialogs and the silver box as well.
constexpr Color Page = Color::Hex(0x2E3A59);
constexpr Color Tray = Color::Hex(0x26314D);
constexpr Color BoardFrame = Color::Hex(0x1E2740);
constexpr Color Light = Color::Hex(0xF4F1E8);
constexpr Color Warm = Color::Hex(0xF59E42);
constexpr Color Calm = Color::Hex(0x5C7AEA);

SpritePtr Picture(const std::string& name) { return Sprite::Load("Images/BlockPuzzle/" + name); }

Button& PlainButton(GameObject& parent, std::string name, Vec2 position, Vec2 size, const std::string& caption,
                    Color colour, Delegate<> onClick, int fontSize = 60) {
  return Widgets::MakePlainButton(parent, std::move(name), Placement::At(position, size), caption, colour,
                                  std::move(onClick), fontSize);
}

Button& IconButton(GameObject& parent, std::string name, Vec2 position, SpritePtr picture, Delegate<> onClick) {
  return Widgets::MakeIconButton(parent, std::move(name), position, 130, std::move(picture), Tray, std::move(onClick));
}

// A board of its own over the game, hidden until opened.
GameObject& HiddenBoard(GameObject& canvas, std::string name, const std::string& title, GameObject*& panel) {
  // The shade is the root of the board and is what gets returned, so switching it on or off takes
  // the dialog along. The dialog itself goes out through `panel`, for the caller to put its
  // content in.
  GameObject& shade = Widgets::MakeShade(canvas, std::move(name));
  shade.SetActive(false);
  panel = &Widgets::MakeDialog(shade, title, {860, 760}, Light, Page);
  return shade;
}

void BuildPlay(GameObject& canvas, GamePlayController& game) {
  GameObject& play = MakeRect(canvas, "UIAnim", Placement::Fill());
  game.UIAnim = &play;

  Image& score = MakeImage(play, "ScoreBox", Placement::At({0, 760}, {420, 170}), Sprite::RoundedRect(30), Tray);
  game.TextScore = &MakeText(score.gameObject(), "TextScore", Placement::At({0, -10}, {400, 120}), "0", 96, Light);
  MakeImage(play, "BestIcon", Placement::At({-80, 640}, {70, 70}), Sprite::Load("Images/Icons/Trophy"));
  game.TextBestScore = &MakeText(play, "TextBestScore", Placement::At({40, 640}, {200, 80}), "0", 60, Warm);

  // The run's controls and its silver and gold preview, which the tutorial hides.
  GameObject& silverIcon =
      MakeImage(play, "SilverFish", Placement::At({240, 640}, {80, 80}), Sprite::Load("Images/Icons/SilverFish"))
          .gameObject();
  game.Silvers.push_back(&UI::MakeXText(play, "Silvers", Placement::At({380, 640}, {200, 80}), "x0", 52, Light));
  GameObject& goldIcon =
      MakeImage(play, "GoldFish", Placement::At({-440, 640}, {80, 80}), Sprite::Load("Images/Icons/GoldFish"))
          .gameObject();
  game.Golds.push_back(&UI::MakeXText(play, "Golds", Placement::At({-300, 640}, {200, 80}), "x0", 52, Light));
  Button& pause = IconButton(play, "PauseBt", {-440, 790}, Picture("Pause"), {&game, &GamePlayController::onPauseClick});
  Button& end = IconButton(play, "EndBt", {440, 790}, Picture("End"), {&game, &GamePlayController::onEndClick});
  // Six objects: both icons, both amounts, pause and end. The score and the best score are not in
  // the list. Anything added to the run's controls has to be entered here too if the tutorial is
  // to hide it.
  for (GameObject* object : {&silverIcon, &game.Silvers.back()->gameObject(), &goldIcon,
                             &game.Golds.back()->gameObject(), &pause.gameObject(), &end.gameObject()})
    game.listUIHideTutorial.emplace_back(object);

  MakeImage(play, "BoardFrame", Placement::At({0, 47}, {970, 970}), Sprite::RoundedRect(30), BoardFrame)
      .raycastTarget = false;
  // 940 units hold ten squares of 94. Centred at (0, 47), the grid starts at 0 - 470 = -470 and 47
  // - 470 = -423, the corner given at the top. The frame behind it is 970 wide and so shows 15
  // units on each side.
  game.Grid = &MakeRect(play, "Grid", Placement::At({0, 47}, {940, 940}));
  // Over the board, under the pieces.
  Image& highlight =
      MakeImage(play, "imgHighLightTutorial", Placement::At({0, 0}, {188, 188}), Picture("HighLight1"), Color{1, 1, 1, 0.6f});
  // The highlight's 188 units are two pitches of 94, so it covers two squares by two.
  highlight.raycastTarget = false;
  highlight.gameObject().SetActive(false);
  game.imgHighLightTutorial = &highlight;
  game.highLightStep1 = Picture("HighLight1");
  game.listHighLightTutorial = {Picture("HighLight2"), Picture("HighLight3")};

  // The tray reaches from -800 to -500. The board's frame ends at -438 above it, and the banner's
  // strip begins at -810 below it, so there are only 10 units to spare at the bottom.
  MakeImage(play, "Tray", Placement::At({0, -650}, {1040, 300}), Sprite::RoundedRect(40), Tray).raycastTarget = false;
  // Made before the three pieces and therefore drawn under them. Its 470 units are five pitches of
  // 94, the full 5 by 5 area of a shape at board scale.
  auto& ghost = MakeRect(play, "miniBlockReview", Placement::At({0, 0}, {470, 470})).AddComponent<Blocks>();
  game.miniBlockReview = &ghost;
  for (int k = 0; k < 3; ++k) {
    // The homes lie at x = -340, 0 and 340.
    const Vec2 home{-340.0f + 340.0f * static_cast<float>(k), -650};
    GameObject& area = MakeRect(play, "bgmini" + std::to_string(k + 1), Placement::At(home, {330, 290}));
    // The area is a sibling of the piece, not its parent, so it stays at home when the piece
    // moves. At 330 wide, neighbouring areas stay 10 units apart, whereas the 470-wide boxes of
    // the pieces overlap.
    area.AddComponent<BoxCollider2D>().size = {330, 290};
    auto& piece = MakeRect(play, "miniBlock" + std::to_string(k + 1), Placement::At(home, {470, 470}))
                      .AddComponent<Blocks>();
    piece.rectTransformOrigin = &area.transform();
    game.miniBlock[k] = &piece;
  }
  // Has to follow the loop, which is where the middle piece receives its area.
  ghost.rectTransformOrigin = game.miniBlock[1]->rectTransformOrigin;

  Image& combo = MakeImage(play, "textShowCombo", Placement::At({0, 120}, {360, 360}), Picture("Combo2"));
  combo.raycastTarget = false;
  // At zero scale the picture is active but cannot be seen, and the score text below it, being its
  // child, is hidden along with it.
  combo.transform().SetLocalScale(Vec3{});
  game.textShowCombo = &combo;
  // Combo2 lands at index 0, so the number in a picture's name is two more than its index.
  for (const char* name : {"Combo2", "Combo3", "Combo4"}) game.ListtextCombo.push_back(Picture(name));
  game.TextScoreShow = &MakeText(combo.gameObject(), "TextScoreShow", Placement::At({0, -230}, {400, 130}), "", 110, Light);

  // The tutorial's hand, its fingertip on the hand's point, then its skip and its closing banner.
  Image& hand = MakeImage(play, "imgHand", Placement::At({0, 0}, {200, 200}), Picture("Hand"), Color{1, 1, 1, 0});
  hand.raycastTarget = false;
  // The pivot lies on the top edge, 0.37 * 200 = 74 units from the left.
  if (auto* rect = hand.gameObject().GetComponent<RectTransform>()) rect->pivot = {0.37f, 1};
  // The hand is hidden twice, by this and by its alpha of 0, so showing it takes both changes.
  hand.gameObject().SetActive(false);
  game.imgHand = &hand;
  // Covers the place of the end button, which is one of the objects hidden for the tutorial.
  Button& skip = PlainButton(play, "ButtonSkipTutorial", {380, 790}, {260, 120}, "SKIP", Calm,
                             {&game, &GamePlayController::onSkipTutorial}, 56);
  skip.gameObject().SetActive(false);
  game.ButtonSkipTutorial = &skip;
  Text& banner = MakeText(play, "TextScoreShow1RowCol", Placement::At({0, 120}, {1600, 300}), "", 220, Warm);
  banner.raycastTarget = false;
  banner.transform().SetLocalScale(Vec3{});
  banner.gameObject().SetActive(false);
  game.TextScoreShow1RowCol = &banner;
}

void BuildMenu(GameObject& canvas, GamePlayController& game) {
  // A filled page made after the play area, so it covers the game while it is switched on.
  GameObject& menu = MakeImage(canvas, "UIMenu", Placement::Fill(), Sprite::Square(), Page).gameObject();
  // Off until the start-up or the pause board's home switches it on, so that its setup waits for its first showing.
  menu.SetActive(false);
  game.UIMenu = &menu;
  auto& startBoard = menu.AddComponent<Menu>();
  IconButton(menu, "BackBtn", {-430, 800}, Sprite::Load("Images/Icons/Back"),
             {&game, &GamePlayController::onBackToHomeClick});
  GameObject& silver =
      MakeImage(menu, "boardSliverFish", Placement::At({330, 800}, {330, 120}), Sprite::RoundedRect(30), Light)
          .gameObject();
  // The menu gets the transform of the whole silver box, with its icon and amount, and separately
  // the text to write the amount into.
  startBoard.boardSliverFish = &silver.transform();
  MakeImage(silver, "Fish", Placement::At({-105, 0}, {100, 100}), Sprite::Load("Images/Icons/SilverFish"));
  startBoard.lbSliveFish = &MakeText(silver, "lbSliveFish", Placement::At({50, 0}, {200, 90}), "0", 56, Page);

  MakeImage(menu, "Logo", Placement::At({0, 380}, {460, 460}), Sprite::Load("Images/Games/BlockPuzzle"));
  MakeText(menu, "Title", Placement::At({0, 60}, {1000, 170}), "BLOCK PUZZLE", 120, Light);
  startBoard.lbBestScore = &MakeText(menu, "lbBestScore", Placement::At({0, -110}, {900, 90}), "BEST SCORE: 0", 60, Warm);
  Button& play = PlainButton(menu, "PlayBtn", {0, -360}, {520, 180}, "PLAY", Warm, {&game, &GamePlayController::onPlay},
                             84);
  MakeImage(play.gameObject(), "Icon", Placement::At({-180, 0}, {90, 90}), Picture("Play"));
}

void BuildBoards(GameObject& canvas, GamePlayController& game) {
  GameObject* panel = nullptr;
  game.UIPause = &HiddenBoard(canvas, "UIPause", "PAUSED", panel);
  // Kept in a reference because the next HiddenBoard() call points `panel` at the other dialog.
  GameObject& pausePanel = *panel;
  PlainButton(pausePanel, "ResumeBt", {0, 110}, {560, 140}, "RESUME", Warm, {&game, &GamePlayController::onResumeClick});
  PlainButton(pausePanel, "PauseHomeBt", {0, -60}, {560, 140}, "HOME", Calm, {&game, &GamePlayController::onPauseHome});
  PlainButton(pausePanel, "PauseReplayBt", {0, -230}, {560, 140}, "REPLAY", Calm,
              {&game, &GamePlayController::onReplayGame});

  game.UIEnd = &HiddenBoard(canvas, "UIEnd", "END THIS GAME?", panel);
  GameObject& endPanel = *panel;
  MakeText(endPanel, "ScoreCaption", Placement::At({0, 180}, {600, 70}), "Your score", 48, Page);
  game.endScore = &MakeText(endPanel, "lbScore", Placement::At({0, 100}, {600, 100}), "0", 84, Warm);
  PlainButton(endPanel, "EndResumeBt", {-200, -80}, {340, 140}, "PLAY ON", Calm,
              {&game, &GamePlayController::onEndResume});
  PlainButton(endPanel, "GiveUpBt", {200, -80}, {340, 140}, "GIVE UP", Warm, {&game, &GamePlayController::onGiveUp});
  // Both boards send their replay to the same handler, while each has its own way of resuming.
  PlainButton(endPanel, "EndReplayBt", {0, -250}, {560, 140}, "REPLAY", Calm,
              {&game, &GamePlayController::onReplayGame});
}

}  // namespace

// The boards come after play and menu so that they can open over either, and the second chance
// panel and the result board lie above those.
void GamePlayController::Build() {
  const auto [game, canvas] = Qx::BuildScreen<GamePlayController>();
  const MiniGames::Frame::MiniGameInfo& info = MiniGames::Frame::Info(MiniGames::Frame::GameId::BlockPuzzle);
  game._canvas = &canvas.transform();
  MakeImage(canvas, "Background", Placement::Fill(), Sprite::Square(), Page).raycastTarget = false;
  BuildPlay(canvas, game);
  BuildMenu(canvas, game);
  BuildBoards(canvas, game);

  auto& panel = MiniGames::Frame::SecondChancePanel::Make(canvas, info.PanelSeconds);
  panel.gameObject().SetName("UISecondChance");
  game.UISecondChance = &panel;
  // Its back control reopens the game on its start board.
  auto& result = MiniGames::Frame::ResultBoard::Make(canvas, info, {.CloseCaption = "Menu"});
  result.gameObject().SetName("UIGameOver");
  result.BreakBestScoreLogo = Picture("StatusBest");
  result.NormalLogo = Picture("StatusNormal");
  game.UIGameOver = &result;

  auto& gate = game.gameObject().AddComponent<MiniGames::Frame::InterstitialGate>();
  // The gate keeps this pointer after Build() returns, so the record that Info() refers to has to
  // outlive the gate.
  gate.Game = &info;
  // The result board is reached through this callback, once the gate reports that it has closed.
  gate.OnClosed = {&game, &GamePlayController::showBoardGameOver};
  game.gate = &gate;
}

}  // namespace MiniGame::BlockPuzzle
