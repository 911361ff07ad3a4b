#pragma once
#include "framework/ui/XButton.h"
#include "framework/ui/XText.h"

namespace UI {

// The gold and silver counters, each with a way to the shop.
class FishPanel : public engine::Component {
 public:
  engine::Delegate<> OnGoShop;
  engine::Handle<XButton> GoSilverShopBtn, GoGoldShopBtn;  // optional
  engine::Handle<XText> GoldFishValue, SilverFishValue;

  // For scene builders: the panel in the game's look, centred on `position` from the top of its parent.
  static FishPanel& Make(engine::GameObject& parent, engine::Vec2 position);

  void Init() { RefreshData(); }
  void RefreshData();
  // The owning screen calls these from its own.
  void OnShown();
  void OnHidden();
  // Counts the silver up from `start` to the profile's balance in about ten steps.
  void IncreaseSilverFish(int increaseValue, int start);

 protected:
  void OnEnable() override { RefreshData(); }
  void Start() override { RefreshData(); }

 private:
  void goShop(XButton&) { OnGoShop(); }
  engine::Task countSilverUp(float firstDelay, float stepTime, int step, int start);

  int _currentSilverFish = 0;
};

}  // namespace UI
