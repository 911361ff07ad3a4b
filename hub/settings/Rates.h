#pragma once
#include <memory>
#include <string>

#include "framework/scenes/Controller.h"
#include "framework/scenes/Data.h"
#include "framework/ui/XButton.h"

namespace Scenes::Popups {

// The rate-the-game prompt, which Home schedules at most once per installation.
class Rates : public Qx::Controller {
 public:
  struct Data : Qx::Data {};

  static void Build();

  engine::Handle<UI::XButton> NoBtn, RateBt;

  std::string SceneName() const override;
  void OnActive(const Qx::DataPtr& data) override;
  void OnHidden() override;

  void onRateAppClicked();
  void onClose();

 private:
  std::shared_ptr<Data> _data;
};

}  // namespace Scenes::Popups
