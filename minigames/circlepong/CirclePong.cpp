/*
 * Connects the built scene to the frame: showing the screen adds handlers to the result board's
 * three buttons, and hiding it clears them again. The handlers pass a press on to the scene steps,
 * the manager or the result board and keep no state here.
 */
#include "minigames/circlepong/CirclePong.h"

#include "framework/startup/G.h"
#include "minigames/frame/MiniGameInfo.h"
#include "minigames/frame/SceneSteps.h"
#include "minigames/frame/TallScreen.h"
#include "profile/ProfileService.h"

namespace MiniGames::CirclePong {

namespace {
const Frame::MiniGameInfo& Game() { return Frame::Info(Frame::GameId::CirclePong); }
}  // namespace

std::string CirclePong::SceneName() const { return Game().SceneName(); }

void CirclePong::OnActive(const Qx::DataPtr& /*data*/) {
  if (boardSliverFish) Frame::TallScreen::MoveDown(boardSliverFish->transform(), Game());
}

void CirclePong::OnShown() {
  Frame::SceneSteps::Shown(Game());
  // Read anew at each show, since the number held in the profile can have changed.
  if (lbDoubleFish) lbDoubleFish->SetValue("x" + std::to_string(G::ProfileService()->DoubleCoin()));
  if (CloseBt) CloseBt->onClick.Add({this, &CirclePong::close});
  if (DoubleBt) DoubleBt->onClick.Add({this, &CirclePong::DoubleCoin});
  if (FreeFishBt) FreeFishBt->onClick.Add({this, &CirclePong::WatchFreeFish});
}

void CirclePong::OnHidden() {
  // All three, so that a second show does not pay the free fish twice.
  for (auto* button : {&CloseBt, &DoubleBt, &FreeFishBt}) {
    if (*button) (*button)->onClick.Clear();
  }
  Frame::SceneSteps::Hidden();
}

void CirclePong::close() { Frame::SceneSteps::Leave({.BannerToTop = true, .PreloadsAds = true}); }

void CirclePong::DoubleCoin() {
  // With no double coin left, or no manager, the press does nothing.
  if (G::ProfileService()->DoubleCoin() <= 0 || !gameManager) return;
  gameManager->DoubleCoin();
}

void CirclePong::WatchFreeFish() {
  // Goes straight to the board, as the manager has no rule of its own for this offer.
  if (gameManager && gameManager->resultBoard) gameManager->resultBoard->WatchFreeFish();
}

}  // namespace MiniGames::CirclePong
