// The content of the "Gacha" scene: the machine in the world, its capsules and lights, and the canvas with the
// counters, the buttons and the result board.
#include <cmath>
#include <numbers>

#include "data/DataService.h"
#include "framework/scenes/ScreenBuilder.h"
#include "framework/startup/G.h"
#include "framework/ui/WidgetBuilders.h"
#include "hub/effects/EffectTemplates.h"
#include "hub/gacha/GachaMachine.h"
#include "platform/physics/Collider2D.h"

namespace Gacha {

using namespace engine;

namespace {

// Half of the view, so the camera shows 19.2 world units from top to bottom. The canvas pieces
// that belong to the machine stand at the world position times 100: the price text at {190, -155}
// lies on the "Counter" box at {1.9, -1.55}. A new height, or a moved machine part, puts the two
// out of step.
constexpr float HalfHeight = 9.6f;      // the camera's, in world units
// With the radius below, the glass reaches from y = -1.7 to y = 4.9.
constexpr Vec2 DomeCentre{0, 1.6f};
constexpr float DomeRadius = 3.3f;
constexpr float CapsuleScale = 3.0f;    // 0.36 units a picture, so about 1.1 units across
constexpr float CapsuleRadius = 0.18f;  // before the scale
constexpr Vec2 BodyPosition{0, -4.6f};  // the outlet's tray, where the drawn capsule lands
// LightManager pairs light i with light i + 3, so its three pairs need six.
constexpr int LightCount = 6;
constexpr Color MachineRed = Color::Hex(0xE4685D);
constexpr Color MachineDark = Color::Hex(0xB5473F);

SpriteRenderer& MakeSprite(GameObject* parent, std::string name, Vec2 position, Vec2 scale, SpritePtr sprite,
                           Color color = {}, int order = 0) {
  GameObject& object = GameObject::Create(std::move(name), parent);
  object.transform().SetLocalPosition(position);
  object.transform().SetLocalScale({scale.x, scale.y, 1});
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.color = color;
  renderer.sortingOrder = order;
  return renderer;
}

// A box with round corners of `radius`, from squares and discs: a rounded sprite would round a fixed share of
// its size, which at the machine's proportions makes blobs.
void MakeRoundedBox(GameObject& parent, std::string name, Vec2 centre, Vec2 size, float radius, Color color,
                    int order) {
  // The parts are children of `box` and placed round its centre, so the box moves as one.
  GameObject& box = GameObject::Create(std::move(name), &parent);
  box.transform().SetLocalPosition(centre);
  const SpritePtr square = Sprite::Square(), disc = Sprite::Circle();
  // Two crossing bars leave just the corners open. For "Foot", 8.2 by 1.0 with radius 0.4, they
  // measure 8.2 by 0.2 and 7.4 by 1.0. The radius must stay within half the shorter side, or a
  // bar's size turns negative. The parts overlap, so a translucent colour would show the seams.
  MakeSprite(&box, "Across", {}, {size.x, size.y - 2 * radius}, square, color, order);
  MakeSprite(&box, "Down", {}, {size.x - 2 * radius, size.y}, square, color, order);
  for (const float x : {-1.0f, 1.0f}) {
    for (const float y : {-1.0f, 1.0f}) {
      // Each disc is drawn in from the corner by the radius so that it just touches both outer
      // sides; for "Foot" the centres are at x = ±3.7 and y = ±0.1.
      MakeSprite(&box, "Corner", {x * (size.x / 2 - radius), y * (size.y / 2 - radius)}, {2 * radius, 2 * radius}, disc,
                 color, order);
    }
  }
}

// A collider without a renderer: it stops capsules but draws nothing, so what the player sees must
// be built separately to match. The position is relative to `parent`.
void MakeWall(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
  GameObject& wall = GameObject::Create(std::move(name), &parent);
  wall.transform().SetLocalPosition(position);
  wall.AddComponent<BoxCollider2D>().size = size;
}

// The position in this list is the colour number that `myColor` holds, so the order of the
// pictures matters.
std::vector<SpritePtr> CapsuleColours() {
  std::vector<SpritePtr> colours;
  for (int colour = 0; colour < 4; ++colour) colours.push_back(Sprite::Load("Images/Gacha/Capsule_" + std::to_string(colour)));
  return colours;
}

// `colours` must not be empty, as the first picture is the starting one. A caller that wants
// another colour sets the sprite afterwards. Sorting order 3 puts a capsule in front of the glass
// (1) and the outlet (2).
GachaBall& MakeCapsule(GameObject* parent, std::string name, Vec2 position, const std::vector<SpritePtr>& colours) {
  SpriteRenderer& renderer = MakeSprite(parent, std::move(name), position, {CapsuleScale, CapsuleScale}, colours[0], {}, 3);
  auto& body = renderer.gameObject().AddComponent<Rigidbody2D>();
  auto& collider = renderer.gameObject().AddComponent<CircleCollider2D>();
  collider.radius = CapsuleRadius;
  collider.bounciness = 0.3f;
  auto& ball = renderer.gameObject().AddComponent<GachaBall>();
  ball.listColorBall = colours;
  ball._renderer = &renderer;
  ball._body = &body;
  return ball;
}

// The glass dome with its ring of lights, the body with its outlet, and the walls that keep the capsules in.
void BuildMachine(GachaMachine& gacha, GameObject& world, const std::vector<SpritePtr>& colours) {
  const SpritePtr disc = Sprite::Circle();
  constexpr Color Slot = Color::Hex(0x3A2A25);
  GameObject& machine = GameObject::Create("Machine", &world);
  // The sorting orders stack the machine: foot and rim at 0, front, cap and glass at 1, dark
  // openings and lights at 2, capsules at 3 and the player's capsule at 4.
  MakeRoundedBox(machine, "Foot", {0, -7.0f}, {8.2f, 1.0f}, 0.4f, MachineDark, 0);
  MakeRoundedBox(machine, "Front", {0, -4.1f}, {7.0f, 5.4f}, 0.6f, MachineRed, 1);
  MakeRoundedBox(machine, "Counter", {1.9f, -1.55f}, {1.7f, 0.75f}, 0.2f, Slot, 2);
  MakeRoundedBox(machine, "Cap", {0, DomeCentre.y + DomeRadius + 0.3f}, {2.6f, 0.9f}, 0.3f, MachineRed, 1);
  // Half a unit wider than the glass and one order behind it, so a band of 0.25 shows all round.
  MakeSprite(&machine, "Rim", DomeCentre, Vec2{1, 1} * (2 * DomeRadius + 0.5f), disc, Color::White().WithAlpha(0.9f));
  MakeSprite(&machine, "Glass", DomeCentre, Vec2{1, 1} * (2 * DomeRadius), disc, Color::Hex(0xCDEBF7), 1);
  MakeRoundedBox(machine, "Slot", {1.9f, -2.75f}, {0.35f, 1.1f}, 0.15f, Slot, 2);
  MakeRoundedBox(machine, "Outlet", {BodyPosition.x - 0.24f, BodyPosition.y + 0.35f}, {2.3f, 2.0f}, 0.4f, Slot, 2);

  // A closed ring of edges round the dome, and the outlet's tray.
  GameObject& dome = GameObject::Create("Walls", &machine);
  // The ring's points and the floor are measured from the dome's centre, which this object stands
  // on.
  dome.transform().SetLocalPosition(DomeCentre);
  // Edges rather than a circle collider, which is solid and would push the capsules out instead of
  // holding them in.
  auto& ring = dome.AddComponent<EdgeCollider2D>();
  constexpr int Sides = 32;
  for (int side = 0; side <= Sides; ++side) {
    // There are 33 points for 32 sides. The remainder turns the last one back to angle 0, so it
    // equals the first exactly and rounding leaves no gap in the ring.
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(side % Sides) / Sides;
    ring.points.push_back({DomeRadius * std::cos(angle), DomeRadius * std::sin(angle)});
  }
  // The capsules rest on a floor above the body rather than sinking behind it.
  MakeWall(dome, "Floor", {0, -DomeRadius + 0.75f}, {2 * DomeRadius, 0.3f});
  GameObject& body = GameObject::Create("Body", &machine);
  body.transform().SetLocalPosition(BodyPosition);
  // The tray and its sides share the outlet's centre, x = -0.24. The sides leave 2.1 units between
  // them for a capsule 1.08 across, which comes to rest with its centre about 0.16 below
  // BodyPosition.
  MakeWall(body, "Tray", {-0.24f, -0.9f}, {2.2f, 0.4f});
  MakeWall(body, "TrayLeft", {-1.44f, 0.2f}, {0.3f, 2.2f});
  MakeWall(body, "TrayRight", {0.96f, 0.2f}, {0.3f, 2.2f});
  gacha.Body = &body;

  GameObject& balls = GameObject::Create("BallBox", &machine);
  gacha.BallBox = &balls;
  // Starting places from the dome's centre. The closest two are 1.2 apart, more than a capsule's
  // 1.08, and the outermost capsule ends about 2.5 from the centre, inside the radius of 3.3. Keep
  // both margins when changing them, or the physics starts with bodies overlapping.
  const Vec2 places[] = {{-1.8f, -0.7f}, {-0.6f, -1.3f}, {0.6f, -1.3f}, {1.8f, -0.7f},
                         {-1.2f, 0.4f},  {0.0f, -0.1f},  {1.2f, 0.4f}};
  for (std::size_t index = 0; index < std::size(places); ++index) {
    // BallBox is not moved to the dome, so the centre is added here.
    GachaBall& ball = MakeCapsule(&balls, "GachaBall" + std::to_string(index + 1), DomeCentre + places[index], colours);
    // Deals the colours in turn: with four pictures the seven capsules get 0, 1, 2, 3, 0, 1, 2.
    // The sprite has to follow, because MakeCapsule gave them all the first picture.
    ball.myColor = static_cast<int>(index % colours.size());
    ball._renderer->sprite = colours[ball.myColor];
    gacha.listGachaBall.emplace_back(&ball);
  }
  gacha.totalBall = static_cast<int>(gacha.listGachaBall.size());

  // Templates: never live themselves.
  GameObject& templates = GameObject::Create("Templates", &machine);
  // Switched off before the capsules are added, so neither one shows or falls.
  templates.SetActive(false);
  gacha.Ball = &MakeCapsule(&templates, "Ball", DomeCentre, colours);
  gacha.BallForUser = &MakeCapsule(&templates, "BallForUser", {}, colours);
  // One above the other capsules, so that a copy is drawn in front of them.
  gacha.BallForUser->_renderer->sortingOrder = 4;

  auto& lights = machine.AddComponent<LightManager>();
  const SpritePtr bulb = Sprite::Load("Images/Gacha/Light");
  // A row along the top of the body, so that the pairs chase across it.
  for (int light = 0; light < LightCount; ++light) {
    // The row runs from x = -3.0 to 0.6 and ends before the "Counter" box, whose left side is at
    // 1.05.
    const Vec2 at{-3.0f + 0.72f * static_cast<float>(light), -2.0f};
    lights.listLed.emplace_back(&MakeSprite(&machine, "Led" + std::to_string(light), at, {1.7f, 1.7f}, bulb, {}, 2));
  }
  // Darkens the lights found in the list, so it has to follow the loop that fills it.
  lights.SetStopSpin();
  gacha.Lights = &lights;
}

// Pictures here are decoration: they keep their proportions and take no touches, so one laid on a
// button does not catch the tap.
Image& MakePicture(GameObject& parent, std::string name, const Placement& placement, const std::string& path) {
  Image& image = MakeImage(parent, std::move(name), placement, Sprite::Load(path));
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

// Returns the number's text, which carries `name` itself; its back and icon get the name with a
// suffix. `iconOut` may be null when the caller has no use for the icon's place.
UI::XText& MakeCounter(GameObject& bar, const char* name, float x, const char* icon, Handle<Transform>* iconOut) {
  // A radius of 55 is half the height of 110, which rounds the ends fully.
  GameObject& back = MakeImage(bar, std::string(name) + "Back", Placement::At({x, 0}, {300, 110}),
                               Sprite::RoundedRect(55), Color::White().WithAlpha(0.85f)).gameObject();
  Image& picture = MakePicture(back, std::string(name) + "Icon", Placement::At({-105, 0}, {100, 100}), icon);
  if (iconOut) *iconOut = &picture.transform();
  return UI::MakeXText(back, name, Placement::At({40, 0}, {200, 100}), "0", 52);
}

// The board that covers the screen while a result shows; Back stays above it.
void BuildResultBoard(GachaMachine& gacha, GameObject& canvas, const std::vector<SpritePtr>& colours) {
  GameObject& board = MakeRect(canvas, "BoardGetSticker", Placement::Fill());
  gacha.BoardGetSticker = &board;
  // Alpha 0 at first, so switching the object on shows nothing until the alpha is raised.
  gacha.BgAnimGetSticker = &MakeImage(board, "BgAnimGetSticker", Placement::Fill(), Sprite::Square(),
                                      Color::Hex(0x2B1E3A).WithAlpha(0));
  gacha.LightAnimGetSticker = &MakePicture(board, "LightAnimGetSticker", Placement::At({0, 120}, {560, 560}),
                                           "Images/Gacha/Glow");
  gacha.LightAnimGetSticker->color = Color::White().WithAlpha(0.45f);
  auto& firework = MakeImage(board, "AnimFirework", Placement::At({0, 160}, {1000, 1000}), nullptr).gameObject();
  // An Image without a sprite can paint a plain rectangle, as the page of Home does. Disabled, it
  // leaves the drawing to the SkeletonGraphic added next.
  firework.GetComponent<Image>()->SetEnabled(false);
  auto& burst = firework.AddComponent<SkeletonGraphic>();
  burst.skeleton.SetData({nullptr, {{"eff_get_sticker_gacha", 1.6f, Motion::Burst, Sprite::Load("Images/Icons/Star")}}});
  gacha.AnimFirework = &burst;
  gacha.StickerPanel = &MakeRect(board, "StickerPanel", Placement::At({0, 120}, {520, 520})).transform();
  gacha.BallAnimGetSticker = &MakePicture(board, "BallAnimGetSticker", Placement::At({}, {420, 420}), "");
  // The capsule pictures are loaded already, so the first is shared instead of being loaded by
  // path.
  gacha.BallAnimGetSticker->sprite = colours[0];
  // The placement centres the picture; this pose, low on the board and turned, replaces it.
  gacha.BallAnimGetSticker->transform().SetLocalPosition({1, -683, 0});
  gacha.BallAnimGetSticker->transform().SetLocalRotation(-200);
  gacha.NewIconSticker = &MakePicture(board, "NewIconSticker", Placement::At({250, 370}, {260, 260}),
                                      "Images/Gacha/New").gameObject();
  gacha.lbMessage = &UI::MakeXText(board, "lbMessage", Placement::At({0, -390}, {900, 200}), "", 66, Color::White());

  // Every sticker's picture, to copy onto the board.
  GameObject& pictures = GameObject::Create("Stickers", &board);
  pictures.SetActive(false);
  for (const auto& sticker : G::DataService()->StickerData()) {
    Image& picture = MakePicture(pictures, "Sticker" + std::to_string(sticker.Id), Placement::Fill(), sticker.PicturePath());
    // The id is kept beside the picture, so finding a sticker does not depend on the table's
    // order.
    gacha.Stickers.push_back({&picture.gameObject(), sticker.Id});
  }
  // Hidden last, when all handles are set. The parts are switched off as well as the board, so
  // showing the board brings up just the sticker panel and the capsule; the others need switching
  // on one by one.
  for (GameObject* hidden : {&board, gacha.NewIconSticker.get(), &firework, &gacha.lbMessage->gameObject(),
                             &gacha.BgAnimGetSticker->gameObject(), &gacha.LightAnimGetSticker->gameObject()})
    hidden->SetActive(false);
}

}  // namespace

// Builds the world first and the canvas after it. Canvas children are drawn in the order they are
// made, so the order of the blocks below is the layering: spin button and coin, result board,
// counters, flying effects, Back.
void GachaMachine::Build() {
  const auto [gacha, canvas] = Qx::BuildScreen<GachaMachine>();
  GameObject& world = GameObject::Create("World", &gacha.gameObject());
  GameObject& eye = GameObject::Create("Camera", &world);
  auto& camera = eye.AddComponent<Camera>();
  camera.orthographicSize = HalfHeight;
  camera.backgroundColor = Color::Hex(0xFFE9C7);
  gacha.m_Camera = &camera;
  // Gets no picture here. At 0.55 alpha the camera's background colour shows through it.
  gacha.Background = &MakeSprite(&world, "Background", {}, {1, 1}, nullptr, Color::White().WithAlpha(0.55f), -10);
  // Loaded once, before BuildMachine reads it, and used again for the board's capsule.
  gacha.listColorBall = CapsuleColours();
  BuildMachine(gacha, world, gacha.listColorBall);

  gacha.lb1000Sliver = &UI::MakeXText(canvas, "lb1000Sliver", Placement::At({190, -155}, {160, 70}), "0", 44,
                                     Color::White());
  // Two markers for the coin's way. The first repeats the silver counter's place, x = 200 in the
  // bar at y = 690, and the second is the "Slot" box at {1.9, -2.75} times 100. Move them along
  // with what they mark.
  gacha.ObjStart = &MakeRect(canvas, "ObjStart", Placement::At({200, 690}, {10, 10}));
  gacha.ObjEnd = &MakeRect(canvas, "ObjEnd", Placement::At({190, -275}, {10, 10}));

  // The leading spaces push the caption right, clear of the crank picture at x = -175.
  gacha.ButtonSpin = &UI::MakeXButton(canvas, "ButtonSpin", Placement::At({0, -830}, {520, 150}), "     Spin 1000");
  Image& crank = MakePicture(gacha.ButtonSpin->gameObject(), "imgButtonSpin", Placement::At({-175, 0}, {110, 110}),
                             "Images/Gacha/Crank");
  gacha.imgButtonSpin = &crank.transform();

  // The coin flies from the silver counter into the slot, where the price lights up with a small burst.
  auto& slotBurst = MakeRect(canvas, "CoinBurst", Placement::At({190, -200}, {220, 220})).AddComponent<SkeletonGraphic>();
  slotBurst.skeleton.SetData({nullptr, {{"eff_get_item", 0.6f, Motion::Burst, Sprite::Load("Images/Popups/Sparkles")}}});
  auto& coin = Instantiate(Gameplay::EffectTemplates::Get<EffectCoinBezierMove>(Gameplay::EffectTemplates::CoinBezierMove),
                           &canvas);
  // The copy is told which price text and burst belong to this screen.
  coin.lb1000Sliver = gacha.lb1000Sliver->_text;
  coin.AnimFirework = &slotBurst;
  gacha.effectCoinBezierMove = &coin;

  BuildResultBoard(gacha, canvas, gacha.listColorBall);
  // Above the board too, so that the gold of an owned sticker is seen to arrive. The top 150 units stay clear
  // for the banner.
  GameObject& bar = MakeRect(canvas, "TopBar", Placement::At({0, 690}, {1080, 130}));
  gacha.lbGoldrFish = &MakeCounter(bar, "lbGoldrFish", -130, "Images/Icons/GoldFish", &gacha.GoldIcon);
  gacha.lbSliverFish = &MakeCounter(bar, "lbSliverFish", 200, "Images/Icons/SilverFish", nullptr);
  gacha.ShopBt = &UI::MakeXButton(bar, "ShopBt", Placement::At({440, 0}, {130, 120}), "");
  MakePicture(gacha.ShopBt->gameObject(), "Icon", Placement::Fill(14), "Images/Gacha/Shop");
  // Over the board and the counters, so that the gold fish of an owned sticker is seen all the way.
  namespace Templates = Gameplay::EffectTemplates;
  auto& effects =
      MakeRect(canvas, "EffectController", Placement::Fill()).AddComponent<Gameplay::Controllers::EffectController>();
  // The gold fish is the one effect this screen offers, so other effects must be added here first.
  effects._effectPrefabs = {&Templates::Get<Gameplay::Components::Effect>(Templates::GachaGoldFish)};
  gacha.EffectController = &effects;

  // Made last, which keeps it above the board and within reach while a result shows.
  gacha.ButtonBack = &UI::MakeXButton(canvas, "ButtonBack", Placement::At({-430, 690}, {170, 120}), "Back");
}

}  // namespace Gacha
