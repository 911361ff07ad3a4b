/*
 * Lays out a reward list popup and takes its rows away again. Build leaves the "Rows" area empty,
 * and the rows are held in listClaimRewardItem. AnimClaim removes them one at a time from the end,
 * while ButtonBackClick destroys whatever is left and closes the popup.
 */
#include "hub/popups/ClaimReward.h"

#include <algorithm>
#include <cmath>

#include "framework/scenes/SceneManager.h"
#include "framework/scenes/ScreenBuilder.h"
#include "framework/startup/C.h"
#include "framework/ui/WidgetBuilders.h"
#include "hub/popups/PopupFrame.h"

namespace Scenes::Popups {

using namespace engine;

namespace {
constexpr Vec2 PanelSize{900, 1200};
}

void ClaimReward::Build() {
  const auto [popup, canvas] = Qx::BuildScreen<ClaimReward>();
  GameObject& panel = MakePopupFrame(popup, canvas, PanelSize);
  UI::MakeXText(panel, "Title", TitlePlacement(PanelSize), "Rewards", 64);
  MakeRect(panel, "Rows", Placement::At({0, 40}, {800, 860}));
  popup.ClaimRewardBt = &UI::MakeXButton(panel, "ClaimRewardBt", Placement::At({0, -470}, {400, 130}), "Claim");
}

std::string ClaimReward::SceneName() const { return C::Scenes::ClaimReward; }

void ClaimReward::OnHidden() { ClaimRewardBt->RemoveAllListeners(); }

int ClaimReward::GetRewardAmountById(const std::string& id) const {
  const auto found = std::ranges::find(ListItemData, id, &Profile::PlacementItem::Id);
  // Fractions are dropped downwards, so 2.9 gives 2. With duplicate ids the first entry counts.
  return found == ListItemData.end() ? 0 : static_cast<int>(std::floor(found->RewardAmount));
}

void ClaimReward::AnimClaim() {
  if (listClaimRewardItem.empty()) return;
  // Destroyed before the pop, because the handle to the row lives in the vector.
  Destroy(listClaimRewardItem.back().get());
  listClaimRewardItem.pop_back();
  if (listClaimRewardItem.empty()) ButtonBackClick();
}

void ClaimReward::ButtonBackClick() {
  // When AnimClaim calls this after the last row, the list is already empty and only the closing
  // remains.
  for (const auto& row : listClaimRewardItem) Destroy(row.get());
  listClaimRewardItem.clear();
  CloseScene();
}

void ClaimReward::CloseScene() { Qx::SceneManager::Close(false); }

}  // namespace Scenes::Popups
