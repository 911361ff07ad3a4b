/*
 * Carries one advert through loading, showing and retiring, recording each request as it is made.
 * A load's outcome arrives after a configured delay, and a show is played either from a script or
 * by the ad layer. Completions and show events pass through the main thread queue, so handlers run
 * from there and not inside the call that caused them.
 */
#include "platform/sdk/ads/Ad.h"

#include "platform/core/MainThreadQueue.h"
#include "platform/core/Task.h"
#include "platform/sdk/ads/MobileAds.h"
#include "platform/sdk/ads/view/AdLayer.h"
#include "platform/settings/Config.h"

namespace engine::ads {

Ad::Ad(AdFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {
  Record(AdCall::Kind::Create);
}

void Ad::Record(AdCall::Kind kind, const AdRequest& request) const {
  AdScript::Record({kind, format_, unitId_, request});
}

void Ad::BeginLoad(const AdRequest& request, std::string unitId) {
  // Compared before the unit is overwritten. A repeat for the same unit is recorded but starts
  // nothing new.
  const bool joins = loading_ && unitId == unitId_;
  unitId_ = std::move(unitId);
  Record(AdCall::Kind::Load, request);
  if (joins || !IsAlive()) return;

  loading_ = true;
  const auto complete = [this, load = ++latestLoad_, outcome = MobileAds::Serve(format_, unitId_)] {
    // A load for another unit supersedes the running one: when load 1 completes after load 2 has
    // begun, 1 no longer matches and is dropped.
    if (load == latestLoad_) CompleteLoad(outcome);
  };
  const auto delay = static_cast<float>(Config::GetNumber("ads.load_seconds", 0.5));
  CallAfter(delay, {this, [this, complete] { Post(complete); }}, Clock::Real);
}

void Ad::CompleteLoad(const LoadOutcome& outcome) {
  loading_ = false;
  if (!outcome.filled) return OnFailedToLoad.Raise(outcome.text);
  holdsAdvert_ = true;
  adapterClassName_ = outcome.text;
  OnFilled();
  OnLoaded.Raise(outcome.text);
}

void Ad::ShowFullScreen() {
  Record(AdCall::Kind::Show);
  // Showing uses the advert up, so a second show needs another filled load.
  if (!std::exchange(holdsAdvert_, false)) return Log::Warning("An advert that is not loaded cannot be shown");
  if (PlayScriptedShow()) return;

  FullScreenShow show;
  if (format_ == AdFormat::Rewarded) show.videoLength = ToTicks(Config::GetNumber("ads.video_seconds", 5));
  show.opened = {this, [this] { Post(&Ad::OnOpening); }};
  show.report = {this, &Ad::Report};
  AdLayer::Get().Present(std::move(show));
}

bool Ad::PlayScriptedShow() {
  const auto steps = AdScript::TakeShow(format_);
  if (!steps) return false;
  Post(&Ad::OnOpening);
  for (const ShowStep step : *steps) Report(step);
  return true;
}

void Ad::Report(ShowStep step) {
  switch (step) {
    case ShowStep::Click:
      return Post(&Ad::OnLeavingApplication);
    case ShowStep::Reward:
      return Post(&Ad::OnRewarded);
    case ShowStep::Close:
      return Post(&Ad::OnClosed);
  }
}

void Ad::Retire() {
  Record(AdCall::Kind::Destroy);
  holdsAdvert_ = false;
  EndLife();
}

void Ad::Post(AdEvent Ad::*event) {
  // The adapter name is copied now, so a load that completes before the event runs cannot change
  // what its handlers receive.
  Post([this, event, adapter = adapterClassName_] { (this->*event).Raise(adapter); });
}

void Ad::Post(std::function<void()> work) { MainThreadQueue::Get()->Post(Delegate<>(this, std::move(work))); }

}  // namespace engine::ads
