/*
 * Declares the controller between the screen's widgets and PlayerMovement; Build fills the handles
 * before OnShown reads them.
 */
#pragma once
#include <string>

#include "framework/scenes/Controller.h"
#include "framework/ui/XButton.h"
#include "minigames/stackjump/PlayerMovement.h"

namespace MiniGames::StackJump {

// The stack-jump game's screen: its music, its ten buttons and what they do.
class StackJump : public Qx::Controller {
 public:
  static void Build();

  // Set by Build; most handlers use it without a null check.
  engine::Handle<PlayerMovement> StackJumpController;
  engine::Handle<UI::XButton> CloseBt, PlayBt, BackBt, ReplayBt, ContinueBt, SkipBt, DoubleBt, FreeFishBt,
      WatchAdsOMCBt, UseExtraLifeOMCBt;

  std::string SceneName() const override;
  void OnActive(const Qx::DataPtr& /*data*/) override {}
  void OnShown() override;
  void OnHidden() override;

  void close();
  void play();
  void backToMenu();
  void replay();
  void ContinueGame();
  void skip();
  void onClickDoubleCoin();
  void watchAdsFreeCoin();
  void watchAds();
  void onClickUseExtraLife();
  void onWatchAdsSuccess();
  void onWatchAdsFailed();

  bool isDoubleCoin() const { return _isDoubleCoin; }

 private:
  void refreshBoardOffers();

  // Set by a doubling, cleared by replay() or when a video starts. While set, watchAds() will not
  // spend a life in place of a missing video.
  bool _isDoubleCoin = false;
};

}  // namespace MiniGames::StackJump
