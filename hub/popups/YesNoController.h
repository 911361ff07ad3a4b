#pragma once
#include "platform/core/Delegate.h"
#include <string>

#include "framework/scenes/Controller.h"
#include "framework/scenes/Data.h"
#include "framework/ui/XButton.h"
#include "framework/ui/XImage.h"
#include "framework/ui/XText.h"

namespace Scenes::Popups {

// A question with a picture; Yes and No call the opener back, which decides whether the box closes.
class YesNoController : public Qx::Controller {
 public:
  struct Data : Qx::Data {
    std::string Title, Description, ImagePath;
    engine::Delegate<> OnYes, OnNo;  // unset: the button does nothing
  };

  static void Build();

  engine::Handle<UI::XButton> YesBtn, NoBtn;
  engine::Handle<UI::XText> Title, Description;
  engine::Handle<UI::XImage> Image;

  std::string SceneName() const override;
  void OnActive(const Qx::DataPtr& data) override;
  void OnHidden() override;

  void onYesClick(UI::XButton&);
  void onNoClick(UI::XButton&);

 private:
  std::shared_ptr<Data> _data;
};

}  // namespace Scenes::Popups
