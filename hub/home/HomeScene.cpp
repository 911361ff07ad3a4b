/*
 * Builds the widgets of the hub's front page and hands them to Home, which gives them their
 * behaviour when it becomes active and is shown. Build lays out the page from the top down and
 * leaves the playground pager to MakePages. That fills the button, lock and dot lists in
 * playground order, which Home relies on to turn a position into an id.
 */
#include "data/DataService.h"
#include "framework/scenes/ScreenBuilder.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "framework/ui/WidgetBuilders.h"
#include "hub/home/Home.h"
#include "platform/ui/Mask.h"

// The scene content of Home.
namespace Scenes {

using namespace engine;
namespace Palette = UI::Palette;

namespace {

constexpr Vec2 PageSize{960, 660};
constexpr float PagerTop = -410;
constexpr Color LockShade = Color::Hex(0x2B2118).WithAlpha(0.55f);

// One page per playground of the table: its picture is the way in, and a lock covers it until it opens.
void MakePages(Home& home, GameObject& page) {
  // Placed by its centre: -410 - 330 = -740 from the top, so the window covers -410 to -1070.
  GameObject& window =
      MakeRect(page, "Playgrounds", Placement::At({0, PagerTop - PageSize.y / 2}, PageSize, Align::Top));
  // Cuts off the pages that lie beside the window.
  window.AddComponent<Mask>();
  auto& pager = window.AddComponent<ScrollSnap>();
  pager.content = &RectTransform::Of(MakeRect(window, "Content", Placement::Fill()));
  home._horizontalScrollSnap = &pager;

  // The screen is built even when the tables failed to load, so that it can say so.
  const Data::DataService* tables = G::services()._dataService.get();
  // Without tables the configured maximum decides the number of pages.
  const int pages = tables ? static_cast<int>(tables->PlaygroundData().size()) : C::GameplayConfig::MaxUnlockPlayground;
  for (int i = 0; i < pages; ++i) {
    Data::Playground playground;
    playground.BackgroundId = i;
    // Without tables, a playground that has just its BackgroundId set yields the path by the same
    // rule.
    const std::string background = (tables ? tables->PlaygroundData()[i] : playground).BackgroundPath();
    GameObject& slot = MakeRect(pager.content->gameObject(), "Page" + std::to_string(i), Placement::Fill());
    UI::XButton& button =
        UI::MakeXButton(slot, "PlaygroundBtn" + std::to_string(i), Placement::Fill(20), "", Color::White());
    GameObject& picture = button.gameObject();
    // Stretched to fill the page, whatever the picture's proportions.
    UI::MakeXImage(picture, "Background", Placement::Fill(12), background)._image->preserveAspect = false;
    home._playgroundBtn.emplace_back(&button);

    // A child of the button's picture made after the background, so it covers it.
    GameObject& lock =
        MakeImage(picture, "LockPanel", Placement::Fill(12), Sprite::RoundedRect(30), LockShade).gameObject();
    UI::MakeXImage(lock, "Lock", Placement::At({0, 40}, {200, 200}), "Images/Popups/Lock");
    MakeText(lock, "Locked", Placement::At({0, -130}, {700, 80}), "Collect stickers to open", 48, Color::White());
    home._lockPanels.emplace_back(&lock);
  }

  // 40 below the window's lower edge: -410 - 660 - 40 = -1110.
  const float dotsY = PagerTop - PageSize.y - 40;
  home._dotActive = Sprite::Load("Images/Icons/DotActive");
  home._dotDeactive = Sprite::Load("Images/Icons/DotDeactive");
  for (int i = 0; i < pages; ++i) {
    // Centres the row for odd and even counts alike: four dots, 60 apart, stand at -90, -30, 30
    // and 90.
    const float x = (i - (pages - 1) / 2.0f) * 60;
    home._dots.emplace_back(
        &UI::MakeXImage(page, "Dot" + std::to_string(i), Placement::At({x, dotsY}, {40, 40}, Align::Top), ""));
    // The first dot is lit here, before the pager has reported a page.
    home._dots.back()->SetSprite(i == 0 ? home._dotActive : home._dotDeactive);
  }
}

UI::XButton& MakeIconButton(GameObject& parent, const char* name, const Placement& placement, const char* icon,
                            const char* caption) {
  UI::XButton& button = UI::MakeXButton(parent, name, placement, "");
  // With a caption the icon moves to the left edge and the text takes the rest: a button 360 wide
  // leaves 240 for it. Without one the icon sits in the centre.
  const bool captioned = *caption != 0;
  UI::MakeXImage(button.gameObject(), "Icon",
                 Placement::At({captioned ? 70.0f : 0.0f, 0}, {80, 80}, captioned ? Align::Left : Align::Center), icon);
  if (captioned) {
    MakeText(button.gameObject(), "Caption", Placement::At({50, 0}, {placement.size.x - 120, 90}), caption, 56,
             Color::White());
  }
  return button;
}

}  // namespace

void Home::Build() {
  const auto [home, canvas] = Qx::BuildScreen<Home>();
  GameObject& page = MakeImage(canvas, "Page", Placement::Fill(), nullptr, Palette::Paper).gameObject();
  // The top 150 units are the banner's.
  home.FishPanel = &UI::FishPanel::Make(page, {0, -215});
  home.MenuBtn = &MakeIconButton(page, "MenuBtn", Placement::At({100, -345}, {130, 110}, Align::TopLeft),
                                 "Images/Icons/Settings", "");
  home.RoomText = &UI::MakeXText(page, "RoomText", Placement::At({40, -345}, {640, 90}, Align::Top), "", 64);
  MakePages(home, page);

  // Needs the fish panel, so that must be made first.
  home.DailyChallengeController =
      &Gameplay::Controllers::DailyChallengeStreakController::Make(page, {0, -1395}, *home.FishPanel);

  home.ShopBtn = &MakeIconButton(page, "ShopBtn", Placement::At({230, 130}, {360, 150}, Align::BottomLeft),
                                 "Images/Icons/Shop", "Shop");
  home.PlayBtn = &UI::MakeXButton(page, "PlayBtn", Placement::At({-300, 130}, {480, 150}, Align::BottomRight), "Play",
                                  Color::Hex(0x4CAF50));
  home.PlayBtn->_optText->fontSize = 72;
}

}  // namespace Scenes
