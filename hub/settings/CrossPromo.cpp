/*
 * Runs an advert popup with two buttons, both of which close it. OnActive wires them and OnHidden
 * unwires them, so that a further opening does not stack handlers.
 */
#include "hub/settings/CrossPromo.h"

#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "platform/device/Application.h"
#include "platform/settings/SettingsStore.h"
#include "services/analytics/TrackingManager.h"

namespace Scenes::Popups {

std::string CrossPromo::SceneName() const { return C::Scenes::Popups::CrossPromo; }

void CrossPromo::OnActive(const Qx::DataPtr& data) {
  if (auto own = std::dynamic_pointer_cast<Data>(data)) _data = std::move(own);
  CloseBtn->OnClicked.Add({this, [this](UI::XButton&) { onClose(); }});
  OpenAppBt->OnClicked.Add({this, [this](UI::XButton&) { onOpenAppClicked(); }});
}

void CrossPromo::OnHidden() {
  CloseBtn->RemoveAllListeners();
  OpenAppBt->RemoveAllListeners();
}

void CrossPromo::onOpenAppClicked() {
  // The tap is tracked and its flag set before the link opens, so both are done by the time the
  // player leaves the game.
  Utils::TrackingManager::TrackCrossPromoClick();
  engine::Settings().SetInt(C::PlayerPrefKeys::CrossPromo::OpenCrossPromo, 1);
  engine::Application::OpenURL(C::Link::LinkWeatherApp());
  Qx::SceneManager::Close(false);
}

void CrossPromo::onClose() { Qx::SceneManager::Close(false); }

}  // namespace Scenes::Popups
