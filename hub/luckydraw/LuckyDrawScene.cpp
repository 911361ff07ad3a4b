// The content of the "LuckyDraw" view: the wheel with its eight prize slots and ring of bulbs, the pointer above
// it, the message and the Watch button.
#include <cmath>
#include <numbers>
#include <string>

#include "data/LuckyDraw.h"
#include "framework/scenes/ScreenBuilder.h"
#include "framework/ui/WidgetBuilders.h"
#include "hub/luckydraw/LuckyDrawController.h"
#include "hub/popups/ReceiveReward.h"
#include "platform/render/Texture.h"

namespace Scenes {

using namespace engine;

namespace {

constexpr Vec2 WheelCentre{0, 80};
constexpr float WheelSize = 880;
constexpr float SlotRadius = 285;
constexpr int BulbCount = 16;
// With eight slots this is 45 degrees.
constexpr float SlotDegrees = 360.0f / Data::LuckyDraw::SlotCount;

// A picture drawn here rather than imported: the wheel's face is eight plain sectors.
SpritePtr SvgSprite(std::string svg) { return Sprite::Create(Texture::FromSvg(std::move(svg))); }

// Sectors centred on each slot, alternating two colours, in a 200-unit box.
SpritePtr WheelFace() {
  std::string paths;
  // A point on the circle of radius 100, clockwise from the top. SVG's y axis points down, hence
  // the minus: 0 degrees gives (0, -100) and 90 degrees gives (100, 0).
  const auto at = [](float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return std::to_string(100 * std::sin(radians)) + " " + std::to_string(-100 * std::cos(radians));
  };
  for (int slot = 0; slot < Data::LuckyDraw::SlotCount; ++slot) {
    const float middle = SlotDegrees * static_cast<float>(slot);
    // Each path goes from the centre to one edge, along the arc and back. Slot 0 spans -22.5 to
    // 22.5 degrees and slot 1 spans 22.5 to 67.5. The arc flags 0 and 1 ask for the short arc
    // drawn clockwise, which is right while a sector is under 180 degrees. The two colours
    // alternate all the way round only with an even number of slots.
    paths += "<path d='M0 0 L" + at(middle - SlotDegrees / 2) + " A100 100 0 0 1 " + at(middle + SlotDegrees / 2) +
             " Z' fill='" + (slot % 2 ? "#FFE3B3" : "#FFF6E5") + "' stroke='#E9B872' stroke-width='1.2'/>";
  }
  // The view box runs from -100 to 100 both ways, which puts the paths' starting point 0 0 in the
  // middle of the picture.
  return SvgSprite("<svg xmlns='http://www.w3.org/2000/svg' width='400' height='400' viewBox='-100 -100 200 200'>" +
                   paths + "</svg>");
}

SpritePtr Pointer() {
  // A triangle with its tip down at (60, 140). The margin of 10 leaves room for the half of the
  // 8-unit outline that falls outside the path.
  return SvgSprite(
      "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='150' viewBox='0 0 120 150'>"
      "<path d='M10 10 H110 L60 140 Z' fill='#E4685D' stroke='#FFFFFF' stroke-width='8' stroke-linejoin='round'/>"
      "</svg>");
}

UI::SlotItem& MakeSlot(GameObject& wheel, int index) {
  const float degrees = SlotDegrees * static_cast<float>(index);
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  // Here y points up, so the cosine keeps its sign, unlike in the wheel's face: index 2 is at 90
  // degrees and lands at (285, 0), right of the centre. Names count from 1, so index 0 is "Slot1".
  GameObject& slot = MakeRect(wheel, "Slot" + std::to_string(index + 1),
                              Placement::At({SlotRadius * std::sin(radians), SlotRadius * std::cos(radians)}, {230, 250}));
  // Clockwise from the top, each facing out from the centre.
  slot.transform().SetLocalRotation(-degrees);
  // Positions are in the slot's own turned frame, where up means away from the wheel's centre. The
  // icon at +40 therefore lies nearer the rim, and the value at -85 nearer the middle.
  Image& icon = MakeImage(slot, "Icon", Placement::At({0, 40}, {150, 150}), nullptr);
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  auto& keyed = icon.gameObject().AddComponent<UI::XStaticImage>();
  keyed._img = &icon;
  // The icon set comes from the reward popup, so the wheel and the popup share one list of
  // pictures.
  keyed._spriteKeys = Popups::ReceiveReward::RewardIcons();
  auto& item = slot.AddComponent<UI::SlotItem>();
  item.Image = &keyed;
  item.Text = &UI::MakeXText(slot, "Value", Placement::At({0, -85}, {220, 70}), "", 50, UI::Palette::Ink);
  return item;
}

void MakeLights(LuckyDrawController& screen, GameObject& parent) {
  auto& light = parent.AddComponent<UI::LuckyDrawLight>();
  // The bulbs hang under two parents by colour, so each colour can be switched as a group, while
  // the component also gets every bulb in a list.
  GameObject& white = MakeRect(parent, "White", Placement::Fill());
  GameObject& yellow = MakeRect(parent, "Yellow", Placement::Fill());
  light._white = &white;
  light._yellow = &yellow;
  const SpritePtr bulb = Sprite::Load("Images/Gacha/Light");
  for (int index = 0; index < BulbCount; ++index) {
    const float radians = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / BulbCount;
    // The radius is 880 / 2 - 4 = 436, between the wheel's edge at 425 and the rim's at 465.
    const Vec2 at{(WheelSize / 2 - 4) * std::sin(radians), (WheelSize / 2 - 4) * std::cos(radians)};
    // Bulbs are 22.5 degrees apart, so the even, white ones line up with the middles of the eight
    // slots and the odd, yellow ones with the borders between them.
    const bool isWhite = index % 2 == 0;
    Image& image = MakeImage(isWhite ? white : yellow, "Bulb" + std::to_string(index), Placement::At(at, {64, 64}),
                             bulb, isWhite ? Color::White() : Color::Hex(0xFFD43B));
    image.raycastTarget = false;
    (isWhite ? light._whiteLights : light._yellowLights).emplace_back(&image.gameObject());
  }
  screen.Light = &light;
}

}  // namespace

void LuckyDrawController::Build() {
  const auto [screen, canvas] = Qx::BuildScreen<LuckyDrawController>();
  GameObject& page = MakeImage(canvas, "Page", Placement::Fill(), Sprite::Square(), Color::Hex(0xFCE9C8)).gameObject();
  // The top 150 units are the banner's.
  screen.CloseBtn = &UI::MakeXButton(page, "CloseBtn", Placement::At({100, -250}, {130, 110}, Align::TopLeft), "");
  UI::MakeXImage(screen.CloseBtn->gameObject(), "Icon", Placement::At({}, {70, 70}), "Images/Icons/Close");
  UI::MakeXText(page, "Title", Placement::At({0, -250}, {600, 130}, Align::Top), "Lucky Draw", 72);

  GameObject& stand = MakeRect(page, "Stand", Placement::At(WheelCentre, {WheelSize, WheelSize}));
  MakeImage(stand, "Rim", Placement::At({}, Vec2{1, 1} * (WheelSize + 50)), Sprite::Circle(), Color::Hex(0xE4685D))
      .raycastTarget = false;
  // Only the slots are children of the wheel. The lights, the centre and the pointer hang on the
  // stand beside it, so they stay still while the wheel turns.
  GameObject& wheel = MakeImage(stand, "Wheel", Placement::At({}, {WheelSize - 30, WheelSize - 30}), WheelFace())
                          .gameObject();
  screen.Wheel = &wheel.transform();
  // The leading :: is needed, because inside this class plain Data means its own nested struct.
  // The slots are added clockwise from the top, and this order is the index that prizes and
  // weights are matched by.
  for (int index = 0; index < ::Data::LuckyDraw::SlotCount; ++index) screen.Slots.emplace_back(&MakeSlot(wheel, index));
  GameObject& lights = MakeRect(stand, "Light", Placement::Fill());
  MakeLights(screen, lights);
  GameObject& centre = MakeImage(stand, "Center", Placement::At({}, {190, 190}), Sprite::Circle(), Color::White()).gameObject();
  UI::MakeXImage(centre, "Kivo", Placement::At({}, {130, 130}), "Images/Kivo");
  screen.Center = &centre.transform();
  // Centred 450 units above the middle and 138 high, so the tip reaches down past the wheel's edge
  // at 425. The size keeps nearly the 120 to 150 proportions of the drawing.
  MakeImage(stand, "Pointer", Placement::At({0, WheelSize / 2 + 10}, {110, 138}), Pointer()).raycastTarget = false;

  // Left empty here, since updateUI() and the countdown write the text.
  screen.Msg = &UI::MakeXText(page, "Msg", Placement::At({0, 300}, {960, 170}, Align::Bottom), "", 50);
  screen.WatchAdBtn = &UI::MakeXButton(page, "WatchAdBtn", Placement::At({0, 120}, {460, 140}, Align::Bottom), "Watch");
}

}  // namespace Scenes
