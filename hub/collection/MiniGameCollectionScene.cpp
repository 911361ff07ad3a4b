/*
 * Lays out the mini-game menu from top to bottom: fish panel, back button and title, counters with
 * the shop button, two rows of game tiles and the challenge cards. Two helpers make the repeated
 * tiles and counters, and Build stores what they return in the controller's handles. The texts for
 * changing values start empty, since the controller fills them when the screen becomes active.
 */
#include "framework/scenes/ScreenBuilder.h"
#include "framework/ui/WidgetBuilders.h"
#include "hub/collection/MiniGameCollection.h"

// The scene content of the mini-game collection.
namespace Scenes {

using namespace engine;
namespace Palette = UI::Palette;

namespace {

// Also sets the grid's spacing in Build, so a new size moves the tiles apart with it.
constexpr float GameTileSize = 300;

// The button's own caption stays empty; the icon and the name are children, which lets the name
// sit below the icon.
UI::XButton& MakeGameButton(GameObject& parent, const char* name, Vec2 position, const char* icon,
                            const char* caption) {
  UI::XButton& button = UI::MakeXButton(parent, name, Placement::At(position, {GameTileSize, GameTileSize}, Align::Top),
                                        "", Color::White());
  UI::MakeXImage(button.gameObject(), "Icon", Placement::At({0, 30}, {170, 170}), icon);
  MakeText(button.gameObject(), "Name", Placement::At({0, 40}, {280, 60}, Align::Bottom), caption, 40, Palette::Ink);
  return button;
}

// Returns the value text rather than the pill around it, because updateView only needs to write
// the number.
UI::XText& MakeCounter(GameObject& parent, const char* name, Vec2 position, const char* icon) {
  GameObject& pill =
      MakeImage(parent, name, Placement::At(position, {260, 100}, Align::Top), Sprite::RoundedRect(50)).gameObject();
  UI::MakeXImage(pill, "Icon", Placement::At({60, 0}, {80, 80}, Align::Left), icon);
  return UI::MakeXText(pill, "Value", Placement::At({-80, 0}, {130, 80}, Align::Right), "", 48);
}

}  // namespace

void MiniGameCollection::Build() {
  const auto [screen, canvas] = Qx::BuildScreen<MiniGameCollection>();
  GameObject& page = MakeImage(canvas, "Page", Placement::Fill(), nullptr, Palette::Paper).gameObject();
  // The top 150 units are the banner's.
  screen.FishPanel = &UI::FishPanel::Make(page, {0, -215});

  screen.GameplayBt = &UI::MakeXButton(page, "GameplayBt", Placement::At({100, -350}, {130, 110}, Align::TopLeft), "");
  UI::MakeXImage(screen.GameplayBt->gameObject(), "Icon", Placement::At({}, {70, 70}), "Images/Icons/Back");
  MakeText(page, "Title", Placement::At({40, -350}, {560, 90}, Align::Top), "Mini-games", 64, Palette::Ink);

  // This row holds three items 260 wide with centres 300 apart, the shop button being the third,
  // so the gaps are 40.
  screen.ExtraLife = &MakeCounter(page, "ExtraLife", {-300, -490}, "Images/Icons/Heart");
  screen.DoubleCoin = &MakeCounter(page, "DoubleCoin", {0, -490}, "Images/Icons/DoubleCoin");
  screen.BuyGoldFishBt =
      &UI::MakeXButton(page, "BuyGoldFishBt", Placement::At({300, -490}, {260, 100}, Align::Top), "");
  UI::MakeXImage(screen.BuyGoldFishBt->gameObject(), "Icon", Placement::At({56, 0}, {70, 70}, Align::Left),
                 "Images/Icons/Shop");
  MakeText(screen.BuyGoldFishBt->gameObject(), "Caption", Placement::At({-76, 0}, {140, 70}, Align::Right), "Shop", 44,
           Color::White());

  // Works out at 340, so the columns are centred on -340, 0 and 340 with 40 units between tiles,
  // and the grid is 980 wide.
  constexpr float Column = GameTileSize + 40;
  // Row2 comes to -710 - 300 - 40 = -1050, the same gap of 40 downwards.
  constexpr float Row1 = -710, Row2 = Row1 - GameTileSize - 40;
  screen.FlappyBirdGameBt =
      &MakeGameButton(page, "FlappyBirdGameBt", {-Column, Row1}, "Images/Games/FlappyBird", "Flappy Kivo");
  screen.StackJumpGameBt = &MakeGameButton(page, "StackJumpGameBt", {0, Row1}, "Images/Games/StackJump", "Stack Jump");
  screen.G2048Btn = &MakeGameButton(page, "G2048Btn", {Column, Row1}, "Images/Games/G2048", "2048");
  screen.SudokuGameBt = &MakeGameButton(page, "SudokuGameBt", {-Column, Row2}, "Images/Games/Sudoku", "Sudoku");
  screen.CirclePongBtn = &MakeGameButton(page, "CirclePongBtn", {0, Row2}, "Images/Games/CirclePong", "Circle Pong");
  screen.BlockGameBt = &MakeGameButton(page, "BlockGameBt", {Column, Row2}, "Images/Games/BlockPuzzle", "Block Puzzle");
  // The tutorial's own way into the flying game, over the usual one.
  screen.FlappyBtUI = &MakeGameButton(page, "FlappyBtUI", {-Column, Row1}, "Images/Games/FlappyBird", "Flappy Kivo");
  // Stays hidden until ShowPlayButton turns it on. It shares the usual tile's position and size,
  // so the two cover the same spot.
  screen.FlappyBtUI->gameObject().SetActive(false);

  // The fish panel is dereferenced here, so it has to be made first. Coming after the tiles also
  // puts the cards last on the page, which the coins need to fly over everything else.
  screen.DailyChallengeController =
      &Gameplay::Controllers::DailyChallengeStreakController::Make(page, {0, -1470}, *screen.FishPanel);
}

}  // namespace Scenes
