#include "minigames/sudoku/GameOverUI.h"

#include "framework/audio/AudioPlayer.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "hub/effects/EffectAddCoinFreeFish.h"
#include "hub/effects/EffectTemplates.h"
#include "minigames/frame/FreeFish.h"
#include "minigames/frame/RewardedVideo.h"
#include "minigames/sudoku/SudokuManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Shared.h"
#include "profile/ProfileService.h"
#include "services/ads/IAdsService.h"

namespace MiniGames::Sudoku {
namespace {

namespace Sound = C::AudioIds::Sound::MiniGames;

struct Statics {
  int fish = 0;
};

}  // namespace

int GameOverUI::fish() { return engine::Shared<Statics>().fish; }
void GameOverUI::SetFish(int fish) { engine::Shared<Statics>().fish = fish; }

void GameOverUI::Awake() {
  doubleFish->OnClicked.Add({this, [this](UI::XButton&) { DoubleFish(); }});
  freeFish->OnClicked.Add({this, [this](UI::XButton&) { watchAdsFreeCoin(); }});
  balanceCount->OnShow = {this, &GameOverUI::updateTotalSilverFish};
  balanceCount->OnFinished = {this, &GameOverUI::showFreeFishLabel};
}

void GameOverUI::OnEnable() {
  auto& profile = *G::ProfileService();
  fishP->Init(0);
  fishP->Set(fish(), true);
  G::AudioPlayer()->PlaySound(Sound::FishRaise);
  TotalDoubleCoinGameOver->SetValue("x" + std::to_string(profile.DoubleCoin()));
  balanceCount->Set(profile.Silver());
  const bool canDouble = profile.DoubleCoin() >= 1;
  doubleFish->gameObject().SetActive(canDouble);
  doubleFish->SetEnable(canDouble);
  freeFish->SetEnable(G::AdsService()->IsRewardedAdLoaded());
}

void GameOverUI::DoubleFish() {
  auto& profile = *G::ProfileService();
  if (profile.DoubleCoin() < 1 || !doubleFish->Enable()) return;
  fishP->Set(fish() * 2, true);
  G::AudioPlayer()->PlaySound(Sound::FishRaise);
  profile.AddSilver(fish());
  balanceCount->Set(profile.Silver());
  doubleFish->SetEnable(false);
  profile.ConsumeDoubleCoin(1);
  TotalDoubleCoinGameOver->SetValue("x" + std::to_string(profile.DoubleCoin()));
}

void GameOverUI::watchAdsFreeCoin() {
  G::AudioPlayer()->PlaySound(Sound::ButtonClicked);
  Frame::RewardedVideo::Watch(*this, Frame::Placement(Frame::PlacementAction::FreeFishVideo, SudokuManager::Game()),
                              {this, &GameOverUI::onRewarFreeFishAdSuccess}, {this, &GameOverUI::onRewarFreeFishAdFailed});
}

void GameOverUI::onRewarFreeFishAdSuccess() {
  freeFish->SetEnable(false);
  FreeFish();
}

// The button stays, so the player may try again.
void GameOverUI::onRewarFreeFishAdFailed() {}

void GameOverUI::FreeFish() {
  _freeFish = Frame::FreeFish::Draw();
  auto& profile = *G::ProfileService();
  const int last = profile.Silver();
  profile.AddSilver(_freeFish);
  balanceCount->StartFrom(last, 1, 0.05f, Frame::TenthStep(_freeFish), profile.Silver());
}

void GameOverUI::showFreeFishLabel() {
  auto& label = engine::Instantiate(Gameplay::EffectTemplates::Find(Gameplay::EffectTemplates::AddCoinFreeFish),
                                    boardFish.get());
  label.transform().SetLocalPosition(SudokuManager::Game().FreeFishLabelPosition);
  label.transform().SetLocalScale({1, 1, 1});
  label.SetActive(true);
  label.GetComponent<EffectAddCoinFreeFish>()->Init(_freeFish);
}

void GameOverUI::updateTotalSilverFish(int value) { TotalFish2->SetValue(std::to_string(value)); }

}  // namespace MiniGames::Sudoku
