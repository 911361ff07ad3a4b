#pragma once
#include <string>
#include <vector>

#include "framework/scenes/Controller.h"
#include "framework/ui/XText.h"
#include "platform/core/Transform.h"
#include "platform/ui/ScrollView.h"

namespace Scenes::Popups {

// Two pages of the studio's other apps, side by side; its controls are bound in its scene.
class UtilityController : public Qx::Controller {
 public:
  static void Build();

  std::vector<engine::Handle<engine::Transform>> listItem;  // page 0 and page 1
  engine::Handle<UI::XText> lbIndicator;
  engine::Handle<engine::ScrollView> ScrollViewUtility;
  engine::Handle<engine::RectTransform> contentScrollView;
  bool isUpdate = true;

  std::string SceneName() const override;

  void onScrolling(engine::Vec2 position);
  void buttonBackClick();
  void ButtonOpenApp1Click();
  void ButtonOpenApp2Click();
};

}  // namespace Scenes::Popups
