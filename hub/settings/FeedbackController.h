#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/scenes/Controller.h"
#include "framework/scenes/Data.h"
#include "framework/ui/XButton.h"
#include "framework/ui/XText.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

namespace Scenes::Popups {

// An e-mail and a message, checked on the device, then thanks. Nothing is sent, stored or logged: the player's
// words stay in the two fields.
class FeedbackController : public Qx::Controller {
 public:
  struct Data : Qx::Data {
    std::function<void()> OnClose;
  };

  static constexpr std::size_t MinimumFeedbackLength = 40;  // in UTF-16 units, as the stores count

  static void Build();

  engine::Handle<UI::XButton> CloseBtn, SendBtn, OkBtn;
  engine::Handle<engine::InputField> Email, Content;
  engine::Handle<UI::XText> EmailPlaceholder, FeedbackPlaceholder;
  engine::Handle<engine::GameObject> ThankYouPopup, FeedbackPopup;
  engine::Color _emailColor = engine::Color::White(), _contentColor = engine::Color::White();

  std::string SceneName() const override;
  void OnActive(const Qx::DataPtr& data) override;
  void OnHidden() override;
  void OnKeyBack() override { close(); }

  void onSendClicked();
  void onCloseClicked() { close(); }
  bool checkFeedback();
  void alertEmail();
  void alertFeedback(std::string content);
  void close();

 private:
  static engine::Image& Background(const engine::InputField& field);
  void flash(engine::InputField& field, engine::Color restore, engine::Delegate<> done);
  void restoreEmailPlaceholder();
  void restoreFeedback();

  std::shared_ptr<Data> _data;
  std::string _flashedContent;
};

}  // namespace Scenes::Popups
