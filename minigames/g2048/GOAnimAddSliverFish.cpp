#include "minigames/g2048/GOAnimAddSliverFish.h"

#include "framework/startup/G.h"
#include "platform/core/GameObject.h"
#include "platform/core/Shared.h"
#include "profile/ProfileService.h"
#include "services/ads/IAdsService.h"

namespace MiniGames::G2048 {
namespace {

struct Target {
  int value = 0;
};

engine::Handle<GOAnimAddSliverFish>& current() { return engine::Shared<engine::Handle<GOAnimAddSliverFish>>(); }

constexpr float CountDelay = 0.5f;

// At least 1 / amount s between steps; none to wait for 0, which counts nothing.
float IntervalFor(int amount) { return amount > 0 ? 1.0f / static_cast<float>(amount) : 0; }

}  // namespace

engine::Handle<GOAnimAddSliverFish> GOAnimAddSliverFish::instance() { return current(); }

int& GOAnimAddSliverFish::scoreTarget() { return engine::Shared<Target>().value; }

void GOAnimAddSliverFish::Awake() { current() = this; }

void GOAnimAddSliverFish::RestartState() {
  const int target = scoreTarget();
  auto profile = G::ProfileService();
  board->SilverCount->Set(0);
  board->SilverGameOver->SetValue("x0");
  board->ShowBalance(profile->Silver() - target);
  board->ShowChallenge();
  // The double pays without a video, yet is offered only while one is loaded.
  const bool video = G::AdsService()->IsRewardedAdLoaded();
  const bool offered = profile->DoubleCoin() > 0 && video;
  board->DoubleCoinBt->gameObject().SetActive(offered);
  board->DoubleCoinBt->interactable = offered;
  board->FreeCoinBt->interactable = video;
  // Also for 0, which counts nothing and shows the balance as it is, so that a double pays this game's silver and
  // not the last one's.
  const float interval = IntervalFor(target);
  board->CountSilver(target, CountDelay + interval, engine::Clock::Game, interval);
}

void GOAnimAddSliverFish::DoubleFish() {
  const float interval = IntervalFor(board->DoubledSilver());
  if (board->Double(CountDelay + interval, interval)) scoreTarget() = board->Silver();
}

}  // namespace MiniGames::G2048
