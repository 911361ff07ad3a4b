/*
 * Lays out the bonus popup in code: a framed panel with a title, a trophy, a message, two reward
 * slots and the claim button. The handles filled here are the ones the controller later writes
 * amounts to and listens on, without null checks, so they must be set before the popup becomes
 * active.
 */
#include "framework/scenes/ScreenBuilder.h"
#include "framework/ui/WidgetBuilders.h"
#include "hub/challenges/DailyChallengeCompleted.h"
#include "hub/popups/PopupFrame.h"

// The scene content of the day's bonus popup.
namespace Scenes::Popups {

using namespace engine;

void DailyChallengeCompleted::Build() {
  const auto [popup, canvas] = Qx::BuildScreen<DailyChallengeCompleted>();
  constexpr Vec2 PanelSize{860, 900};
  GameObject& panel = MakePopupFrame(popup, canvas, PanelSize);
  MakeText(panel, "Title", TitlePlacement(PanelSize), "All challenges done!", 60, UI::Palette::Ink);
  UI::MakeXImage(panel, "Trophy", Placement::At({0, 170}, {220, 220}), "Images/Icons/Trophy");
  MakeText(panel, "Message", Placement::At({0, 10}, {760, 70}), "Here is a bonus for today", 42, UI::Palette::Ink);
  // Returns the slot's value text, left empty for OnActive to fill. The slots are 300 wide and
  // their centres 340 apart, at -170 and 170, which leaves 40 units between them.
  const auto reward = [&panel](const char* name, const char* icon, float x) -> UI::XText& {
    GameObject& slot =
        MakeImage(panel, name, Placement::At({x, -150}, {300, 150}), Sprite::RoundedRect(40), UI::Palette::Track)
            .gameObject();
    UI::MakeXImage(slot, "Icon", Placement::At({70, 0}, {100, 100}, Align::Left), icon);
    return UI::MakeXText(slot, "Value", Placement::At({-80, 0}, {130, 80}, Align::Right), "", 56);
  };
  popup.ExtraLifeValueText = &reward("ExtraLife", "Images/Icons/Heart", -170);
  popup.DoubleCoinValueText = &reward("DoubleCoin", "Images/Icons/DoubleCoin", 170);
  popup.ClaimBtn = &UI::MakeXButton(panel, "ClaimBtn", Placement::At({0, -340}, {360, 120}), "Claim");
}

}  // namespace Scenes::Popups
