/*
 * Shows the player's gold and silver and animates silver that has just been earned. RefreshData()
 * writes both balances, leaving out silver that HoldSilver() has set aside for an effect still to
 * come. IncreaseSilverFish() later releases that hold and counts the figure up in a coroutine. The
 * profile holds the real balance throughout; this code changes only what is displayed.
 */
#include "hub/widgets/FishPanel.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>

#include "framework/audio/AudioPlayer.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "framework/ui/WidgetBuilders.h"
#include "profile/ProfileService.h"

namespace UI {

using namespace engine;

FishPanel& FishPanel::Make(GameObject& parent, Vec2 position) {
  // OnEnable() refreshes through GoldFishValue and SilverFishValue, so the panel must not wake
  // before the counters below have set them.
  const DeferredWake untilWired;
  GameObject& root = MakeRect(parent, "FishPanel", Placement::At(position, {900, 100}, Align::Top));
  auto& panel = root.AddComponent<FishPanel>();
  const auto counter = [&root](const std::string& fish, float x, Handle<XText>& value, Handle<XButton>& shop) {
    GameObject& pill = MakeImage(root, fish, Placement::At({x, 0}, {420, 88}), Sprite::RoundedRect(44)).gameObject();
    MakeXImage(pill, "Icon", Placement::At({52, 0}, {84, 84}, Align::Left), "Images/Icons/" + fish);
    value = &MakeXText(pill, "Value", Placement::Fill(), {}, 46);
    shop = &MakeXButton(pill, "Shop", Placement::At({-44, 0}, {72, 72}, Align::Right), "+");
  };
  counter("GoldFish", -230, panel.GoldFishValue, panel.GoGoldShopBtn);
  counter("SilverFish", 230, panel.SilverFishValue, panel.GoSilverShopBtn);
  return panel;
}

void FishPanel::RefreshData() {
  GoldFishValue->SetValue(std::to_string(G::ProfileService()->Gold()));
  // With a balance of 120 and 30 held, 90 is shown. The hold is never negative, so the 64-bit
  // result needs only a lower limit.
  const std::int64_t shown = std::int64_t{G::ProfileService()->Silver()} - _silverOnItsWay;
  showSilver(static_cast<int>(std::max<std::int64_t>(shown, INT_MIN)));
}

void FishPanel::HoldSilver(int amount) {
  // A negative amount counts as 0, and the sum stops at INT_MAX instead of overflowing.
  _silverOnItsWay =
      static_cast<int>(std::min<std::int64_t>(std::int64_t{_silverOnItsWay} + std::max(amount, 0), INT_MAX));
  RefreshData();
}

void FishPanel::showSilver(int value) { SilverFishValue->SetValue(std::to_string(value)); }

void FishPanel::OnShown() {
  for (XButton* button : {GoSilverShopBtn.get(), GoGoldShopBtn.get()}) {
    if (button) button->OnClicked.Add({this, &FishPanel::goShop});
  }
}

void FishPanel::OnHidden() {
  for (XButton* button : {GoSilverShopBtn.get(), GoGoldShopBtn.get()}) {
    if (button) button->RemoveAllListeners();
  }
}

void FishPanel::IncreaseSilverFish(int increaseValue, int start) {
  StartCoroutine(countSilverUp(0.2f, 0.05f, increaseValue, start));
}

Task FishPanel::countSilverUp(float firstDelay, float stepTime, int increaseValue, int start) {
  co_await WaitForSecondsRealtime(firstDelay);
  G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::FishRaise);
  // The floor at 0 matters when OnDisable() has already dropped the hold during the delay.
  _silverOnItsWay = std::max(_silverOnItsWay - std::max(increaseValue, 0), 0);
  // The figure may be ahead of `start` already: a covering screen refreshed it when it closed.
  const int balance = G::ProfileService()->Silver();
  int shown = 0;
  const std::string& text = SilverFishValue->Value();
  if (std::from_chars(text.data(), text.data() + text.size(), shown).ec == std::errc{} && shown > start) {
    start = std::min(shown, balance);
  }
  // An increase of 30 from 100 to 130 gives steps of 3: 103, 106 and so on, ten in all. Below 10
  // the division gives 0, so the step is raised to 1 to let the loop advance.
  const int step = std::max(increaseValue / 10, 1);
  _currentSilverFish = start;
  // The balance is read anew on each turn, so silver earned or spent during the count moves the
  // end point.
  while (_currentSilverFish < G::ProfileService()->Silver()) {
    const std::int64_t next = std::int64_t{_currentSilverFish} + step;
    _currentSilverFish = static_cast<int>(std::min<std::int64_t>(next, G::ProfileService()->Silver()));
    showSilver(_currentSilverFish);
    co_await WaitForSecondsRealtime(stepTime);
  }
  showSilver(G::ProfileService()->Silver());
}

}  // namespace UI
