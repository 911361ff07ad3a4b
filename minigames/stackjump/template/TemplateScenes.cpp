/*
 * Builds the front end's two scenes in code and steers a run from its start to its result.
 * RegisterScenes ties each scene name to its builder; the builders create the world, the canvases
 * and the controls, and wire handles and click handlers between them. Several components find
 * their parts by object name, so the names given here are part of the wiring. The shop and the
 * result screen are built along with their scene and stay switched off until needed. In the game
 * scene GameSceneFlow starts the run, watches the game state and brings up the result.
 */
#include "minigames/stackjump/template/TemplateScenes.h"

#include <string>

#include "framework/ui/WidgetBuilders.h"
#include "minigames/frame/FrameWidgets.h"
#include "minigames/stackjump/StackTags.h"
#include "minigames/stackjump/StackWorld.h"
#include "minigames/stackjump/template/CoinCollectable.h"
#include "minigames/stackjump/template/FPSDisplay.h"
#include "minigames/stackjump/template/GameOver.h"
#include "minigames/stackjump/template/MainMenu.h"
#include "minigames/stackjump/template/PointerTrigger.h"
#include "minigames/stackjump/template/Shop.h"
#include "minigames/stackjump/template/ShopItem.h"
#include "platform/assets/Templates.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Builders.h"
#include "platform/ui/CanvasGroup.h"

namespace MiniGames::StackJump::Template {

using namespace engine;
namespace W = Frame::Widgets;

namespace {

constexpr const char* ClickClip = "Audio/StackJump/click";
constexpr const char* BuyClip = "Audio/StackJump/buy";
constexpr const char* CoinPicture = "Images/StackJump/Coin";
constexpr const char* MenuBoxPicture = "Images/StackJump/MenuBox";
// One item without a hat and three hats. A higher count needs as many more entries in
// WorldSprites::Hats, and a new layout in MakeShop, which has four places.
constexpr int ItemCount = 4;
// FPSDisplay.cpp holds a constant of the same name and value; the two should change together.
constexpr float BannerUnits = 150;
constexpr Color Sky = Color::Hex(0xBFE6FF);
constexpr Color Gold = Color::Hex(0xFFC93C);

// A picture one world unit across at scale 1, as the front end's boxes and coin are measured.
SpritePtr UnitSprite(const char* path) {
  SpritePtr loaded = Sprite::Load(path);
  // A picture that fails to load is passed on as null, before anything is read from it.
  if (!loaded) return loaded;
  // The scale is changed on a copy, so other users of the loaded sprite keep theirs. A picture 128
  // pixels wide gets 128 pixels per unit and so measures one unit.
  auto unit = std::make_shared<Sprite>(*loaded);
  unit->pixelsPerUnit = unit->pixelSize().x;
  return unit;
}

// The clip is set on the source because MainMenu and GameOver call PlayOnce without naming one.
// Shop passes a clip with each call, so its source is made without.
AudioSource& ClickSource(GameObject& object) {
  auto& source = object.AddComponent<AudioSource>();
  source.SetClip(std::make_shared<AudioClip>(ClickClip));
  return source;
}

Text& Label(GameObject& parent, std::string name, const Placement& placement, std::string text, int size,
            Color color = UI::Palette::Ink) {
  Text& label = MakeText(parent, std::move(name), placement, std::move(text), size, color);
  // Words would otherwise catch the taps meant for the control behind them.
  label.raycastTarget = false;
  return label;
}

// A coin and a figure on a pill named "CoinBg", the figure named `valueName`.
Text& CoinBadge(GameObject& parent, const Placement& placement, const char* valueName, Color pill) {
  // MainMenu and ShopItem look for their figure under "CoinBg" by path, so this name and valueName
  // must match their strings.
  GameObject& badge = MakeImage(parent, "CoinBg", placement, Sprite::RoundedRect(40), pill).gameObject();
  const float height = placement.size.y;
  Image& icon = MakeImage(badge, "Icon", Placement::At({height * 0.55f, 0}, {height * 0.8f, height * 0.8f}, Align::Left),
                          Sprite::Load(CoinPicture));
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  // The figure fills the pill but for room on the left for the icon. At a height of 96 it is 105.6
  // units narrower than the pill and moved 48 to the right, with a text size of 52.
  return Label(badge, valueName, {{0, 0}, {1, 1}, {height * 0.5f, 0}, {-height * 1.1f, 0}}, "0",
               static_cast<int>(height * 0.55f));
}

void Clouds(const std::initializer_list<Vec3>& at) {
  GameObject& layer = GameObject::Create("Clouds");
  int index = 0;
  for (const Vec3& position : at) {
    GameObject& cloud = GameObject::Create("Cloud" + std::to_string(index++), &layer);
    cloud.transform().SetLocalPosition(position);
    cloud.transform().SetLocalScale({4, 4, 1});
    auto& renderer = cloud.AddComponent<SpriteRenderer>();
    renderer.sprite = Sprite::Load(WorldSprites::Cloud);
    // Behind the boxes and the ground, whose renderers are given no order here.
    renderer.sortingOrder = -10;
    cloud.AddComponent<CloudMovement>();
  }
}

// The ground of the start screen: a narrow plinth that the boxes pile on and tumble off.
GameObject& MenuGround() {
  constexpr float Width = 3.2f, Tile = 0.8f;
  GameObject& ground = GameObject::Create("Ground");
  ground.tag = Tags::Ground;
  ground.transform().SetPosition({0, -4.5f, 0});
  auto& floor = ground.AddComponent<BoxCollider2D>();
  floor.size = {Width, 1};
  // Half the collider's height downwards, so its top edge lies at the ground object's own height,
  // -4.5 in the world.
  floor.offset = {0, -0.5f};
  for (int i = 0; i < 4; ++i) {
    GameObject& tile = GameObject::Create("Tile" + std::to_string(i), &ground);
    // Centres at -1.2, -0.4, 0.4 and 1.2, so four tiles of 0.8 cover exactly the collider's width
    // of 3.2. Another width or tile size needs another number of tiles.
    tile.transform().SetLocalPosition({-Width / 2 + Tile * (static_cast<float>(i) + 0.5f), -Tile / 2, 0});
    tile.transform().SetLocalScale({Tile / 0.36f, Tile / 0.36f, 1});
    tile.AddComponent<SpriteRenderer>().sprite = Sprite::Load(WorldSprites::Ground);
  }
  return ground;
}

ShopItem& MakeItem(GameObject& grid, int index, Vec2 position, Shop& shop) {
  // Lasts to the end of the function, so that the components added below wake only when the fields
  // set after AddComponent are in place. The other builders hold one for the same reason.
  const DeferredWake untilWired;
  GameObject& item = MakeRect(grid, "Item" + std::to_string(index), Placement::At(position, {380, 380}));
  // Made before the face and so drawn behind it; the face is inset by 18, which leaves a gold rim
  // showing. ShopItem finds this object by the name "Highlight".
  GameObject& highlight =
      MakeImage(item, "Highlight", Placement::Fill(), Sprite::RoundedRect(48), Gold).gameObject();
  highlight.AddComponent<CanvasGroup>().blocksRaycasts = false;
  highlight.GetComponent<Image>()->raycastTarget = false;
  Image& face = MakeImage(item, "Face", Placement::Fill(18), Sprite::RoundedRect(40), UI::Palette::Paper);
  auto& button = item.AddComponent<Button>();
  button.image = &face;
  // Hats starts with the first hat, so item 1 takes entry 0; item 0 shows the bare hero.
  const char* picture = index == 0 ? WorldSprites::Idle : WorldSprites::Hats[index - 1];
  Image& icon = MakeImage(item, "Picture", Placement::At({0, 30}, {210, 210}), Sprite::Load(picture));
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  CoinBadge(item, Placement::At({0, -120}, {210, 76}), "ItemPrice", UI::Palette::Track);
  auto& shopItem = item.AddComponent<ShopItem>();
  shopItem.shop = &shop;
  button.onClick.Add({&shopItem, &ShopItem::OnClick});
  return shopItem;
}

Shop& MakeShop(GameObject& parent) {
  const DeferredWake untilWired;
  GameObject& root = MakeRect(parent, "Shop", Placement::Fill());
  auto& shop = root.AddComponent<Shop>();
  shop.audioSource = &root.AddComponent<AudioSource>();
  shop.buttonClickSound = std::make_shared<AudioClip>(ClickClip);
  shop.buyButtonSound = std::make_shared<AudioClip>(BuyClip);
  W::MakeVeil(root);
  GameObject& panel = W::MakePanel(root, "ShopPanel", {0, 40}, {920, 1340});
  Label(panel, "Title", Placement::At({0, 560}, {800, 100}), "HATS", 80);
  shop.coinsText = &CoinBadge(panel, Placement::At({0, 440}, {300, 96}), "CoinsText", UI::Palette::Track);
  // ShopItem::HideAllHighlights searches the world for this name. The grid must hold nothing but
  // items, since an item's number is its place among the children.
  GameObject& grid = MakeRect(panel, "GridPanel", Placement::At({0, -40}, {800, 800}));
  shop.gridPanel = &grid;
  for (int i = 0; i < ItemCount; ++i) {
    // Even numbers go left and the first two go on top: item 0 at (-200, 200), item 1 at (200,
    // 200), item 2 at (-200, -200) and item 3 at (200, -200).
    MakeItem(grid, i, {i % 2 == 0 ? -200.0f : 200.0f, i < 2 ? 200.0f : -200.0f}, shop);
  }
  W::MakeControl(panel, "CloseShop", Placement::At({0, -560}, {420, 120}), "Close", "Images/Icons/Close", W::Quiet,
                 false)
      .onClick.Add({&shop, &Shop::CloseShop});
  // Hidden until MainMenu::OnShopOpen switches it on; CloseAfterDelay switches it off again.
  root.SetActive(false);
  return shop;
}

void MakeMenuScreen() {
  const DeferredWake untilWired;
  MakeEventSystem();
  Canvas& canvas = MakeCanvas(nullptr, "Canvas");
  GameObject& screen = canvas.gameObject();
  auto& menu = screen.AddComponent<MainMenu>();
  menu.audioSource = &ClickSource(screen);
  menu.mainMenuBox = &MenuBoxTemplate();
  menu.allColors = {Color::Hex(0xF4900C), Color::Hex(0xDD2E44), Color::Hex(0x3B88C3),
                    Color::Hex(0x78B159), Color::Hex(0xAA8ED6), Color::Hex(0xFFCC4D)};

  // Below the banner's 150 units, which the hub's banner may still take.
  GameObject& safe = MakeRect(screen, "Safe", {{0, 0}, {1, 1}, {0, -BannerUnits / 2}, {0, -BannerUnits}});
  // SwingTitle sets this same offset of -140 as the title's rest position.
  GameObject& title = MakeRect(safe, "Title", Placement::At({0, -140}, {960, 200}, Align::Top));
  Label(title, "Text", Placement::Fill(), "STACK JUMP", 130, Color::Hex(0xE8590C));
  menu.title = &title;
  Image& hero = MakeImage(safe, "Hero", Placement::At({0, -440}, {300, 300}, Align::Top), Sprite::Load(WorldSprites::Idle));
  hero.preserveAspect = true;
  hero.raycastTarget = false;
  Text& tap = Label(screen, "TapToPlay", Placement::At({0, 80}, {900, 120}), "TAP TO PLAY", 84, Color::White());
  // A tap anywhere plays; the words take one as well, so that a script can tap them.
  tap.raycastTarget = true;
  tap.gameObject().AddComponent<CanvasGroup>();
  menu.tapToPlay = &tap;
  // Placed directly under the screen object, because MainMenu::Start looks for "CoinBg/CoinsText"
  // from there.
  CoinBadge(screen, Placement::At({-190, -590}, {300, 96}, Align::TopRight), "CoinsText", UI::Palette::Paper);

  Button& shopButton = W::MakeControl(screen, "ShopButton", Placement::At({0, -140}, {420, 130}), "Hats",
                                      "Images/Icons/Shop", UI::Palette::Accent, false);
  auto& pointer = shopButton.gameObject().AddComponent<PointerTrigger>();
  // Enter and exit belong together: without the exit, the flag would stay set after the first
  // visit to the button and taps would no longer start the game.
  pointer.PointerEnter.Add({&menu, &MainMenu::OnMouseEnterShopButton});
  pointer.PointerExit.Add({&menu, &MainMenu::OnMouseExitShopButton});
  shopButton.onClick.Add({&menu, &MainMenu::OnShopOpen});

  Canvas& shopCanvas = MakeCanvas(nullptr, "ShopCanvas", 10);
  // The handle takes the Shop object and not the canvas around it: MainMenu reads its active flag
  // and asks it for the Shop component.
  menu.shopCanvas = &MakeShop(shopCanvas.gameObject()).gameObject();
}

GameOver& MakeResultScreen(Spawner& spawner) {
  const DeferredWake untilWired;
  Canvas& canvas = MakeCanvas(nullptr, "ResultCanvas", 10);
  GameObject& root = MakeRect(canvas.gameObject(), "GameOverScreen", Placement::Fill());
  auto& result = root.AddComponent<GameOver>();
  result.spawner = &spawner;
  result.audioSource = &ClickSource(root);
  W::MakeVeil(root);
  GameObject& panel = W::MakePanel(root, "Panel", {0, 60}, {900, 1200});
  Image& logo = MakeImage(panel, "Logo", Placement::At({0, 440}, {200, 200}), Sprite::Load("Images/MiniGames/GameOver"));
  logo.preserveAspect = true;
  logo.raycastTarget = false;
  Label(panel, "Title", Placement::At({0, 290}, {800, 100}), "GAME OVER", 76);
  // Adds a caption on the left and its figure on the right at the same height, and returns the
  // figure for GameOver to fill. The row "Score" yields the objects "ScoreCaption" and "Score".
  const auto row = [&panel](const char* name, const char* caption, float y) -> Text& {
    Label(panel, std::string(name) + "Caption", Placement::At({-170, y}, {400, 80}), caption, 50, W::Quiet).alignment =
        Align::Left;
    Text& value = Label(panel, name, Placement::At({170, y}, {400, 80}), "0", 60);
    value.alignment = Align::Right;
    return value;
  };
  result.scoreText = &row("Score", "SCORE", 160);
  result.highScoreText = &row("Best", "BEST", 70);
  result.collectedText = &row("Coins", "COINS", -20);
  Image& coin = MakeImage(panel, "CoinIcon", Placement::At({-150, -20}, {70, 70}), Sprite::Load(CoinPicture));
  coin.raycastTarget = false;

  W::MakeControl(panel, "PlayAgain", Placement::At({0, -170}, {600, 130}), "Play again", "Images/MiniGames/Replay",
                 W::Go, false)
      .onClick.Add({&result, &GameOver::PlayAgain});
  W::MakeControl(panel, "Home", Placement::At({-160, -330}, {290, 120}), "Home", "Images/MiniGames/Home", W::Quiet,
                 false)
      .onClick.Add({&result, &GameOver::HomePressed});
  W::MakeControl(panel, "Shop", Placement::At({160, -330}, {290, 120}), "Hats", "Images/Icons/Shop",
                 UI::Palette::Accent, false)
      .onClick.Add({&result, &GameOver::ShopPressed});
  W::MakeControl(panel, "Leaderboard", Placement::At({0, -480}, {600, 120}), "Leaderboard", "Images/Icons/Trophy",
                 W::Video, false)
      .onClick.Add({&result, &GameOver::LeaderboardPressed});
  // Stays off until GameSceneFlow::ShowResult, so the zeros in the rows are placeholders that
  // ShowGameOver overwrites.
  root.SetActive(false);
  return result;
}

}  // namespace

GameObject& MenuBoxTemplate() {
  static constexpr const char* Path = "StackJump/MenuBox";
  // The template is registered on the first call and found by its path on later ones, so building
  // the scene again does not register it twice.
  if (!Templates::Find(Path)) {
    Templates::Register(Path, []() -> GameObject& {
      GameObject& box = GameObject::Create("MenuBox");
      // Dropped a little askew, so that the pile topples off the plinth instead of growing into the sky.
      box.transform().SetLocalRotation(12);
      box.AddComponent<SpriteRenderer>().sprite = UnitSprite(MenuBoxPicture);
      box.AddComponent<Rigidbody2D>();
      // One unit square, like the picture from UnitSprite, so the scale MainMenu picks fits both:
      // {2, 1, 1} gives a box twice as wide to the eye and to the physics.
      box.AddComponent<BoxCollider2D>().size = {1, 1};
      return box;
    });
  }
  return *Templates::Find(Path);
}

GameObject& CoinTemplate() {
  static constexpr const char* Path = "StackJump/Coin";
  if (!Templates::Find(Path)) {
    Templates::Register(Path, []() -> GameObject& {
      GameObject& coin = GameObject::Create("Coin");
      coin.transform().SetLocalScale({0.5f, 0.5f, 1});
      GameObject& square = GameObject::Create("HollowSquare", &coin);
      auto& ring = square.AddComponent<SpriteRenderer>();
      ring.sprite = UnitSprite(WorldSprites::Ring);
      ring.color = Gold;
      ring.sortingOrder = 1100;
      square.SetActive(false);
      auto& picture = coin.AddComponent<SpriteRenderer>();
      picture.sprite = UnitSprite(CoinPicture);
      picture.sortingOrder = 1100;
      auto& trigger = coin.AddComponent<CircleCollider2D>();
      // A trigger reports the touch to CoinCollectable::OnTriggerEnter2D without pushing the hero
      // aside.
      trigger.isTrigger = true;
      // In the coin's own units: at the scale of 0.5 it reaches 0.25 in the world, half the width
      // of the picture, so the circle fits the coin.
      trigger.radius = 0.5f;
      coin.AddComponent<CoinCollectable>();
      return coin;
    });
  }
  return *Templates::Find(Path);
}

void BuildMainMenuScene() {
  const DeferredWake untilWired;
  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.transform().SetPosition({0, 2, -10});
  auto& camera = cameraObject.AddComponent<Camera>();
  camera.orthographicSize = 8;
  camera.backgroundColor = Sky;
  Clouds({{-2.6f, 7.5f, 5}, {2.4f, 5.2f, 5}, {-2.2f, 1.5f, 5}, {2.6f, -1.5f, 5}});
  MenuGround();
  MakeMenuScreen();
  FPSDisplay::Make();
}

void BuildGameScene() {
  const DeferredWake untilWired;
  StackWorld world = BuildWorld();
  // No second chance in this front end.
  world.hero.chances().LifeUsed = true;
  world.hero.chances().VideoUsed = true;
  // The spawner gets the template itself, while the scene's first coin is a separate instance
  // placed below.
  world.spawner.coinPrefab = &CoinTemplate();
  // Above the third box, within reach of the jump from the second.
  const Vec3 hero = world.hero.transform().position();
  // Reckoned from the hero's start and the height of one step, so the coin moves along if either
  // changes. The x of 0 is the middle of the stack.
  Instantiate(CoinTemplate()).transform().SetPosition({0, hero.y + 3 * PlayerMovement::DeltaMoveY() + 0.9f, 0});

  MakeEventSystem();
  Canvas& canvas = MakeCanvas(nullptr, "Canvas");
  GameObject& hud = canvas.gameObject();
  GameObject& info = MakeRect(hud, "InfoPanel", Placement::Fill());
  world.spawner.scoreText = &UI::MakeXText(info, "Score", Placement::At({0, -220}, {600, 160}, Align::Top), "0", 130,
                                           Color::White());
  GameObject& countdownLayer = MakeRect(hud, "ContinueGUI", Placement::Fill());
  auto& countdown = countdownLayer.AddComponent<CountdownText>();
  countdown.Text = &UI::MakeXText(countdownLayer, "Countdown", Placement::At({0, 200}, {400, 300}), {}, 220,
                                  Color::White());
  // Wired to the hero but switched off, so no countdown shows when the scene opens.
  countdownLayer.SetActive(false);
  world.hero.InfoPanel = &info;
  world.hero.ContinueGUI = &countdownLayer;
  world.hero.CountdownText = &countdown;

  // Sits on the play canvas, which stays active; the result screen starts switched off and could
  // not watch for the end of the run itself.
  auto& flow = hud.AddComponent<GameSceneFlow>();
  flow.hero = &world.hero;
  flow.resultScreen = &MakeResultScreen(world.spawner);
  FPSDisplay::Make();
}

// Must run before anything loads one of these scenes by name. The names come from SceneNames,
// which the menu, the shop items and the result screen use as well.
void RegisterScenes() {
  SceneLoader::Register(SceneNames::MainMenuScene, BuildMainMenuScene);
  SceneLoader::Register(SceneNames::GameScene, BuildGameScene);
}

void GameSceneFlow::Start() { StartCoroutine(StartRun()); }

engine::Task GameSceneFlow::StartRun() {
  // After the hero's own start-up, which puts the game back at its start menu.
  co_await NextFrame();
  // The hero may have gone during the frame waited for.
  if (!hero) co_return;
  // Both calls are made here without any input, so the tap on the start screen is enough and the
  // run begins without a second one.
  hero->StartGame();
  hero->StartTap();
}

void GameSceneFlow::Update() {
  // The state stays at GameOver over many frames. Without _ended, every one of them would start
  // another ShowResult, and each would add the run's coins to the balance again.
  if (_ended || GameStateManager::GameState() != State::GameOver) return;
  _ended = true;
  StartCoroutine(ShowResult());
}

engine::Task GameSceneFlow::ShowResult() {
  // Past the knock-back, and past the moment a landing of the last instant is taken back.
  co_await WaitForSeconds(ResultDelay);
  // The scene may have been left during the delay.
  if (!resultScreen) co_return;
  // Switched on and filled with no wait in between, so the placeholder zeros do not get a frame of
  // their own.
  resultScreen->gameObject().SetActive(true);
  resultScreen->ShowGameOver();
}

}  // namespace MiniGames::StackJump::Template
