#pragma once
#include "framework/scenes/Controller.h"
#include "framework/ui/XButton.h"
#include "framework/ui/XImage.h"
#include "framework/ui/XText.h"
#include "hub/dailyreward/DailyRewardItemList.h"

namespace Scenes::Popups {

// The month's calendar: a cell a day, today's to claim, and the time left until the next one.
class DailyRewardController : public Qx::Controller {
 public:
  engine::Handle<UI::XText> MonthText, NextTimeText;
  engine::Handle<UI::XButton> CloseBtn, DialogClaimBtn, OKBtn;
  engine::Handle<UI::XImage> DialogIcon;
  engine::Handle<UI::XText> DialogValueText;
  engine::Handle<engine::GameObject> ReceiveDialog, ComebackLaterDialog;
  engine::Handle<UI::DailyReward::DailyRewardItemList> DailyRewardItemList;

  static void Build();

  std::string SceneName() const override;
  void OnActive(const Qx::DataPtr& data) override;
  void OnShown() override;
  void OnHidden() override;

 protected:
  void Update() override;

 private:
  void resetCountdown();
  void onItemSelected(UI::DailyReward::DailyRewardItem& item);
  void claim(UI::XButton&);

  int _currentCountdownInSeconds = 0;
  float _time = 0;
};

// The English name of a month, 1 to 12.
const char* MonthName(int month);

}  // namespace Scenes::Popups
