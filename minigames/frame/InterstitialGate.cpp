/*
 * Decides whether an interstitial comes before the result board and tells the game when to go on.
 * TryShow tests the conditions, starts the advert and sets a real-time limit. Either the close
 * handler or the time-out then raises _isInterstitialClosed, which Update turns into one call of
 * OnClosed. While _isWaiting is set, a further TryShow returns true without showing another
 * advert.
 */
#include "minigames/frame/InterstitialGate.h"

#include "framework/startup/G.h"
#include "framework/userdata/StoredCount.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/settings/Config.h"
#include "platform/settings/SettingsStore.h"
#include "profile/ProfileService.h"
#include "services/ads/IAdsService.h"
#include "services/analytics/TrackingManager.h"

namespace MiniGames::Frame {

using Framework::Interface::Ads::AdHandler;

bool InterstitialGate::TryShow() {
  if (!Game) throw engine::MissingReferenceError("the interstitial gate has no game");
  if (_isWaiting) return true;
  auto& ads = *G::AdsService();
  const auto& profile = *G::ProfileService();
  const bool passes = CounterPasses(*Game) && ads.IsInterstitialLoaded() && profile.NeedShowAds() &&
                      !(Game->SkipsGateAtTutorialStart && profile.CurrentTutorialStep() == 0);
  if (!passes) {
    if (Game->LoadsInterstitialWhenNotShown) ads.LoadInterstitial();
    return false;
  }
  if (Game->SetsInterstitialActionAtGate) {
    Utils::TrackingManager::SetInterstitialAction(Placement(Game->InterstitialActionWord, *Game));
  }
  // The state is set before the advert is shown, so a close reported during that call is kept and
  // not overwritten.
  _isInterstitialClosed = false;
  _isWaiting = true;
  _waited = {};
  _limit = engine::ToTicks(engine::Config::GetNumber(TimeoutKey, DefaultTimeoutSeconds));
  const AdHandler handler{this, &InterstitialGate::onInterstitialClosed};
  if (!Game->RegistersCloseAfterShow) ads.AddInterstitialCloseEvent(handler);
  ads.ShowInterstitial();
  if (Game->RegistersCloseAfterShow) ads.AddInterstitialCloseEvent(handler);
  return true;
}

int InterstitialGate::PlayCounter(const MiniGameInfo& game) {
  return game.PlayCounterKey ? QUserData::StoredCount(game.PlayCounterKey) : 0;
}

bool InterstitialGate::CounterPasses(const MiniGameInfo& game) {
  // With a modulo of 4 the counts 0, 4 and 8 pass. A game without a counter reads 0 and passes;
  // the modulo must not be 0.
  return PlayCounter(game) % game.PlayCounterModulo == 0;
}

void InterstitialGate::CountPlay(const MiniGameInfo& game) {
  if (!game.PlayCounterKey) return;
  auto& settings = engine::Settings();
  settings.SetInt(game.PlayCounterKey, QUserData::RaisedCount(PlayCounter(game)));
  settings.Save();
}

void InterstitialGate::Update() {
  if (_isWaiting) {
    _waited += engine::Time::Delta(engine::Clock::Real);
    if (_waited >= _limit) {
      engine::Log::Warning("the interstitial did not report its close in time; the game goes on");
      stopListening();
      _isWaiting = false;
      // The check below sees this at once, so OnClosed runs in the same frame as the time-out.
      _isInterstitialClosed = true;
    }
  }
  if (!_isInterstitialClosed) return;
  // Lowered before the call, so that OnClosed may start a new wait and one close is reported once.
  _isInterstitialClosed = false;
  OnClosed();
}

// The registered handler points at this gate, so it must not stay behind when the gate goes.
void InterstitialGate::OnDestroy() { stopListening(); }

void InterstitialGate::onInterstitialClosed(const std::string& /*adapter*/) {
  stopListening();
  if (!std::exchange(_isWaiting, false)) return;
  _isInterstitialClosed = true;
}

void InterstitialGate::stopListening() {
  if (G::AdsService()) G::AdsService()->RemoveInterstitialCloseEvent({this, &InterstitialGate::onInterstitialClosed});
}

}  // namespace MiniGames::Frame
