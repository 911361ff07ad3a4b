#pragma once
#include <string>

#include "framework/scenes/Controller.h"
#include "framework/ui/XButton.h"
#include "framework/ui/XNumberLabel.h"
#include "minigames/flappybird/FlappyScript.h"

namespace MiniGames::FlappyBird {

// The flying game's screen: its ten buttons and the members the hub's tutorial drives on a first visit.
class FlappyBird : public Qx::Controller {
 public:
  static void Build();

  engine::Handle<FlappyScript> FlappyController;
  engine::Handle<UI::XButton> CloseBt, PlayBt, BackBt, ReplayBt, ContinueBt, SkipBt, DoubleBt, FreeFishBt,
      WatchAdsOMCBt, UseExtraLifeOMCBt;
  // Written only by the tutorial.
  engine::Handle<UI::XNumberLabel> SilverText;
  engine::Handle<engine::GameObject> CoinPanel;
  engine::Handle<engine::GameObject> DailyChallenge;

  std::string SceneName() const override;
  void OnActive(const Qx::DataPtr& data) override;
  void OnShown() override;
  void OnHidden() override;

  void close();
  void play();
  void backToMenu();
  void replay();
  void skip();
  void onSecondChanceClick();
  void onClickUseExtraLife();
  void watchAds();
  void onWatchAdsSuccess();
  void onWatchAdsFailed();
  void DoubleCoin();
  void watchAdsFreeCoin();
};

}  // namespace MiniGames::FlappyBird
