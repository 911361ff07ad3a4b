#pragma once
#include <string>
#include <vector>

#include "framework/scenes/Controller.h"
#include "framework/ui/XButton.h"
#include "profile/PlacementItem.h"

namespace Scenes::Popups {

// A list of what placed items have earned, claimed row by row. The game does not open it yet.
class ClaimReward : public Qx::Controller {
 public:
  static void Build();

  std::vector<engine::Handle<engine::GameObject>> listClaimRewardItem;  // rows, from the top
  engine::Handle<UI::XButton> ClaimRewardBt;
  std::vector<Profile::PlacementItem> ListItemData;

  std::string SceneName() const override;
  void OnHidden() override;

  // 0 for an id without an entry.
  int GetRewardAmountById(const std::string& id) const;
  void ClaimRewardClick() {}
  // Takes the last row away, and closes the popup with the last one. With no rows it does nothing.
  void AnimClaim();
  void ButtonBackClick();
  void CloseScene();
};

}  // namespace Scenes::Popups
