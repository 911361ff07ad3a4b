/*
 * Answers the rating prompt: each button closes the popup and leaves its own mark in the settings
 * store. The listeners are added on activation and dropped on hiding, so a reopened popup doesn't
 * answer one tap twice.
 */
#include "hub/settings/Rates.h"

#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "platform/device/Application.h"
#include "platform/settings/SettingsStore.h"

namespace Scenes::Popups {

namespace Keys = C::PlayerPrefKeys::Rate;

std::string Rates::SceneName() const { return C::Scenes::Popups::Rate; }

void Rates::OnActive(const Qx::DataPtr& data) {
  // Missing data, or data of another type, leaves _data as it was.
  if (auto own = std::dynamic_pointer_cast<Data>(data)) _data = std::move(own);
  RateBt->OnClicked.Add({this, [this](UI::XButton&) { onRateAppClicked(); }});
  NoBtn->OnClicked.Add({this, [this](UI::XButton&) { onClose(); }});
}

void Rates::OnHidden() {
  RateBt->RemoveAllListeners();
  NoBtn->RemoveAllListeners();
}

void Rates::onRateAppClicked() {
  engine::Settings().SetInt(Keys::IsRateApp, 1);
  engine::Application::OpenURL(C::Link::LinkRateAppAndroid());
  Qx::SceneManager::Close(false);
}

// Refusing resets both stored counters and leaves IsRateApp alone.
void Rates::onClose() {
  Qx::SceneManager::Close(false);
  engine::Settings().SetInt(Keys::AmountOpenAppShowRate, 10);
  engine::Settings().SetInt(Keys::CountOpenApp, 0);
}

}  // namespace Scenes::Popups
