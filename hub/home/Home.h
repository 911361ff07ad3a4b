#pragma once
#include <vector>

#include "framework/scenes/Controller.h"
#include "framework/ui/XButton.h"
#include "framework/ui/XImage.h"
#include "framework/ui/XText.h"
#include "hub/challenges/DailyChallengeStreakController.h"
#include "hub/scenes/ScreenDelays.h"
#include "hub/widgets/FishPanel.h"
#include "platform/ui/ScrollSnap.h"

namespace Scenes {

// The hub's front page: a page per playground, the day's challenge cards and the ways to the games, the shop and
// the settings. Each showing runs the popups a returning player is due: the daily reward, then a playground
// unlocked, the day's bonus and the rate prompt.
class Home : public Qx::Controller {
 public:
  static constexpr float DailyRewardDelay = 0.5f;
  static constexpr float PopupDelay = 1;

  engine::Handle<Gameplay::Controllers::DailyChallengeStreakController> DailyChallengeController;
  engine::Handle<UI::XButton> PlayBtn, ShopBtn, MenuBtn;
  engine::Handle<UI::FishPanel> FishPanel;
  engine::Handle<UI::XText> RoomText;
  std::vector<engine::Handle<UI::XButton>> _playgroundBtn;  // by playground id
  std::vector<engine::Handle<engine::GameObject>> _lockPanels;
  engine::Handle<engine::ScrollSnap> _horizontalScrollSnap;
  std::vector<engine::Handle<UI::XImage>> _dots;
  engine::SpritePtr _dotActive, _dotDeactive;

  static void Build();

  std::string SceneName() const override;
  void OnActive(const Qx::DataPtr& data) override;
  void OnShown() override;
  void OnFocus(bool isFocus) override;
  void OnHidden() override;

 private:
  bool isUnlocked(int playgroundId) const;
  void goToPlayground(UI::XButton&);
  void goShop();
  void goMenu(UI::XButton&);
  void goRate();
  void goCrossPromo();
  void scrollPageChanged(int page);
  void checkAndShowDailyReward(float delay);
  void checkAndShowUnlockPlaygroundPopup(float delay);
  void checkAndShowDailyChallengeCompletedPopup(float delay);
  void checkAndShowRate(float delay);

  ScreenDelays _delays{*this};
};

}  // namespace Scenes
