#pragma once
#include <string>

#include "framework/scenes/Controller.h"
#include "framework/scenes/Data.h"
#include "framework/ui/XButton.h"
#include "framework/ui/XText.h"

namespace Scenes::Popups {

// A title and a message with one button, OK or Close; either only closes the popup.
class MessageBox : public Qx::Controller {
 public:
  struct MessageBoxData : Qx::Data {
    MessageBoxData(std::string title, std::string message, bool useOkButton = false)
        : Title(std::move(title)), Message(std::move(message)), UseOkButton(useOkButton) {}
    std::string Title, Message;
    bool UseOkButton = false;  // false: the Close button
  };

  static void Build();

  engine::Handle<UI::XButton> CloseBt, OKBt;
  engine::Handle<UI::XText> Msg, Title;

  std::string SceneName() const override;
  void OnActive(const Qx::DataPtr& data) override;
  void OnShown() override;
  void OnHidden() override;

 private:
  std::shared_ptr<MessageBoxData> _data;
};

}  // namespace Scenes::Popups
