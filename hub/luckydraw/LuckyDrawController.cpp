/*
 * Runs one visit to the prize wheel, from the rewarded video to the reward popup. The Watch button
 * gives three handlers to the shared video relay, and a watched video leads to spin(), which draws
 * a slot, pays its prize at once and starts the animation. A coroutine then stores the spin time
 * and opens the popup when the wheel has settled. The cooldown is worked out from the spin time in
 * the profile by updateUI() and then counted down locally each frame. _payoutPending marks the gap
 * between paying and storing, so that closing the screen in between still starts the cooldown.
 */
#include "hub/luckydraw/LuckyDrawController.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "data/DataService.h"
#include "framework/audio/AudioPlayer.h"
#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "framework/utils/RandomHelper.h"
#include "framework/utils/TimeHelper.h"
#include "framework/utils/XRandom.h"
#include "hub/popups/MessageBox.h"
#include "hub/popups/ReceiveReward.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "profile/ProfileService.h"
#include "services/ads/AdsRewardHelper.h"
#include "services/ads/IAdsService.h"
#include "services/analytics/TrackingManager.h"

namespace Scenes {

using namespace engine;

namespace {
constexpr const char* RewardSound = "Collect_reward_daily";
constexpr float RewardVolume = 0.7f;

// A double, because a float can no longer hold single seconds once the span passes about 194 days.
double SecondsSinceLastSpin() {
  const auto elapsed = Utils::TimeHelper::GetNow() - G::ProfileService()->LastTimeSpinLuckyDraw();
  return std::chrono::duration<double>(elapsed).count();
}
}  // namespace

std::string LuckyDrawController::SceneName() const { return C::Scenes::LuckyDraw; }

void LuckyDrawController::OnActive(const Qx::DataPtr&) {
  const auto& prizes = G::DataService()->LuckyDraw().Items;
  // Slots and prizes are paired by index and the shorter list ends the loop. ChooseSlot uses the
  // same order, so the index it returns names both the slot and its prize.
  for (std::size_t index = 0; index < Slots.size() && index < prizes.size(); ++index) {
    Slots[index]->Init(prizes[index].Id, prizes[index].Value);
  }
}

void LuckyDrawController::OnShown() {
  CloseBtn->OnClicked.Add({this, [](UI::XButton&) { Qx::SceneManager::Close(false); }});
  WatchAdBtn->OnClicked.Add({this, &LuckyDrawController::watchAd});
  // A tween still turning the wheel would overwrite the reset on the next line, so it goes first.
  Tweens::KillAll(Wheel->gameObject());
  Wheel->SetLocalRotation(0);
  updateUI();
  Light->Play();
}

void LuckyDrawController::OnHidden() {
  CloseBtn->RemoveAllListeners();
  WatchAdBtn->RemoveAllListeners();
  // The prize is paid already; closing the wheel before its payout step must not give the spin back.
  if (_payoutPending) storeSpinTime();
}

void LuckyDrawController::Update() { countdown(Time::deltaTime()); }

void LuckyDrawController::updateUI() {
  const double elapsed = SecondsSinceLastSpin();
  const bool allowed = elapsed >= CooldownSeconds && G::AdsService()->IsRewardedAdLoaded();
  WatchAdBtn->SetEnable(allowed);
  // No real second is -1, so the next countdown step writes its text even if the same second was
  // shown before.
  _shownSecond = -1;
  if (allowed) {
    Msg->SetValue(Invitation);
    _countdown = false;
  } else {
    // With 600 seconds elapsed, 900 - 600 leaves 300, and the first frame's step then shows 04:59.
    _completeCountdownInSeconds = static_cast<float>(CooldownSeconds - elapsed);
    _countdown = true;
  }
}

void LuckyDrawController::countdown(float delta) {
  if (!_countdown) return;
  if (_completeCountdownInSeconds > 0) {
    _completeCountdownInSeconds -= delta;
    // The cast drops the fraction, so 59.98 counts as 59, and a last step that ends slightly below
    // zero still gives 0 rather than a minus sign.
    const int second = static_cast<int>(_completeCountdownInSeconds);
    if (second != _shownSecond) {
      _shownSecond = second;
      Msg->SetValue(MinutesSeconds(_completeCountdownInSeconds));
    }
  } else {
    _countdown = false;
    WatchAdBtn->SetEnable(true);
    Msg->SetValue(InvitationOneLine);
  }
}

// For 754.6 seconds, whole is 754 and minutes is 12, which leaves 754 - 720 = 34 and gives
// "12:34". Two digits are a minimum, so 6000 seconds give "100:00".
std::string LuckyDrawController::MinutesSeconds(float seconds) {
  const int whole = static_cast<int>(seconds);
  const int minutes = static_cast<int>(seconds / 60);
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, whole - 60 * minutes);
  return text;
}

void LuckyDrawController::watchAd(UI::XButton&) {
  // The music stops before the outcome is known, so each handler that can end this attempt has to
  // resume it.
  G::AudioPlayer()->PauseLoopBackgroundMusic();
  Utils::TrackingManager::SetRewardedAdAction("watchads_lucky_draw");
  const auto relay = Utils::AdsRewardHelper::Instance();
  if (!relay) {
    Log::Warning("no rewarded-video relay, so no video for the lucky draw");
    onNoVideo();
    return;
  }
  // The handlers are in place before the video is asked for, so an answer given during that call
  // is not lost.
  relay->OnWatchAdsSuccess = {this, &LuckyDrawController::onWatchSuccess};
  relay->OnWatchAdsFailed = {this, &LuckyDrawController::onWatchFailed};
  relay->OnNoAds = {this, &LuckyDrawController::onNoVideo};
  relay->ShowVideoAds();
}

void LuckyDrawController::clearRelay() {
  if (const auto relay = Utils::AdsRewardHelper::Instance()) relay->ClearCallbacks();
}

void LuckyDrawController::onWatchSuccess() {
  clearRelay();
  G::AudioPlayer()->ResumeLoopBackgroundMusic();
  spin();
}

void LuckyDrawController::onWatchFailed() {
  clearRelay();
  G::AudioPlayer()->ResumeLoopBackgroundMusic();
}

void LuckyDrawController::onNoVideo() {
  Qx::SceneManager::View(C::Scenes::Popups::MessageBox, false, true,
                         std::make_shared<Popups::MessageBox::MessageBoxData>("Ads Not Available",
                                                                               "Please try again later!"));
  G::AudioPlayer()->ResumeLoopBackgroundMusic();
}

void LuckyDrawController::spin() {
  WatchAdBtn->SetEnable(false);
  // The slot is remembered because payout() reads its prize again for the popup seconds later. An
  // index outside Slots throws here, before anything is paid.
  _luckySlot = Slots.at(ChooseSlot(G::DataService()->LuckyDraw(), Slots.size()));
  // The turn that brings the slot to the top, from wherever the wheel now rests.
  const Vec3 direction = _luckySlot->transform().position() - Center->position();
  // Positive angles turn counter-clockwise. A slot directly right of the centre has direction (1,
  // 0), atan2(-1, 0) is -90 degrees, and the negation gives the +90 that lifts it to the top.
  const float toTop = -std::atan2(-direction.x, direction.y) * 180 / std::numbers::pi_v<float>;
  const float jitter = Utils::XRandom::Range(-10.0f, 10.0f);
  const int turns = Utils::XRandom::Range(5, 9);
  // The jitter makes the wheel stop up to 10 degrees off the slot's middle, which is still inside
  // its sector of 22.5 degrees either way. With toTop 90, jitter -4 and 6 turns, the turn is 2246.
  const float turn = toTop + jitter + 360.0f * static_cast<float>(turns);
  const float duration = _spinDuration = Utils::XRandom::Range(6.0f, 8.0f);
  // The angle without the jitter, to which the second tween settles: from 0 in the example above
  // it is 2250, exactly on the slot's middle.
  const float rest = Wheel->localRotation() + turn - jitter;
  // Paid before the wheel turns: the video has been watched, and nothing the player does during the spin (a
  // close, a kill) may lose what it won.
  Pay(_luckySlot->Id, _luckySlot->Value);
  _payoutPending = true;
  Tweens::RotateBy(*Wheel, turn, duration)
      .SetEase(Ease::InOutQuint)
      .SetDelay(0.15f)
      .OnComplete({this, [this, rest] { Tweens::RotateTo(*Wheel, rest, 0.5f).SetEase(Ease::OutBack).SetDelay(0.4f); }});
  // An earlier payout still waiting would otherwise run as well and open a second popup.
  _payout.Stop();
  // After its start delay of 0.15 the wheel needs the duration, a pause of 0.4 and a settling turn
  // of 0.5. That is 1.05 seconds beyond the duration, so the popup comes 0.15 seconds after the
  // wheel has stopped.
  _payout = StartCoroutine(payoutAfter(duration + 1.2f));
}

Task LuckyDrawController::payoutAfter(float seconds) {
  co_await WaitForSeconds(seconds);
  payout();
}

void LuckyDrawController::storeSpinTime() {
  // Cleared here so that hiding the screen later does not store a newer time and lengthen the
  // cooldown.
  _payoutPending = false;
  G::ProfileService()->SetLastTimeSpinLuckyDraw(Utils::TimeHelper::GetNow());
}

void LuckyDrawController::payout() {
  // Stored before updateUI(), which reads the time back from the profile; the other way round, the
  // button could be offered again straight after a spin.
  storeSpinTime();
  G::AudioPlayer()->PlaySound(RewardSound, RewardVolume);
  updateUI();
  Qx::SceneManager::View(C::Scenes::Popups::ReceiveReward, false, true,
                         std::make_shared<Popups::ReceiveReward::ReceiveRewardData>(_luckySlot->Id, _luckySlot->Value));
}

std::size_t LuckyDrawController::ChooseSlot(const ::Data::LuckyDraw& table, std::size_t slotCount) {
  // Slots without a prize in the table keep weight 0, and prizes beyond the last slot are left
  // out.
  std::vector<float> weights(slotCount, 0.0f);
  for (std::size_t index = 0; index < slotCount && index < table.Items.size(); ++index) {
    weights[index] = table.Items[index].Weight;
  }
  return static_cast<std::size_t>(Utils::RandomHelper::WeightedChoice(weights));
}

bool LuckyDrawController::Pay(const std::string& id, int value) {
  auto& profile = *G::ProfileService();
  constexpr const char* Trigger = "lucky_draw";
  constexpr const char* Screen = "scr_lucky_draw";
  if (id == "luckydraw001" || id == "luckydraw002" || id == "luckydraw003" || id == "luckydraw004") {
    profile.AddSilver(value);
    // The last two arguments are gold and silver in that order, so silver is reported as (0,
    // value) here and gold as (value, 0) below.
    Utils::TrackingManager::TrackResourceEarn(Trigger, Screen, 0, value);
  } else if (id == "luckydraw005" || id == "luckydraw008") {
    profile.AddExtraLife(value);
  } else if (id == "luckydraw006") {
    profile.AddDoubleCoin(value);
  } else if (id == "luckydraw007") {
    profile.AddGold(value);
    Utils::TrackingManager::TrackResourceEarn(Trigger, Screen, value, 0);
  } else {
    Log::Warning("the lucky draw has no payout for '" + id + "'");
    return false;
  }
  return true;
}

}  // namespace Scenes
