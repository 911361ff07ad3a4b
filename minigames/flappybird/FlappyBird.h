/*
 * Declares the screen that joins the buttons, the flight script and the hub's tutorial. Build
 * creates the world and the widgets and fills the handles; the button handlers then act through
 * FlappyController, and the tutorial reads the same widgets through the overrides.
 */
#pragma once
#include <string>

#include "framework/scenes/Controller.h"
#include "framework/ui/XButton.h"
#include "framework/ui/XNumberLabel.h"
#include "hub/tutorial/TutorialFlappyBird.h"
#include "minigames/flappybird/FlappyScript.h"

namespace MiniGames::FlappyBird {

// The flying game's screen: its ten buttons and the members the hub's tutorial drives on a first visit.
class FlappyBird : public Qx::Controller, public Gameplay::Controllers::TutorialFlappyBird {
 public:
  static void Build();

  // Must be set before a button is pressed, because the handlers that forward to the script use it
  // unchecked. The two tutorial overrides below do test it.
  engine::Handle<FlappyScript> FlappyController;
  engine::Handle<UI::XButton> CloseBt, PlayBt, BackBt, ReplayBt, ContinueBt, SkipBt, DoubleBt, FreeFishBt,
      WatchAdsOMCBt, UseExtraLifeOMCBt;
  // Written only by the tutorial.
  engine::Handle<UI::XNumberLabel> SilverText;
  // Build gives the same object to the script as boardSliverFish, which Start moves down on tall
  // screens.
  engine::Handle<engine::GameObject> CoinPanel;
  engine::Handle<engine::GameObject> DailyChallenge;

  std::string SceneName() const override;
  void OnActive(const Qx::DataPtr& data) override;
  void OnShown() override;
  void OnHidden() override;

  UI::XButton* TutorialPlayBt() const override { return PlayBt.get(); }
  std::array<engine::GameObject*, 4> TutorialBoardExtras() const override;
  UI::XNumberLabel* TutorialSilverText() const override { return SilverText.get(); }
  engine::GameObject* TutorialCoinPanel() const override { return CoinPanel.get(); }
  // False until a script is attached, and from then on the script's own flag, which StartGame
  // clears and showDeathUI sets.
  bool IsShowDeathUI() const override { return FlappyController && FlappyController->IsShowDeathUI; }
  void AddFreeGift() override {
    if (FlappyController) FlappyController->AddFreeGift();
  }

  void close();
  void play();
  void backToMenu();
  void replay();
  void skip();
  void onSecondChanceClick();
  void onClickUseExtraLife();
  void watchAds();
  // The two outcomes of the video started by watchAds: success continues the run, failure ends it.
  void onWatchAdsSuccess();
  void onWatchAdsFailed();
  void DoubleCoin();
  void watchAdsFreeCoin();
};

}  // namespace MiniGames::FlappyBird
