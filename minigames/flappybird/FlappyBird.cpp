/*
 * Connects the screen's ten buttons to the flight script and presents the screen to the hub's
 * tutorial. OnShown attaches the handlers and OnHidden takes them off, so the two have to stay in
 * step. The script runs the game and its second chances, while this class checks and spends lives
 * and starts the rewarded video before it tells the script to continue.
 */
#include "minigames/flappybird/FlappyBird.h"

#include <array>

#include "framework/scenes/SceneManager.h"
#include "framework/startup/G.h"
#include "hub/tutorial/TutorialController.h"
#include "minigames/frame/MiniGameInfo.h"
#include "minigames/frame/RewardedVideo.h"
#include "minigames/frame/SceneSteps.h"
#include "profile/ProfileService.h"
#include "services/ads/IAdsService.h"

namespace MiniGames::FlappyBird {

using Gameplay::Controllers::TutorialController;
using Handler = void (FlappyBird::*)();

namespace {
const Frame::MiniGameInfo& Game() { return Frame::Info(Frame::GameId::FlappyBird); }
}  // namespace

std::string FlappyBird::SceneName() const { return Game().SceneName(); }

void FlappyBird::OnActive(const Qx::DataPtr& /*data*/) {
  if (auto* tutorial = TutorialController::GetInstance()) tutorial->SetFlappyBirdController(this);
}

void FlappyBird::OnShown() {
  Frame::SceneSteps::Shown(Game());
  // The table holds pointers to the handles, so each is read when the loop runs and an unset
  // button is skipped. A new button needs an entry here and another in OnHidden.
  const std::array<std::pair<engine::Handle<UI::XButton>*, Handler>, 10> wiring{{
      {&CloseBt, &FlappyBird::close},
      {&PlayBt, &FlappyBird::play},
      {&BackBt, &FlappyBird::backToMenu},
      {&ReplayBt, &FlappyBird::replay},
      {&ContinueBt, &FlappyBird::onSecondChanceClick},
      {&SkipBt, &FlappyBird::skip},
      {&DoubleBt, &FlappyBird::DoubleCoin},
      {&FreeFishBt, &FlappyBird::watchAdsFreeCoin},
      {&WatchAdsOMCBt, &FlappyBird::watchAds},
      {&UseExtraLifeOMCBt, &FlappyBird::onClickUseExtraLife},
  }};
  for (const auto& [button, handler] : wiring) {
    // The handler is captured by value, since the table is gone once OnShown returns.
    if (*button) (*button)->OnClicked.Add({this, [this, handler = handler](UI::XButton&) { (this->*handler)(); }});
  }
}

void FlappyBird::OnHidden() {
  for (auto* button : {&CloseBt, &PlayBt, &BackBt, &ReplayBt, &ContinueBt, &SkipBt, &DoubleBt, &FreeFishBt,
                       &WatchAdsOMCBt, &UseExtraLifeOMCBt}) {
    // Without this, a screen shown a second time would hold two listeners per button and run each
    // action twice. It clears the whole listener list, not just the entries added by OnShown.
    if (*button) (*button)->RemoveAllListeners();
  }
  Frame::SceneSteps::Hidden();
  if (auto* tutorial = TutorialController::GetInstance()) tutorial->RemoveFlappyBirdController();
}

// The order is fixed: replay, double, free fish, daily challenge. An unset control leaves a null
// in its slot, so callers must test each entry.
std::array<engine::GameObject*, 4> FlappyBird::TutorialBoardExtras() const {
  const auto objectOf = [](const engine::Handle<UI::XButton>& button) { return button ? &button->gameObject() : nullptr; };
  return {objectOf(ReplayBt), objectOf(DoubleBt), objectOf(FreeFishBt), DailyChallenge.get()};
}

void FlappyBird::close() { Frame::SceneSteps::Leave(); }

void FlappyBird::play() {
  FlappyController->StartGame();
  Frame::SceneSteps::StartPlay();
}

void FlappyBird::backToMenu() {
  G::AdsService()->HideBanner();
  // Loads the game's own scene again, whose script starts in the PreIntro state with the start
  // menu.
  Qx::SceneManager::Scene(SceneName(), true);
}

void FlappyBird::replay() {
  FlappyController->Replay();
  // Until the reload takes place.
  if (DoubleBt && G::ProfileService()->DoubleCoin() > 0) {
    DoubleBt->gameObject().SetActive(true);
    DoubleBt->SetEnable(true);
  }
}

void FlappyBird::skip() { FlappyController->Skip(); }

void FlappyBird::onSecondChanceClick() {
  // Chooses by the number of lives owned alone; the choice between life and video is made at the
  // press, not when the panel opens.
  if (G::ProfileService()->ExtraLife() >= 1) {
    onClickUseExtraLife();
  } else {
    watchAds();
  }
}

void FlappyBird::onClickUseExtraLife() {
  auto& profile = *G::ProfileService();
  // Checked again because the life button calls this directly. The life is spent before the script
  // continues, and UseExtralife itself takes nothing from the profile.
  if (profile.ExtraLife() <= 0) return;
  profile.ConsumeExtraLife(1);
  FlappyController->UseExtralife();
}

void FlappyBird::watchAds() {
  auto& ads = *G::AdsService();
  // With no video ready, the press only asks for one. The ring keeps running, so the player may
  // press again before its time is up.
  if (!ads.IsRewardedAdLoaded()) {
    ads.LoadRewardedAd();
    return;
  }
  // The ring stops for the video and does not run again.
  FlappyController->StopSecondChanceRing();
  Frame::RewardedVideo::Watch(*this, Frame::Placement(Frame::PlacementAction::SecondChanceVideo, Game()),
                              {this, &FlappyBird::onWatchAdsSuccess}, {this, &FlappyBird::onWatchAdsFailed});
}

void FlappyBird::onWatchAdsSuccess() { FlappyController->WatchAdsOMC(); }
// The ring has been stopped by now and can no longer end the offer, so a failed video has to close
// it through Skip.
void FlappyBird::onWatchAdsFailed() { FlappyController->Skip(); }

void FlappyBird::DoubleCoin() {
  if (G::ProfileService()->DoubleCoin() <= 0) return;
  FlappyController->DoubleCoin();
  // Switched off after one use, so a second press cannot double the same result again.
  if (DoubleBt) DoubleBt->SetEnable(false);
}

// The board pays and counts the reward, and turns its control off once it is paid.
void FlappyBird::watchAdsFreeCoin() {
  // FreeCoinBt's own interactable flag serves as the record of whether the reward is still open.
  const auto& board = FlappyController->DeathBoard;
  if (board && board->FreeCoinBt->interactable) board->WatchFreeFish();
}

}  // namespace MiniGames::FlappyBird
