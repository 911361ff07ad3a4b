/*
 * Connects the screen's buttons to the running game, the player's balances and the ads. OnShown
 * attaches the handlers and OnHidden removes them; most handlers pass the click on to
 * StackJumpController, which Build must have set. The second chance has two routes, a life or a
 * rewarded video, and both end in Continue, with Skip as the way out. _isDoubleCoin links the
 * doubler to the video route, where it decides whether a life may replace a video that is not
 * loaded.
 */
#include "minigames/stackjump/StackJump.h"

#include <array>
#include <utility>

#include "framework/audio/AudioPlayer.h"
#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "minigames/frame/MiniGameInfo.h"
#include "minigames/frame/RewardedVideo.h"
#include "minigames/frame/SceneSteps.h"
#include "profile/ProfileService.h"
#include "services/ads/IAdsService.h"

namespace MiniGames::StackJump {

using Handler = void (StackJump::*)();

namespace {
const Frame::MiniGameInfo& Game() { return Frame::Info(Frame::GameId::StackJump); }
}  // namespace

std::string StackJump::SceneName() const { return Game().SceneName(); }

void StackJump::OnShown() {
  Frame::SceneSteps::Shown(Game());
  const std::array<std::pair<engine::Handle<UI::XButton>*, Handler>, 10> wiring{{
      {&CloseBt, &StackJump::close},
      {&PlayBt, &StackJump::play},
      {&BackBt, &StackJump::backToMenu},
      {&ReplayBt, &StackJump::replay},
      {&ContinueBt, &StackJump::ContinueGame},
      {&SkipBt, &StackJump::skip},
      {&DoubleBt, &StackJump::onClickDoubleCoin},
      {&FreeFishBt, &StackJump::watchAdsFreeCoin},
      {&WatchAdsOMCBt, &StackJump::watchAds},
      {&UseExtraLifeOMCBt, &StackJump::onClickUseExtraLife},
  }};
  for (const auto& [button, handler] : wiring) {
    // The handler is copied into the closure because the wiring table is a local that is gone once
    // OnShown returns. A button that was not set is skipped.
    if (*button) (*button)->OnClicked.Add({this, [this, handler = handler](UI::XButton&) { (this->*handler)(); }});
  }
}

void StackJump::OnHidden() {
  for (auto* button : {&CloseBt, &PlayBt, &BackBt, &ReplayBt, &ContinueBt, &SkipBt, &DoubleBt, &FreeFishBt,
                       &WatchAdsOMCBt, &UseExtraLifeOMCBt}) {
    // Clears the button's whole listener list, not only what OnShown added.
    if (*button) (*button)->RemoveAllListeners();
  }
  Frame::SceneSteps::Hidden();
}

void StackJump::close() { Frame::SceneSteps::Leave(); }

void StackJump::play() {
  Frame::SceneSteps::StartPlay();
  StackJumpController->StartGame();
  const bool hasLife = G::ProfileService()->ExtraLife() > 0;
  if (UseExtraLifeOMCBt) {
    // The life button disappears when no life is owned, while the video button stays in view and
    // is only disabled. Both reflect the state at the start of the run.
    UseExtraLifeOMCBt->SetEnable(hasLife);
    UseExtraLifeOMCBt->gameObject().SetActive(hasLife);
  }
  if (WatchAdsOMCBt) WatchAdsOMCBt->SetEnable(G::AdsService()->IsRewardedAdLoaded());
}

void StackJump::backToMenu() {
  G::AdsService()->HideBanner();
  Qx::SceneManager::Scene(SceneName(), true);
}

void StackJump::replay() {
  StackJumpController->Replay();
  // Until the reload takes place.
  refreshBoardOffers();
  _isDoubleCoin = false;
}

void StackJump::refreshBoardOffers() {
  const bool hasDoubler = G::ProfileService()->DoubleCoin() > 0;
  if (DoubleBt) {
    // With no doubler the button is hidden; without a loaded video the free-fish button is only
    // disabled.
    DoubleBt->gameObject().SetActive(hasDoubler);
    DoubleBt->SetEnable(hasDoubler);
  }
  if (FreeFishBt) FreeFishBt->SetEnable(G::AdsService()->IsRewardedAdLoaded());
}

void StackJump::ContinueGame() {
  // With 2 lives the first continue spends a life; once a life has been used for the second
  // chance, or with 0 lives, the video is tried instead.
  if (G::ProfileService()->ExtraLife() <= 0 || StackJumpController->isSecondChanceByExtraLife()) {
    watchAds();
  } else {
    onClickUseExtraLife();
  }
}

void StackJump::skip() { StackJumpController->Skip(); }

void StackJump::onClickUseExtraLife() {
  // TryUseLife has the last word: when it refuses, the run is not continued.
  if (!Frame::SecondChance::TryUseLife(StackJumpController->chances())) return;
  StackJumpController->Continue(false, true);
}

void StackJump::watchAds() {
  auto& ads = *G::AdsService();
  if (!ads.IsRewardedAdLoaded()) {
    // Asks for a video for a later click; this click does not wait for it.
    ads.LoadRewardedAd();
    // The life stands in for the missing video, and the ring goes on.
    if (!_isDoubleCoin && G::ProfileService()->ExtraLife() > 0) onClickUseExtraLife();
    return;
  }
  G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::ButtonClicked);
  _isDoubleCoin = false;
  // The countdown is stopped before the video starts, so it cannot run out while the player is
  // watching.
  if (StackJumpController->ProgressBar) StackJumpController->ProgressBar->StopCountdown();
  Frame::RewardedVideo::Watch(*this, Frame::Placement(Frame::PlacementAction::SecondChanceVideo, Game()),
                              {this, &StackJump::onWatchAdsSuccess}, {this, &StackJump::onWatchAdsFailed});
}

void StackJump::onWatchAdsSuccess() { StackJumpController->Continue(true, false); }
// A failed video ends the offer just as the Skip button does.
void StackJump::onWatchAdsFailed() { StackJumpController->Skip(); }

void StackJump::onClickDoubleCoin() {
  if (G::ProfileService()->DoubleCoin() <= 0) return;
  StackJumpController->DoubleCoin();
  if (DoubleBt) DoubleBt->SetEnable(false);
  _isDoubleCoin = true;
}

// The board pays and counts the reward, and turns its control off once it is paid.
void StackJump::watchAdsFreeCoin() {
  const auto& board = StackJumpController->GameOverBoard;
  if (board && board->FreeCoinBt->interactable) board->WatchFreeFish();
}

}  // namespace MiniGames::StackJump
