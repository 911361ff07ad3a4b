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
  // The balances, less any silver on its way.
  void RefreshData();
  // The owning screen calls these from its own.
  void OnShown();
  void OnHidden();
  // Counts the silver up from `start` to the profile's balance in about ten steps, and gives back what was held
  // for it. It never counts down: from a higher figure shown it goes on from there.
  void IncreaseSilverFish(int increaseValue, int start);
  // Silver paid ahead of the effect that brings it: the counter leaves it out until that effect's count begins.
  // Deactivating the panel (a full-screen view over its screen) drops it, since that view shows the whole balance.
  void HoldSilver(int amount);

 protected:
  void OnEnable() override { RefreshData(); }
  void OnDisable() override { _silverOnItsWay = 0; }
  void Start() override { RefreshData(); }

 private:
  void goShop(XButton&) { OnGoShop(); }
  engine::Task countSilverUp(float firstDelay, float stepTime, int increaseValue, int start);
  void showSilver(int value);

  int _currentSilverFish = 0;
  int _silverOnItsWay = 0;
};

}  // namespace UI
