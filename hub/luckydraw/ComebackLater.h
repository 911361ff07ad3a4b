#pragma once
#include <memory>
#include <string>

#include "framework/scenes/Controller.h"
#include "framework/scenes/Data.h"
#include "framework/ui/XButton.h"
#include "framework/ui/XText.h"

namespace Scenes::Popups {

// Tells a player who taps the resting lucky draw how long it still rests, and counts it down.
class ComebackLater : public Qx::Controller {
 public:
  struct ComebackLaterData : Qx::Data {
    explicit ComebackLaterData(float duration) : Duration(duration) {}
    float Duration;  // seconds left when the popup opens
  };

  static void Build();

  engine::Handle<UI::XButton> CloseBt;
  engine::Handle<UI::XText> Msg;

  std::string SceneName() const override;
  // Throws InvalidStateError without a ComebackLaterData.
  void OnActive(const Qx::DataPtr& data) override;
  void OnShown() override;
  void OnHidden() override;

 protected:
  void Update() override;

 private:
  void showMessage();

  std::shared_ptr<ComebackLaterData> _data;
  float _endingInSeconds = 0;
  int _shownSecond = -1;
};

}  // namespace Scenes::Popups
