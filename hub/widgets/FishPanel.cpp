#include "hub/widgets/FishPanel.h"

#include <algorithm>

#include "framework/audio/AudioPlayer.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "framework/ui/WidgetBuilders.h"
#include "profile/ProfileService.h"

namespace UI {

using namespace engine;

FishPanel& FishPanel::Make(GameObject& parent, Vec2 position) {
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
  SilverFishValue->SetValue(std::to_string(G::ProfileService()->Silver()));
}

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
  StartCoroutine(countSilverUp(0.2f, 0.05f, increaseValue / 10, start));
}

Task FishPanel::countSilverUp(float firstDelay, float stepTime, int step, int start) {
  co_await WaitForSecondsRealtime(firstDelay);
  G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::FishRaise);
  _currentSilverFish = start;
  while (_currentSilverFish < G::ProfileService()->Silver()) {
    const std::int64_t next = std::int64_t{_currentSilverFish} + std::max(step, 1);
    _currentSilverFish = static_cast<int>(std::min<std::int64_t>(next, G::ProfileService()->Silver()));
    SilverFishValue->SetValue(std::to_string(_currentSilverFish));
    co_await WaitForSecondsRealtime(stepTime);
  }
  SilverFishValue->SetValue(std::to_string(G::ProfileService()->Silver()));
}

}  // namespace UI
