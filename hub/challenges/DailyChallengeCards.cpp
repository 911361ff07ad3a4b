/*
 * Builds the widgets of the daily challenge area, five cards in a snapping pager under a row of
 * five numbered tabs, and wires the controllers to them. Make creates the root, the masked window
 * and the pager, then calls MakeTabs once and MakeCard for each page. The builders hand over their
 * widgets by storing pointers in the fields of the views and controllers. Tabs, pages and view
 * fields correspond by index, so their order must stay the same.
 */
#include "framework/ui/WidgetBuilders.h"
#include "hub/challenges/DailyChallengeStreakController.h"
#include "hub/effects/EffectTemplates.h"
#include "platform/ui/Mask.h"

// The scene content of the challenge cards, shared by Home and the mini-game collection.
namespace Gameplay::Controllers {

using namespace engine;
namespace Palette = UI::Palette;

namespace {

constexpr Vec2 CardSize{960, 330};
constexpr float TabRowHeight = 96;
constexpr Color Glow = Color::Hex(0xFFD45C);
constexpr Color Done = Color::Hex(0x4CAF50);

UI::Playground::DailyChallengeView& MakeCard(GameObject& pages, int index, UI::FishPanel& fishPanel) {
  GameObject& card = MakeRect(pages, "Challenge" + std::to_string(index + 1) + "View", Placement::Fill());
  auto& view = card.AddComponent<UI::Playground::DailyChallengeView>();
  view._fishPanel = &fishPanel;
  // The silver counter is where the reward coin flies to; it starts from the first highlight
  // object below.
  view._totalSilverObj = &fishPanel.SilverFishValue->gameObject();

  // The page fills the pager's window; the card keeps a margin within it for its glow.
  GameObject& body = MakeRect(card, "Body", Placement::Fill(20));
  // Made before the face and 10 larger on each side, so that only a rim of it shows. It stays
  // inside the margin of 20, or the window's mask would cut it.
  GameObject& glow = MakeImage(body, "Glow", Placement::Fill(-10), Sprite::RoundedRect(46), Glow).gameObject();
  MakeImage(body, "Face", Placement::Fill(), Sprite::RoundedRect(40), Color::White());
  view._icon = &UI::MakeXImage(body, "Icon", Placement::At({100, 20}, {150, 150}, Align::Left), "");
  view._challengeNameText = &UI::MakeXText(body, "ChallengeName", Placement::At({-50, 120}, {460, 64}), "", 46);
  view._challengeNameText->_text->alignment = Align::Left;
  view._challengeDetailNameText =
      &UI::MakeXText(body, "ChallengeDetailName", Placement::At({-10, 40}, {540, 96}), "", 36, Palette::Ink);
  view._challengeDetailNameText->_text->alignment = Align::Left;

  UI::MakeXImage(body, "RewardIcon", Placement::At({-250, 116}, {64, 64}, Align::Right), "Images/Icons/SilverFish");
  view._rewardFishText =
      &UI::MakeXText(body, "RewardFish", Placement::At({-120, 116}, {150, 64}, Align::Right), "", 44);
  view._rewardFishText->_text->alignment = Align::Left;

  // The progress bar and the button share this parent, the tick and the "Done!" text share the
  // next one in the same area. The view can thus switch each group through a single list entry.
  GameObject& open = MakeRect(body, "Uncomplete", Placement::Fill());
  view._progressBar = &UI::MakeProgressBar(open, "ProgressBar", {-60, -90});
  view._goGameBtn = &UI::MakeXButton(open, "GoGameBtn", Placement::At({-120, -90}, {190, 96}, Align::Right), "Go");
  view._uncompleteObjects.emplace_back(&open);

  GameObject& done = MakeRect(body, "Complete", Placement::Fill());
  UI::MakeXImage(done, "Tick", Placement::At({-20, -90}, {80, 80}), "Images/Icons/Tick");
  MakeText(done, "Done", Placement::At({110, -90}, {200, 70}), "Done!", 46, Done);
  view._completeObjects.emplace_back(&done);

  // The spark on the reward is where the coin starts, so it comes first.
  view._highlightObjects.emplace_back(
      &MakeImage(body, "Spark", Placement::At({-330, 116}, {60, 60}, Align::Right), Sprite::Load("Images/Icons/Star"))
           .gameObject());
  view._highlightObjects.emplace_back(&glow);
  return view;
}

UI::MenuTabGroupController& MakeTabs(GameObject& root, ScrollSnap& pager) {
  auto& tabs = root.AddComponent<UI::MenuTabGroupController>();
  tabs._horizontalScrollSnap = &pager;
  for (int i = 0; i < 5; ++i) {
    // Centred on the third tab: the x positions run from -360 to 360 in steps of 180, which leaves
    // gaps of 20 between tabs 160 wide.
    UI::XButton& tab = UI::MakeXButton(root, "Tab" + std::to_string(i + 1),
                                       Placement::At({(i - 2) * 180.0f, -TabRowHeight / 2}, {160, 80}, Align::Top),
                                       std::to_string(i + 1), Palette::Track);
    tab._optText->color = Palette::Ink;
    auto& item = tab.gameObject().AddComponent<UI::MenuTabItemController>();
    item._activeBacground =
        &MakeImage(tab.gameObject(), "Active", Placement::Fill(), Sprite::RoundedRect(36), Palette::Accent)
             .gameObject();
    // Made after the button's own label, so it is moved to the first place among the siblings to
    // lie beneath it.
    item._activeBacground->SetSiblingIndex(0);
    // A star on the tab in view, a dot on the others.
    item._centerImg = &UI::MakeXImage(tab.gameObject(), "Star", Placement::At({52, 0}, {24, 24}), "");
    item._activeSprite = Sprite::Load("Images/Icons/Star");
    item._deactiveSprite = Sprite::Circle();
    // Listed from left to right, in the order in which Make adds the pages to the pager.
    tabs.ListTabButtons.emplace_back(&tab);
  }
  return tabs;
}

}  // namespace

DailyChallengeStreakController& DailyChallengeStreakController::Make(GameObject& parent, Vec2 position,
                                                                     UI::FishPanel& fishPanel) {
  // Declared first so that its scope covers all the wiring below: components are added before the
  // fields they rely on are set.
  const DeferredWake untilWired;
  // The height is the card, the tab row and a gap of 20: 330 + 96 + 20 = 446.
  GameObject& root = MakeRect(parent, "DailyChallengeController",
                              Placement::At(position, {CardSize.x, CardSize.y + TabRowHeight + 20}, Align::Top));
  auto& streak = root.AddComponent<DailyChallengeStreakController>();

  // The extra 40 makes up for the margin of 20 that MakeCard leaves on each side: a window of 1000
  // by 370 gives a card body of 960 by 330.
  GameObject& window =
      MakeRect(root, "Cards", Placement::At({0, CardSize.y / 2}, CardSize + Vec2{40, 40}, Align::Bottom));
  window.AddComponent<Mask>();
  auto& pager = window.AddComponent<ScrollSnap>();
  pager.content = &RectTransform::Of(MakeRect(window, "Content", Placement::Fill()));
  streak.TabGroupController = &MakeTabs(root, pager);

  // Addresses of the five separate fields, so that the loop below can fill them by index.
  std::array<Handle<UI::Playground::DailyChallengeView>*, 5> views{&streak.Challenge1View, &streak.Challenge2View,
                                                                   &streak.Challenge3View, &streak.Challenge4View,
                                                                   &streak.Challenge5View};
  // Over the whole screen, so that the reward coin is seen all the way to the silver counter.
  auto& effects = MakeRect(parent, "EffectController", Placement::Fill()).AddComponent<EffectController>();
  // The controller hangs under `parent`, not under the root, which keeps it clear of the window's
  // mask. All five views share it.
  effects._effectPrefabs = {&EffectTemplates::Get<Components::Effect>(EffectTemplates::CollectSilver)};
  for (int i = 0; i < 5; ++i) {
    *views[i] = &MakeCard(pager.content->gameObject(), i, fishPanel);
    (*views[i])->_effectController = &effects;
  }
  return streak;
}

}  // namespace Gameplay::Controllers
