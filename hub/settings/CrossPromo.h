/*
 * Declares an advert popup whose buttons are wired while it is open.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/scenes/Controller.h"
#include "framework/scenes/Data.h"
#include "framework/ui/XButton.h"

namespace Scenes::Popups {

// An advert for the studio's weather app.
class CrossPromo : public Qx::Controller {
 public:
  // Carries nothing; it only gives the popup a data type of its own.
  struct Data : Qx::Data {};

  static void Build();

  // Both must be set before OnActive, which uses them unchecked.
  engine::Handle<UI::XButton> CloseBtn, OpenAppBt;

  std::string SceneName() const override;
  void OnActive(const Qx::DataPtr& data) override;
  void OnHidden() override;

  void onOpenAppClicked();
  void onClose();

 private:
  std::shared_ptr<Data> _data;
};

}  // namespace Scenes::Popups
