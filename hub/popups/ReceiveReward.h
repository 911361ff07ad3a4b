#pragma once
#include <string>
#include <vector>

#include "framework/scenes/Controller.h"
#include "framework/scenes/Data.h"
#include "framework/ui/XButton.h"
#include "framework/ui/XStaticImage.h"
#include "framework/ui/XText.h"

namespace Scenes::Popups {

// Announces a reward that the opener has already paid: its icon and "x{amount}".
class ReceiveReward : public Qx::Controller {
 public:
  struct ReceiveRewardData : Qx::Data {
    ReceiveRewardData(std::string id, int value) : Id(std::move(id)), Value(value) {}
    std::string Id;  // a key of IconImage's sprites
    int Value = 0;   // 0 shows no amount
  };

  static void Build();
  // The pictures of what the lucky draw, the shop and the tutorial pay, by reward id.
  static std::vector<UI::XStaticImage::SpriteKey> RewardIcons();

  engine::Handle<UI::XButton> CloseBtn;
  engine::Handle<UI::XText> GoldText;
  engine::Handle<UI::XStaticImage> IconImage;

  std::string SceneName() const override;
  // Wires Close here rather than when shown, so that an opener's own handler, added from its OnShown callback,
  // runs after the popup's.
  void OnActive(const Qx::DataPtr& data) override;
  void OnHidden() override;

  void updateView();
  void closeClicked(UI::XButton&);

 private:
  std::shared_ptr<ReceiveRewardData> _data;
};

}  // namespace Scenes::Popups
