// The Sudoku scene: the board and its controls, the panels around it, and the values the components are given.
#include <string>

#include "framework/audio/AudioPlayer.h"
#include "framework/scenes/ScreenBuilder.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "framework/ui/WidgetBuilders.h"
#include "framework/ui/XNumberLabel.h"
#include "minigames/frame/CountUp.h"
#include "hub/challenges/DailyChallengeProcess.h"
#include "minigames/frame/InterstitialGate.h"
#include "minigames/frame/ResultBoard.h"
#include "minigames/frame/SecondChancePanel.h"
#include "minigames/sudoku/Block.h"
#include "minigames/sudoku/GameManager.h"
#include "minigames/sudoku/GameOverUI.h"
#include "minigames/sudoku/GameplaySudoku.h"
#include "minigames/sudoku/MainMenu.h"
#include "minigames/sudoku/NumberDragHandler.h"
#include "minigames/sudoku/SecondChance.h"
#include "minigames/sudoku/Sudoku.h"
#include "minigames/sudoku/SudokuManager.h"
#include "minigames/sudoku/ThemeManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Toggle.h"

namespace MiniGames::Sudoku {

using namespace engine;
namespace Palette = UI::Palette;

namespace {

constexpr float CellSize = 104, CellGap = 2, BoxGap = 8;
// Three cells and the two gaps between them: 3 * 104 + 2 * 2 = 316. The grid in each box lays out
// three columns of this cell size and spacing, so all three values have to change together.
constexpr float BoxSize = 3 * CellSize + 2 * CellGap;
constexpr float BoardY = 190;
constexpr Color Dim{0, 0, 0, 0.6f};
constexpr Color Cocoa = Color::Hex(0x8A5A3B);

// The Sudoku's own pictures by name; the ones the mini-games share by their path.
void Click() { G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::ButtonClicked); }

// A bare name such as "Pause" becomes "Images/Sudoku/Pause", while a name holding a slash, such as
// "Images/Icons/Clock", is passed on unchanged as a full path.
SpritePtr Picture(const std::string& name) {
  return Sprite::Load(name.find('/') == std::string::npos ? "Images/Sudoku/" + name : name);
}

// A picture that is a button with the usual click.
UI::XButton& IconButton(GameObject& parent, const std::string& name, const Placement& placement,
                        const std::string& picture, const std::string& caption = {}) {
  // Declared before the widgets so that it lives until the function returns, by which time the
  // button, image and caption of the XButton have been set.
  const DeferredWake untilWired;
  // This square is all but invisible, yet it is what receives the press, because the icon on top
  // of it is taken out of raycasting below.
  Button& button = MakeButton(parent, name, placement, Sprite::RoundedRect(30), Color::Hex(0xFFFFFF, 0.001f));
  // A caption shrinks the icon and lifts it to make room. A 150 button with a caption gets a 90
  // icon raised by 18, and a 110 button without one gets a centred 88 icon.
  Image& icon = MakeImage(button.gameObject(), "Icon", Placement::At({0, caption.empty() ? 0.0f : 18.0f},
                                                                     placement.size * (caption.empty() ? 0.8f : 0.6f)),
                          Picture(picture));
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  auto& widget = button.gameObject().AddComponent<UI::XButton>();
  widget._optButton = &button;
  widget._optImage = &icon;
  // The icon stands in as the button's image, since the square that carries the Button can hardly
  // be seen.
  button.image = &icon;
  if (!caption.empty()) {
    // The caption box is 60 wider than the button, so a word can run past its sides. For a 150
    // button it is 210 wide and centred at -75 + 22 = -53, under the icon.
    widget._optText = &MakeText(button.gameObject(), "Caption", Placement::At({0, -placement.size.y / 2 + 22},
                                                                              {placement.size.x + 60, 44}),
                                {}, 34, Palette::Ink);
    widget.SetText(caption);
  }
  return widget;
}

UI::XButton& TextButton(GameObject& parent, const std::string& name, Vec2 position, const std::string& caption,
                        Color color = Palette::Accent, Vec2 size = {560, 130}) {
  auto& button = UI::MakeXButton(parent, name, Placement::At(position, size), caption, color);
  button._optText->fontSize = 56;
  return button;
}

// Stores `fn` by value, so the small lambdas passed in outlive the builder that made them. What
// they capture by reference has to be a component of the scene and not a local of the builder,
// because the call comes long after the builder has returned.
template <class Fn>
void OnClick(UI::XButton& button, Component& receiver, Fn fn) {
  button.OnClicked.Add({&receiver, [fn](UI::XButton&) { fn(); }});
}

// A full-screen panel with a shade that keeps the pointer from what is under it.
GameObject& Overlay(GameObject& parent, const std::string& name, CanvasGroup*& group, Color shade = Dim) {
  GameObject& root = MakeImage(parent, name, Placement::Fill(), nullptr, shade).gameObject();
  // The group goes back through the parameter because the return value is the object. Callers keep
  // it in a MainMenu field, except for the hint dialog, which is switched on and off as an object.
  group = &root.AddComponent<CanvasGroup>();
  return root;
}

GameObject& Card(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
  return MakeImage(parent, name, Placement::At(position, size), Sprite::RoundedRect(48), Palette::Paper).gameObject();
}

Text& Label(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, const std::string& text, int fontSize,
            Color color = Palette::Ink) {
  return MakeText(parent, name, Placement::At(position, size), text, fontSize, color);
}

// A picture for show only: it keeps its proportions and ignores the pointer, so one placed on a
// button, like the plus on the hint button, does not swallow the press.
Image& Icon(GameObject& parent, const std::string& name, Vec2 position, float size, SpritePtr sprite) {
  Image& image = MakeImage(parent, name, Placement::At(position, {size, size}), std::move(sprite));
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

// Builds the one cell that the board receives as its blockPrefab, and fills in the Block fields
// that point at the cell's own parts: background, button, digit, nine notes and cover.
Block& BuildCellTemplate(GameObject& parent) {
  Image& background = MakeImage(parent, "CellTemplate", Placement::At({}, {CellSize, CellSize}), nullptr);
  GameObject& cell = background.gameObject();
  auto& block = cell.AddComponent<Block>();
  block.bg = &background;
  block.btn = &cell.AddComponent<Button>();
  block.lbl = &MakeText(cell, "Digit", Placement::Fill(), {}, 70, Palette::Ink);
  GameObject& notes = MakeRect(cell, "Notes", Placement::Fill(4));
  block.hintParent = &notes;
  for (int k = 0; k < 9; ++k) {
    // Notes fill a 3 by 3 grid in reading order, with y pointing up. k = 0 (digit 1) lands at
    // (-32, 32), top left, and k = 5 (digit 6) at (32, 0), middle right.
    const Vec2 at{(k % 3 - 1) * 32.0f, (1 - k / 3) * 32.0f};
    block.hintLbl[k] = &MakeText(notes, "Note" + std::to_string(k + 1), Placement::At(at, {32, 32}),
                                 std::to_string(k + 1), 28, Palette::Ink);
  }
  Image& cover = MakeImage(cell, "Cover", Placement::Fill(), nullptr);
  // The cover fills the whole cell, so it must let the pointer through or the cell's button would
  // get no presses.
  cover.raycastTarget = false;
  block.upperBg = &cover;
  // The template hangs under the live game screen, so it is kept inactive to stay out of sight.
  cell.SetActive(false);
  return block;
}

// What Build may need once the game screen stands. The pause and resume objects are passed on to
// the menu from here.
struct GameScreen {
  GameObject* root;
  GameObject* pause;
  GameObject* resume;
};

// Creates the play screen from top to bottom and, as each widget appears, stores it in the
// component that works with it: counters, tools and keys in the board, texts in the heads-up
// display, coloured pieces in the theme manager. Those components must therefore exist before this
// runs.
GameScreen BuildGameScreen(GameObject& canvas, SudokuManager& board, GameplaySudoku& hud, MainMenu& menu,
                           ThemeManager& themes, Sudoku& screen) {
  CanvasGroup* group = nullptr;
  GameObject& root = Overlay(canvas, "Gameplay", group, Color::Hex(0xFFF3DC));
  menu.gameplayGroup = group;
  // The backdrop's own image is registered as a light element, so a theme change recolours the
  // whole background.
  themes.lightColorElements.emplace_back(root.GetComponent<Image>());

  // Top bar: leave, the game's silver and gold, pause.
  auto& home = IconButton(root, "BackHome", Placement::At({-460, 850}, {110, 110}), "Images/MiniGames/Home");
  OnClick(home, menu, [&menu] { menu.OpenBackHome(); });
  Image& silverIcon = Icon(root, "SilverIcon", {-190, 850}, 80, Sprite::Load("Images/Icons/SilverFish"));
  board.Silvers.emplace_back(&UI::MakeXText(root, "Silver", Placement::At({-70, 850}, {160, 80}), "x0", 54));
  Icon(root, "GoldIcon", {60, 850}, 80, Sprite::Load("Images/Icons/GoldFish"));
  board.Golds.emplace_back(&UI::MakeXText(root, "Gold", Placement::At({170, 850}, {160, 80}), "x0", 54));
  (void)silverIcon;
  auto& pause = IconButton(root, "Pause", Placement::At({460, 850}, {110, 110}), "Pause");
  OnClick(pause, menu, [&menu] { menu.PauseGame(); });
  // Takes exactly the same place as the pause button, so the two are meant to be shown in turn.
  // The menu is given both objects for that in Build.
  auto& resume = IconButton(root, "Resume", Placement::At({460, 850}, {110, 110}), "Play");
  OnClick(resume, menu, [&menu] { menu.ResumeGame(); });

  // Heads-up display.
  hud.modeLable = &UI::MakeXText(root, "Mode", Placement::At({-330, 730}, {340, 70}), "BEGINNER", 46);
  // Only starting text. The 3 repeats the default of the board's maxMistakes and is not read from
  // it.
  hud.mistakesText = &UI::MakeXText(root, "Mistakes", Placement::At({0, 730}, {360, 70}), "Mistake 0/3", 46);
  Icon(root, "ClockIcon", {250, 730}, 60, Picture("Images/Icons/Clock"));
  hud.timeLable = &UI::MakeXText(root, "Time", Placement::At({370, 730}, {200, 70}), "00:00", 46);

  // The board: nine boxes of nine cells on a dark frame.
  const float side = 3 * BoxSize + 2 * BoxGap;
  Image& frame = MakeImage(root, "Board", Placement::At({0, BoardY}, {side + 2 * BoxGap, side + 2 * BoxGap}),
                           Sprite::RoundedRect(16), Cocoa);
  frame.raycastTarget = false;
  themes.DarkColorElements.emplace_back(&frame);
  for (int box = 0; box < 9; ++box) {
    // Box centres are 316 + 8 = 324 apart, in reading order from the top left: box 0 sits at
    // (-324, 324), box 4 at (0, 0) and box 5 at (324, 0).
    const Vec2 at{(box % 3 - 1) * (BoxSize + BoxGap), (1 - box / 3) * (BoxSize + BoxGap)};
    GameObject& container = MakeRect(frame.gameObject(), "Box" + std::to_string(box), Placement::At(at, {BoxSize, BoxSize}));
    // The layout places the cells by their order in the box, three to a row, so a cell needs no
    // position of its own but must be added in the right order.
    auto& grid = container.AddComponent<GridLayoutGroup>();
    grid.cellSize = {CellSize, CellSize};
    grid.spacing = {CellGap, CellGap};
    grid.columnCount = 3;
    // The slot number is the box number, left to right and then down. Code that works out a cell's
    // row and column from its box depends on this order.
    board.boxPrents[box] = &container;
  }
  board.blockPrefab = &BuildCellTemplate(root);

  // Tools.
  const float toolsY = -380;
  auto& undo = IconButton(root, "Undo", Placement::At({-360, toolsY}, {150, 150}), "Undo", "Undo");
  OnClick(undo, board, [&board] { board.OnUndoAction(); });
  board.undoBt = &undo;
  auto& eraser = IconButton(root, "Eraser", Placement::At({-120, toolsY}, {150, 150}), "Eraser", "Erase");
  OnClick(eraser, board, [&board] { board.EraserClick(); });
  board.eraserBt = &eraser;
  auto& pencil = IconButton(root, "Pencil", Placement::At({120, toolsY}, {150, 150}), "PencilOff", "Notes");
  OnClick(pencil, board, [&board] { board.PencilClick(); });
  // The board gets the icon itself to swap its sprite. It starts as "PencilOff", in step with
  // PencilOn, which starts false.
  board.pencilImage = pencil._optImage;
  board.pencilActive = Picture("PencilOn");
  board.pencilInactive = Picture("PencilOff");
  auto& hint = IconButton(root, "Hint", Placement::At({360, toolsY}, {150, 150}), "Hint", "HINT (3)");
  // This caption is longer than those of the other tools, so it is set at 30 and not the usual 34.
  hint._optText->fontSize = 30;
  OnClick(hint, board, [&board] { board.GetHint(); });
  // An XText is added to the object that already holds the caption and pointed at that same Text.
  // The board can then write the hint count through it while the button goes on showing it as its
  // caption.
  board.hintCount = &hint._optText->gameObject().AddComponent<UI::XText>();
  board.hintCount->_text = hint._optText;
  // Sits on the button's upper right corner and sticks out a little: 52 + 28 = 80 against a half
  // width of 75.
  Image& plus = Icon(hint.gameObject(), "PlusHint", {52, 62}, 56, Picture("Plus"));
  board.plusHint = &plus.gameObject();

  // The number pad: one strip of nine keys, its origin at its bottom-left corner.
  Image& pad = MakeImage(root, "NumberPad", Placement::At({0, -580}, {972, 140}), Sprite::RoundedRect(28));
  // Moving the pivot to the corner would shift the pad, so its position is restated for that
  // corner: 0 - 972 / 2 = -486 and -580 - 140 / 2 = -650. The pad stays where it was placed, and x
  // inside it now runs from 0 to 972.
  pad.rectTransform().pivot = {0, 0};
  pad.rectTransform().anchoredPosition = {-486, -650};
  board.backgroundBoardPencil = &pad;
  // The off sprite and off colour equal what the pad, keys and lines are created with, so the pad
  // starts out in its notes-off look without an update.
  board.backgroundBoardPencilOff = Sprite::RoundedRect(28);
  board.backgroundBoardPencilOn = Sprite::RoundedRect(70);
  board.colorOff = Palette::Ink;
  board.colorOn = Color::Hex(0x2F6FB5);
  auto& keys = pad.gameObject().AddComponent<NumberDragHandler>();
  keys.rt = &pad.rectTransform();
  for (int k = 0; k < 9; ++k) {
    // Nine keys share 972, which makes 108 each, and a key's centre lies 54 into its strip. Key 1
    // is at 54, key 5 at 486 (the middle of the pad) and key 9 at 918.
    const float x = 54 + 108.0f * k;
    auto& digit = MakeText(pad.gameObject(), "Key" + std::to_string(k + 1), Placement::At({x, 70}, {100, 120}, {0, 0}),
                           std::to_string(k + 1), 80, Palette::Ink);
    board.numberBoardPencils.emplace_back(&digit);
    // Lines stand on the borders between keys, at 108, 216 and so on up to 864. Skipping k = 0
    // leaves the pad's left edge bare and gives eight lines for nine keys.
    if (k > 0) {
      Image& line = MakeImage(pad.gameObject(), "Line" + std::to_string(k), Placement::At({108.0f * k, 70}, {3, 90}, {0, 0}),
                              nullptr, Palette::Ink);
      line.raycastTarget = false;
      board.lineBoardPencils.emplace_back(&line);
    }
  }

  // Bottom row: restart, end, the three themes.
  auto& restart = IconButton(root, "Restart", Placement::At({-420, -730}, {100, 100}), "Images/MiniGames/Replay");
  OnClick(restart, menu, [&menu] { menu.RestartGame(); });
  auto& end = IconButton(root, "End", Placement::At({-290, -730}, {100, 100}), "Images/MiniGames/GameOver");
  OnClick(end, menu, [&menu] { menu.OpenEnd(); });
  GameObject& swatches = MakeRect(root, "Themes", Placement::At({300, -730}, {360, 100}));
  auto& toggleGroup = swatches.AddComponent<ToggleGroup>();
  for (int theme = 0; theme < 3; ++theme) {
    // A 104 disc behind a 96 toggle leaves a rim 4 wide. It isn't registered with the theme
    // manager, so it stays cocoa in each theme.
    MakeImage(swatches, "Ring" + std::to_string(theme), Placement::At({(theme - 1) * 120.0f, 0}, {104, 104}),
              Sprite::Circle(), Cocoa)
        .raycastTarget = false;
    auto& toggle = UI::MakeXToggle(swatches, "Theme" + std::to_string(theme),
                                   Placement::At({(theme - 1) * 120.0f, 0}, {96, 96}), Picture("Check"), nullptr);
    // The plain circle is the swatch. ThemeManager::SetUpToggle later tints the toggle with the
    // light colour of its own theme.
    toggle._optImage->sprite = Sprite::Circle();
    toggle._toggle->group = &toggleGroup;
    // A toggle's place in this list is the index of its theme, and that index is what gets saved
    // as the player's choice. The order must match ThemeManager's themes.
    themes.themeToggles.emplace_back(&toggle);
  }

  // The hint-video dialog.
  CanvasGroup* dialogGroup = nullptr;
  GameObject& dialog = Overlay(root, "HintDialog", dialogGroup);
  GameObject& dialogCard = Card(dialog, "Card", {0, 100}, {860, 700});
  Icon(dialogCard, "Icon", {0, 220}, 150, Picture("Hint"));
  Label(dialogCard, "Message", {0, 40}, {760, 160}, "No hints left.\nWatch a video for one more?", 52);
  auto& watch = TextButton(dialogCard, "WatchVideo", {0, -150}, "Watch video");
  OnClick(watch, board, [&board] { board.WatchAds(); });
  auto& later = TextButton(dialogCard, "CloseDialog", {0, -290}, "Not now", Color::Hex(0xB9AFA6), {420, 110});
  OnClick(later, board, [&board] { board.CloseConfirmDialog(); });
  // The dialog starts switched off as an object, and its canvas group is left unused.
  dialog.SetActive(false);
  board.confirmDialog = &dialog;
  (void)screen;
  return {&root, &pause.gameObject(), &resume.gameObject()};
}

// Leaves both buttons without a handler. The caller looks them up by path, "Card/Yes" and
// "Card/No", so the names given here are relied on in BuildConfirms and must be changed in both
// places.
GameObject& BuildConfirm(GameObject& canvas, const std::string& name, CanvasGroup*& group, const std::string& question,
                         const std::string& yes, const std::string& picture) {
  GameObject& root = Overlay(canvas, name, group);
  GameObject& card = Card(root, "Card", {0, 100}, {860, 760});
  Icon(card, "Icon", {0, 250}, 150, Picture(picture));
  Label(card, "Question", {0, 80}, {760, 140}, question, 58);
  TextButton(card, "Yes", {0, -150}, yes);
  TextButton(card, "No", {0, -290}, "Keep playing", Color::Hex(0xB9AFA6), {460, 110});
  return root;
}

void BuildConfirms(GameObject& canvas, MainMenu& menu, Sudoku& screen) {
  CanvasGroup* group = nullptr;
  GameObject& home = BuildConfirm(canvas, "BackHomeConfirm", group, "Leave the Sudoku?\nYour puzzle is kept.",
                                  "Leave", "Images/MiniGames/Home");
  // Stored at once, because the second BuildConfirm call below overwrites the same local variable.
  menu.retrunHomeGroup = group;
  OnClick(*home.Find("Card/Yes")->GetComponent<UI::XButton>(), screen, [&screen] { screen.exitGame(); });
  OnClick(*home.Find("Card/No")->GetComponent<UI::XButton>(), menu, [&menu] { menu.CloseBackHome(); });

  GameObject& end = BuildConfirm(canvas, "EndConfirm", group, "End this puzzle?", "End it", "Images/MiniGames/GameOver");
  menu.endGroup = group;
  menu.endTimeText = &Label(*end.Find("Card"), "Time", {0, 0}, {400, 70}, "00:00", 52);
  // Makes room for the time. At y = 80 the 140 high question reaches down to 10, into the time
  // text, which spans -35 to 35. At 120 it ends at 50.
  end.Find("Card/Question")->transform().SetLocalPosition({0, 120, 0});
  OnClick(*end.Find("Card/Yes")->GetComponent<UI::XButton>(), menu, [&menu] { menu.ShowGOfromEnd(); });
  OnClick(*end.Find("Card/No")->GetComponent<UI::XButton>(), menu, [&menu] { menu.CloseEnd(); });
}

void BuildSecondChance(GameObject& canvas, MainMenu& menu) {
  // The skip time is read from the menu here, once, so a value set on the menu afterwards would
  // not reach the panel through this call.
  auto& panel = Frame::SecondChancePanel::Make(canvas, menu.SkipTime);
  menu.secondChanceGroup = &panel;
  // The Sudoku times its panel itself, with Kivo growing bored in the ring's middle; the shared ring stays idle.
  GameObject& ring = panel.ProgressBar->gameObject();
  auto& countdown = ring.AddComponent<SecondChance>();
  // The countdown draws on the shared ring's own loading bar, so only one of the two may drive it.
  countdown.ProgressCircle = panel.ProgressBar->LoadingBar;
  countdown.kivoHappy = Picture("KivoHappy");
  countdown.kivoBoring = Picture("KivoBored");
  // Found by its child name, so the ring that the shared panel makes has to contain a "Kivo" with
  // an Image.
  countdown.kivo = ring.Find("Kivo")->GetComponent<Image>();
  countdown.kivo->sprite = countdown.kivoHappy;
  menu.secondChance = &countdown;
  menu.dailyChallenge = panel.dailyChallenge;

  panel.ButtonUseExtraLifeOMC->onClick.Add({&menu, [&menu] { menu.onClickUseExtraLife(); }});
  // The comma runs the click sound first and the action second. The extra-life button above is
  // connected without a click sound.
  panel.ButtonVideoAdsOMC->onClick.Add({&menu, [&menu] { Click(), menu.Watch(); }});
  panel.SkipBtn->onClick.Add({&countdown, [&countdown] { Click(), countdown.Skip(); }});
}

// Puts the Sudoku's GameOverUI on the same object as the shared result board and splits the
// buttons by what they act on: fish to GameOverUI, replay to the menu, close to the screen.
void BuildResultBoard(GameObject& canvas, MainMenu& menu, Sudoku& screen) {
  auto& board = Frame::ResultBoard::Make(canvas, SudokuManager::Game());
  menu.gameOver = &board;
  board.NormalLogo = Sprite::Load("Images/Games/Sudoku");
  auto& sudoku = board.gameObject().AddComponent<GameOverUI>();
  sudoku.board = &board;
  sudoku.dailyChallengeGO = board.dailyChallengeGO;
  // Plain buttons: the free-fish handler plays its own click.
  board.DoubleCoinBt->onClick.Add({&sudoku, [&sudoku] { Click(), sudoku.DoubleFish(); }});
  board.FreeCoinBt->onClick.Add({&sudoku, [&sudoku] { sudoku.watchAdsFreeCoin(); }});
  board.ReplayBt->onClick.Add({&menu, [&menu] { Click(), menu.ReplayGameClick(); }});
  board.CloseBt->onClick.Add({&screen, [&screen] { Click(), screen.exitGame(); }});
}

void BuildModeSelect(GameObject& canvas, MainMenu& menu) {
  CanvasGroup* group = nullptr;
  GameObject& root = Overlay(canvas, "SelectMode", group, Color::Hex(0xFFF3DC));
  menu.selectMode = group;
  Label(root, "Title", {0, 640}, {900, 120}, "Choose a level", 84);
  // One row per difficulty: the picture and object name, the caption the player reads, and the
  // menu method that starts it. Rows are 230 apart, at y = 380, 150, -80 and -310.
  const struct {
    const char* name;
    const char* caption;
    void (MainMenu::*start)();
  } modes[] = {{"Easy", "Beginner", &MainMenu::StartEasyGame},
               {"Medium", "Intermediate", &MainMenu::StartMediumGame},
               {"Hard", "Advanced", &MainMenu::StartHardGame},
               {"Expert", "Expert", &MainMenu::StartExpertGame}};
  for (int k = 0; k < 4; ++k) {
    auto& button = TextButton(root, modes[k].name, {60, 380 - 230.0f * k}, modes[k].caption, Palette::Accent, {640, 170});
    Icon(root, modes[k].name + std::string("Icon"), {-380, 380 - 230.0f * k}, 150, Picture(modes[k].name));
    // Copied into the lambda by value, because the `modes` table is a local that is gone when the
    // button is pressed.
    auto start = modes[k].start;
    OnClick(button, menu, [&menu, start] { (menu.*start)(); });
  }
  auto& back = IconButton(root, "Back", Placement::At({-460, 850}, {110, 110}), "Undo");
  OnClick(back, menu, [&menu] { menu.OpenNewMenu(); });
}

void BuildStartMenu(GameObject& canvas, MainMenu& menu, Sudoku& screen) {
  CanvasGroup* group = nullptr;
  GameObject& root = Overlay(canvas, "StartMenu", group, Color::Hex(0xFFF3DC));
  menu.mainMenuGroup = group;
  auto& close = IconButton(root, "CloseBt", Placement::At({-460, 850}, {110, 110}), "Images/Icons/Close");
  // The screen receives the button itself, and no click handler is attached here.
  screen.CloseBt = &close;
  GameObject& balance = MakeImage(root, "Balance", Placement::At({300, 850}, {360, 110}), Sprite::RoundedRect(55),
                                  Palette::Track).gameObject();
  Icon(balance, "SilverIcon", {-110, 0}, 80, Sprite::Load("Images/Icons/SilverFish"));
  menu.TotalFish = &UI::MakeXText(balance, "TotalFish", Placement::At({40, 0}, {240, 90}), "x0", 56);

  Label(root, "Title", {0, 560}, {900, 200}, "Sudoku", 170, Cocoa);
  MakeImage(root, "Halo", Placement::At({0, 170}, {520, 520}), Sprite::Circle(), Color::Hex(0xFFE7BF)).raycastTarget =
      false;
  Icon(root, "Kivo", {0, 170}, 400, Sprite::Load("Images/Kivo"));
  Label(root, "BestCaption", {0, -160}, {600, 70}, "Best Time", 52);
  menu.BestTime = &UI::MakeXText(root, "BestTime", Placement::At({0, -240}, {600, 100}), "00:00", 84);

  auto& play = TextButton(root, "Play", {0, -430}, "New game", Palette::Accent, {600, 150});
  OnClick(play, menu, [&menu] { menu.OpenSelectMode(); });
  auto& resume = TextButton(root, "Continue", {0, -610}, "Continue", Color::Hex(0x2F8F4E), {600, 150});
  // Closes the start menu before opening the game screen. Nothing is loaded in this handler.
  OnClick(resume, menu, [&menu] {
    menu.CloseNewMenu();
    menu.OpenGameplay();
  });
  // The menu gets the whole button object, so it can hide it as well as relabel it.
  menu.continueButton = &resume.gameObject();
}

void BuildTutorial(GameObject& canvas, MainMenu& menu) {
  CanvasGroup* group = nullptr;
  GameObject& root = Overlay(canvas, "Tutorial", group);
  menu.tutorialScr = group;
  GameObject& card = Card(root, "Card", {0, 60}, {920, 1300});
  Label(card, "Title", {0, 520}, {800, 110}, "How to play", 80);
  Icon(card, "Kivo", {0, 340}, 200, Picture("KivoHappy"));
  // The "Three mistakes" is plain text and has to be kept in step with the board's maxMistakes by
  // hand.
  Label(card, "Rules", {0, -30}, {800, 520},
        "Fill every row, column and 3x3 box with the digits 1 to 9.\n\n"
        "Tap a cell, then tap or slide along the keys.\n"
        "Notes jot down candidates. Three mistakes end the game.",
        46);
  auto& done = TextButton(card, "CloseTutorial", {0, -480}, "Let's play");
  OnClick(done, menu, [&menu] { menu.CloseTutorialScr(); });
}

}  // namespace

// Builds the scene in two stages. First the components go onto one "Logic" object, then the panels
// are made around them, since each builder takes references to those components and stores widgets
// or click handlers in them.
void Sudoku::Build() {
  auto built = Qx::BuildScreen<Sudoku>();
  Sudoku& screen = built.controller;
  GameObject& canvas = built.canvas;
  // Paper under everything, for the panels that show while the game screen is hidden.
  MakeImage(canvas, "Paper", Placement::Fill(), nullptr, Palette::Paper).raycastTarget = false;
  GameObject& logic = MakeRect(canvas, "Logic", Placement::Fill());
  logic.AddComponent<AudioSource>();
  logic.AddComponent<GameManager>();
  auto& themes = logic.AddComponent<ThemeManager>();
  auto& menu = logic.AddComponent<MainMenu>();
  auto& board = logic.AddComponent<SudokuManager>();
  auto& hud = logic.AddComponent<GameplaySudoku>();
  menu.gate = &logic.AddComponent<Frame::InterstitialGate>();
  board.pencilOnClip = AudioClip::Load("Audio/Sudoku/pencil_on");
  board.pencilOffClip = AudioClip::Load("Audio/Sudoku/pencil_off");

  const GameScreen game = BuildGameScreen(canvas, board, hud, menu, themes, screen);
  // Set here and not in BuildGameScreen, which returns the two objects for this purpose.
  menu.pauseButton = game.pause;
  menu.resumeButton = game.resume;
  BuildConfirms(canvas, menu, screen);
  BuildSecondChance(canvas, menu);
  BuildResultBoard(canvas, menu, screen);
  BuildModeSelect(canvas, menu);
  BuildStartMenu(canvas, menu, screen);
  BuildTutorial(canvas, menu);
}

}  // namespace MiniGames::Sudoku
