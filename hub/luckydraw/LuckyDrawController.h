#pragma once
#include <string>
#include <vector>

#include "data/LuckyDraw.h"
#include "framework/scenes/Controller.h"
#include "framework/scenes/Data.h"
#include "framework/ui/LuckyDrawLight.h"
#include "framework/ui/SlotItem.h"
#include "framework/ui/XButton.h"
#include "framework/ui/XText.h"
#include "platform/core/Task.h"

namespace Scenes {

// The prize wheel, "LuckyDraw": one spin per rewarded video, at most one every 15 minutes.
class LuckyDrawController : public Qx::Controller {
 public:
  struct Data : Qx::Data {};

  static constexpr float CooldownSeconds = 15 * 60;
  static constexpr const char* Invitation = "Would you like to watch the video\nto get a free gift?";
  static constexpr const char* InvitationOneLine = "Would you like to watch the video to get a free gift?";

  static void Build();

  engine::Handle<UI::XButton> CloseBtn, WatchAdBtn;
  engine::Handle<UI::XText> Msg;
  engine::Handle<engine::Transform> Wheel, Center;
  std::vector<engine::Handle<UI::SlotItem>> Slots;
  engine::Handle<UI::LuckyDrawLight> Light;

  std::string SceneName() const override;
  void OnActive(const Qx::DataPtr& data) override;
  void OnShown() override;
  void OnHidden() override;

  // Pays a prize into the profile, silver and gold reported too. False for an id the wheel does not know.
  static bool Pay(const std::string& id, int value);
  // A slot at random, weighted by the prizes of the table in slot order.
  static std::size_t ChooseSlot(const ::Data::LuckyDraw& table, std::size_t slotCount);
  // "mm:ss" of whole seconds, at least two digits each.
  static std::string MinutesSeconds(float seconds);

  const UI::SlotItem* LuckySlot() const { return _luckySlot.get(); }
  bool IsCountingDown() const { return _countdown; }
  float SecondsLeft() const { return _completeCountdownInSeconds; }
  float SpinDuration() const { return _spinDuration; }

 protected:
  void Update() override;

 private:
  void updateUI();
  void countdown(float delta);
  void watchAd(UI::XButton&);
  void onWatchSuccess();
  void onWatchFailed();
  void onNoVideo();
  void clearRelay();
  void spin();
  engine::Task payoutAfter(float seconds);
  void payout();
  void storeSpinTime();

  engine::Handle<UI::SlotItem> _luckySlot;
  bool _countdown = false;
  float _completeCountdownInSeconds = 0;
  int _shownSecond = -1;
  float _spinDuration = 0;  // the countdown's text changes once a second, not every frame
  // Between a paid spin and its payout step, which stores the time of the spin.
  bool _payoutPending = false;
  engine::TaskHandle _payout;
};

}  // namespace Scenes
