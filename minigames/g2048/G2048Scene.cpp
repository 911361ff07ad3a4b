/*
 * Builds the whole 2048 screen in code and wires its parts together. GameController::Build creates
 * the screen and a G2048 component, then passes both to one builder per canvas; each builder
 * creates its objects, stores handles in the components that use them and binds the buttons. The
 * gameplay canvas comes first because it creates the GameManager that later builders need.
 * Creation order also decides what covers what: later objects lie over earlier ones.
 */
#include <string>

#include "framework/scenes/ScreenBuilder.h"
#include "framework/ui/WidgetBuilders.h"
#include "minigames/frame/FrameWidgets.h"
#include "minigames/g2048/BoardBuilder.h"
#include "minigames/g2048/G2048.h"
#include "minigames/g2048/GameController.h"
#include "minigames/g2048/GameOverBoard.h"
#include "minigames/g2048/InputManager.h"
#include "minigames/g2048/MainMenu.h"
#include "minigames/g2048/ScoreTracker.h"
#include "minigames/g2048/TouchInputManager.h"
#include "minigames/g2048/Tutorial.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"

// The 2048 scene. Canvas units, y up from the middle of a 1080x1920 canvas; the top and bottom 150 stay free for
// the banner.
namespace MiniGames::G2048 {

using namespace engine;
namespace Widgets = MiniGames::Frame::Widgets;

namespace {

// BoxColour is the same colour as the board's background in BoardBuilder.cpp, and Ink the same as
// its dark digits; change them together to keep the screen matching.
constexpr Color Page = Color::Hex(0xFAF8EF);
constexpr Color Ink = Color::Hex(0x776E65);
constexpr Color BoxColour = Color::Hex(0xBBADA0);
constexpr Color Warm = Color::Hex(0xF59563);
constexpr Color Calm = Color::Hex(0x8F7A66);

// For pictures of this game alone; icons shared with other screens are loaded from Images/Icons by
// their full path.
SpritePtr Picture(const std::string& name) { return Sprite::Load("Images/G2048/" + name); }

Button& PlainButton(GameObject& parent, std::string name, Vec2 position, Vec2 size, const std::string& caption,
                    Color colour, Delegate<> onClick, int fontSize = 56) {
  return Widgets::MakePlainButton(parent, std::move(name), Placement::At(position, size), caption, colour,
                                  std::move(onClick), fontSize);
}

Button& IconButton(GameObject& parent, std::string name, Vec2 position, SpritePtr picture, Delegate<> onClick) {
  return Widgets::MakeIconButton(parent, std::move(name), position, 120, std::move(picture), BoxColour,
                                 std::move(onClick));
}

// A labelled number in a box, as the score and the best are shown.
Text& ScoreBox(GameObject& parent, std::string name, Vec2 position, const std::string& title, std::string value) {
  // The box name is made from a copy here because the last statement moves name into the value
  // text. That text is what the caller gets back, to update later.
  Image& box = MakeImage(parent, name + "Box", Placement::At(position, {250, 140}), Sprite::RoundedRect(20), BoxColour);
  MakeText(box.gameObject(), "Title", Placement::At({0, 36}, {240, 50}), title, 34, Color::Hex(0xEEE4DA));
  return MakeText(box.gameObject(), std::move(name), Placement::At({0, -22}, {240, 70}), std::move(value), 50,
                  Color::White());
}

// Returns the panel for the caller to add its buttons. The panel reaches 310 up and down from its
// middle and the line sits at 80, which leaves the lower half for the buttons at -180.
GameObject& Dialog(GameObject& shade, const std::string& title, const std::string& line) {
  GameObject& panel = Widgets::MakeDialog(shade, title, {860, 620}, Page, Ink);
  MakeText(panel, "Line", Placement::At({0, 80}, {780, 90}), line, 44, Ink);
  return panel;
}

// The background is an opaque full-size image, so the menu hides the gameplay canvas, which is
// active at the same time after G2048::Awake.
void BuildMenu(GameObject& canvas, G2048& screen, GameController& controller) {
  GameObject& menu = MakeImage(canvas, "MainMenuCanvas", Placement::Fill(), Sprite::Square(), Page).gameObject();
  screen.MainMenuCanvas = &menu;
  auto& mainMenu = menu.AddComponent<MainMenu>();

  // With its middle 100 in and a width of 120, the button starts 40 from the left edge. Its top is
  // at -230 + 60 = -170, just below the 150 kept for the banner.
  UI::XButton& close = UI::MakeXButton(menu, "BackBtn", Placement::At({100, -230}, {120, 120}, Align::TopLeft), "",
                                       BoxColour);
  MakeImage(close.gameObject(), "Icon", Placement::Fill(22), Sprite::Load("Images/Icons/Close"));
  // No click handler is bound here: GameController::OnShown adds it and OnHidden removes it, so
  // binding one here too would make a click act twice.
  controller.BackBtn = &close;

  // As far in from the right edge as the close button is from the left.
  GameObject& silver = MakeImage(menu, "boardSliverFish", Placement::At({-205, -230}, {330, 120}, Align::TopRight),
                                 Sprite::RoundedRect(30), Color::White())
                           .gameObject();
  mainMenu.boardSliverFish = &silver;
  MakeImage(silver, "Fish", Placement::At({-105, 0}, {100, 100}), Sprite::Load("Images/Icons/SilverFish"));
  mainMenu.SliverLable = &MakeText(silver, "SliverLable", Placement::At({50, 0}, {200, 90}), "0", 56, Ink);

  MakeImage(menu, "Logo", Placement::At({0, 420}, {420, 420}), Sprite::Load("Images/Games/G2048"));
  MakeText(menu, "Title", Placement::At({0, 120}, {900, 200}), "2048", 200, Ink);
  mainMenu.BestScoreLable = &MakeText(menu, "BestScoreLable", Placement::At({0, -60}, {900, 90}), "BEST SCORE: 0", 60, Calm);
  PlainButton(menu, "PlayBtn", {0, -320}, {520, 170}, "PLAY", Warm, {&screen, &G2048::PlayGame}, 80);
}

// Sets board for the caller, which hands it on to the builders that follow.
void BuildGameplay(GameObject& canvas, G2048& screen, GameManager*& board) {
  GameObject& play = MakeImage(canvas, "Gameplay", Placement::Fill(), Sprite::Square(), Page).gameObject();
  screen.Gameplay = &play;

  Image& logo = MakeImage(play, "LogoTile", Placement::At({-330, 690}, {220, 220}), Sprite::RoundedRect(24),
                          Color::Hex(0xEDC22E));
  MakeText(logo.gameObject(), "Logo", Placement::Fill(), "2048", 72, Color::White());

  // The side has to stay equal to BoardSize in BoardBuilder.cpp. Centred at -80, the board spans
  // 380 down to -540, between the row of counters at 500 and the buttons at -700.
  board = &BuildBoard(play, Placement::At({0, -80}, {920, 920}));
  // Dereferenced without a check because BuildBoard puts the tracker on the manager's own object.
  auto& tracker = *board->gameObject().GetComponent<ScoreTracker>();
  tracker.scoreText = &ScoreBox(play, "scoreText", {-50, 700}, "SCORE", "0");
  Image& bestBox =
      MakeImage(play, "highScoreTextBox", Placement::At({250, 700}, {300, 140}), Sprite::RoundedRect(20), BoxColour);
  tracker.highScoreText = &MakeText(bestBox.gameObject(), "highScoreText", Placement::Fill(10), "BEST 0", 46,
                                    Color::White());

  // Silvers and Golds are lists: GameManager::updateFishs writes the same amount to each text in
  // them, so another display needs just another push_back.
  board->Silvers.push_back(&UI::MakeXText(play, "Silvers", Placement::At({-250, 500}, {220, 90}), "x0", 56, Ink));
  MakeImage(play, "SilverFish", Placement::At({-400, 500}, {100, 100}), Sprite::Load("Images/Icons/SilverFish"));
  board->Golds.push_back(&UI::MakeXText(play, "Golds", Placement::At({130, 500}, {220, 90}), "x0", 56, Ink));
  MakeImage(play, "GoldFish", Placement::At({-20, 500}, {100, 100}), Sprite::Load("Images/Icons/GoldFish"));

  IconButton(play, "BackBt", {-420, -700}, Sprite::Load("Images/Icons/Back"), {&screen, &G2048::OnBackBtnClick});
  IconButton(play, "EndBt", {420, -700}, Picture("End"), {&screen, &G2048::OnEndBtnClicked});
  // The two sound buttons share one place and one handler, which flips the active state of both.
  // They must therefore start in opposite states, or both would show or vanish together.
  board->btSoundOn = &IconButton(play, "btSoundOn", {420, 500}, Picture("SoundOn"), {board, &GameManager::CheckSoundFxHandler})
                          .gameObject();
  board->btSoundOff = &IconButton(play, "btSoundOff", {420, 500}, Picture("SoundOff"), {board, &GameManager::CheckSoundFxHandler})
                           .gameObject();
  board->btSoundOff->SetActive(false);
  MakeText(play, "Hint", Placement::At({0, -700}, {660, 80}), "Join the tiles, get to 2048!", 40, Calm);

  Image& banner = MakeImage(play, "imgAnimation", Placement::At({0, 0}, {520, 520}), Sprite::Load("Images/Icons/Trophy"));
  // Lets touches pass through the picture, which lies over the middle of the board while play goes
  // on.
  banner.raycastTarget = false;
  board->imgAnimation = &banner;
  // The order is fixed by the indices in GameManager::AnimationReach2048: 0 is the trophy for a
  // passed best score, then 1 to 4 are 1024, 2048, 4096 and 8192.
  board->ListImgAnim.push_back(banner.sprite);
  for (const char* name : {"Reach1024", "Reach2048", "Reach4096", "Reach8192"}) board->ListImgAnim.push_back(Picture(name));
  banner.gameObject().SetActive(false);

  // Both input components sit on the Gameplay object, so they share its active state and go
  // inactive with it when the player returns to the menu.
  auto& keys = play.AddComponent<InputManager>();
  keys.gameManager = board;
  auto& swipes = play.AddComponent<TouchInputManager>();
  swipes.gameManager = board;
}

// Both canvases are left active here; G2048::Awake hides them through the handles stored below, so
// a dialog without its handle would stay on screen.
void BuildConfirms(GameObject& canvas, G2048& screen) {
  GameObject& backHome = Widgets::MakeShade(canvas, "BackHomeCanvas");
  GameObject& backPanel = Dialog(backHome, "BACK TO MENU?", "This game will be lost.");
  PlainButton(backPanel, "BackHomeYes", {-200, -180}, {340, 140}, "YES", Warm, {&screen, &G2048::BackHome});
  PlainButton(backPanel, "BackHomeNo", {200, -180}, {340, 140}, "NO", Calm, {&screen, &G2048::BackHomeCancel});
  screen.BackHomeCanvas = &backHome;

  GameObject& end = Widgets::MakeShade(canvas, "EndCanvas");
  GameObject& endPanel = Dialog(end, "END THIS GAME?", "Your score:");
  // The "0" is a placeholder that G2048::OnEndBtnClicked replaces with the current score when it
  // opens the dialog.
  screen.EndScoreText = &MakeText(endPanel, "EndScoreText", Placement::At({0, -10}, {600, 100}), "0", 80, Warm);
  PlainButton(endPanel, "EndYes", {-200, -180}, {340, 140}, "END", Warm, {&screen, &G2048::EndGame});
  PlainButton(endPanel, "EndNo", {200, -180}, {340, 140}, "PLAY ON", Calm, {&screen, &G2048::EndCancel});
  screen.EndCanvas = &end;
}

void BuildTutorial(GameObject& canvas, G2048& screen, GameManager& board) {
  GameObject& overlay = Widgets::MakeShade(canvas, "TutorialCanvas");
  screen.TutorialCanvas = &overlay;
  auto& tutorial = overlay.AddComponent<Tutorial>();
  tutorial.gameManager = &board;
  GameObject& panel =
      MakeImage(overlay, "Panel", Placement::At({0, 0}, {940, 1300}), Sprite::RoundedRect(40), Page).gameObject();
  MakeText(panel, "Title", Placement::At({0, 560}, {860, 100}), "HOW TO PLAY", 72, Ink);

  Image& viewport = MakeImage(panel, "Pages", Placement::At({0, 140}, {840, 640}), Sprite::Square(), Page);
  // Clips the row of pages to the viewport, so that just the page scrolled into it can be seen.
  viewport.gameObject().AddComponent<Mask>();
  auto& view = viewport.gameObject().AddComponent<ScrollView>();
  // Pages lie side by side, so dragging is sideways only, and without inertia the content does not
  // glide on after release.
  view.vertical = false;
  view.inertia = false;
  // Three pages of 840 make 2520. The content starts at x = 840, which brings the first page, at
  // -840 inside it, to the middle of the viewport; x = 0 shows the second page and x = -840 the
  // third.
  GameObject& content = MakeRect(viewport.gameObject(), "Content", Placement::At({840, 0}, {2520, 640}));
  view.content = &RectTransform::Of(content);
  const char* pictures[] = {"Swipe", "Merge", "Full"};
  for (int page = 0; page < 3; ++page) {
    GameObject& holder = MakeRect(content, "Page" + std::to_string(page + 1),
                                  Placement::At({-840.0f + 840.0f * page, 0}, {840, 640}));
    MakeImage(holder, "Picture", Placement::At({0, 20}, {420, 420}), Picture(pictures[page]));
  }
  tutorial.scrollView = &view;

  tutorial.textGuide = &MakeText(panel, "textGuide", Placement::At({0, -260}, {860, 160}), "", 48, Ink);
  const SpritePtr dot = Sprite::Circle();
  Image* dots[3];
  for (int i = 0; i < 3; ++i) {
    const Vec2 at{-60.0f + 60.0f * i, -380};
    // Each position gets a plain dot with a warm one exactly over it. Hiding the warm one uncovers
    // the plain one, so the current page is marked by switching objects, not by recolouring.
    MakeImage(panel, "Dot" + std::to_string(i + 1), Placement::At(at, {30, 30}), dot, BoxColour);
    dots[i] = &MakeImage(panel, "imgIndicator" + std::to_string(i + 1), Placement::At(at, {30, 30}), dot, Warm);
  }
  tutorial.imgIndicator1 = dots[0];
  tutorial.imgIndicator2 = dots[1];
  tutorial.imgIndicator3 = dots[2];
  // Leaves the first dot lit, in line with the starting page and the "1/3 Next" label.
  dots[1]->gameObject().SetActive(false);
  dots[2]->gameObject().SetActive(false);

  // The caption is empty because the button gets its own text below, which the tutorial holds a
  // handle to.
  Button& next = PlainButton(panel, "NextBt", {220, -520}, {340, 130}, "", Color::Hex(0xEEE4DA),
                             {&tutorial, &Tutorial::NextTutorial});
  tutorial.textStep = &MakeText(next.gameObject(), "textStep", Placement::Fill(8), "1/3 Next", 52, Ink);
  tutorial.textStep->color = {0.188f, 0.188f, 0.188f, 1};
  PlainButton(panel, "SkipBt", {-220, -520}, {340, 130}, "SKIP", Calm, {&tutorial, &Tutorial::SkipTutorial});
  // A child of the scrolled content, not of the panel: at x = 840 it belongs to the third page, so
  // the mask hides it until that page is reached.
  PlainButton(content, "StartBt", {840, -260}, {360, 110}, "START", Warm, {&tutorial, &Tutorial::StartGame});
}

}  // namespace

// The order matters: board is null until BuildGameplay sets it, and the game over and tutorial
// builders dereference it. The tutorial comes last so that it covers the other canvases on a first
// start.
void GameController::Build() {
  const auto [controller, canvas] = Qx::BuildScreen<GameController>();
  GameObject& root = controller.gameObject();
  auto& screen = root.AddComponent<G2048>();
  controller._g2048 = &screen;

  GameManager* board = nullptr;
  BuildGameplay(canvas, screen, board);
  screen.gameManager = board;
  BuildMenu(canvas, screen, controller);
  BuildConfirms(canvas, screen);
  BuildGameOver(canvas, screen, *board, controller);
  BuildTutorial(canvas, screen, *board);
}

}  // namespace MiniGames::G2048
