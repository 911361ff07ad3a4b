#pragma once
#include "framework/scenes/Controller.h"
#include "framework/scenes/Data.h"
#include "framework/ui/XButton.h"
#include "framework/ui/XText.h"

namespace Scenes::Popups {

// The day's bonus once every challenge has been rewarded: extra lives and a reward doubler.
class DailyChallengeCompleted : public Qx::Controller {
 public:
  engine::Handle<UI::XButton> ClaimBtn;
  engine::Handle<UI::XText> ExtraLifeValueText, DoubleCoinValueText;

  static void Build();
  // Home's and the collection's check: opens the popup when the bonus is due and clears the flag. The opener's
  // `onHidden` runs when it closes.
  static void OpenIfDue(Qx::Data::CallbackDelegate onHidden);

  std::string SceneName() const override;
  void OnActive(const Qx::DataPtr& data) override;
  void OnShown() override;
  void OnHidden() override;

 private:
  void claim(UI::XButton&);
};

}  // namespace Scenes::Popups
