/*
 * Follows the scroll position between two app pages, shrinking the one that moves away, and opens
 * their links.
 */
#include "hub/settings/UtilityController.h"

#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "platform/device/Application.h"

namespace Scenes::Popups {

std::string UtilityController::SceneName() const { return C::Scenes::Utility; }

void UtilityController::onScrolling(engine::Vec2 position) {
  isUpdate = false;
  const float x = position.x;
  // The scales trade places as x grows: 0 gives 1 and 0.8, 0.25 gives 0.95 and 0.85, and 0.5 gives
  // 0.9 for both.
  const float first = 0.8f + 0.2f * (1 - x), second = 0.8f + 0.2f * x;
  if (listItem.size() >= 2) {
    listItem[0]->SetLocalScale({first, first, 1});
    listItem[1]->SetLocalScale({second, second, 1});
  }
  lbIndicator->SetValue(x >= 0.5f ? "2/2" : "1/2");
}

void UtilityController::buttonBackClick() { Qx::SceneManager::Close(false); }
void UtilityController::ButtonOpenApp1Click() { engine::Application::OpenURL(C::Link::LinkWeatherApp()); }
void UtilityController::ButtonOpenApp2Click() { engine::Application::OpenURL(C::Link::LinkArlarmApp()); }

}  // namespace Scenes::Popups
