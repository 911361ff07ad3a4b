/*
 * Runs the playground screen: it sets up the chosen playground, keeps the lucky draw button in
 * step with its cooldown and leads on to the other scenes. OnActive() takes the record and the
 * background, OnShown() wires the buttons and OnHidden() takes the wiring off again. OnFocus()
 * works out the cooldown from the spin time in the profile, and Update() counts it down from
 * there. The same running value is handed to the popup that a tap on the resting button opens. The
 * tutorial controller is told when the screen comes and goes, and calls for hiding parts of the
 * interface go through groups.
 */
#include "hub/playground/Playground.h"

#include <chrono>
#include <cstdio>

#include "data/DataService.h"
#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "framework/utils/TimeHelper.h"
#include "hub/collection/GameCollectionData.h"
#include "hub/gacha/GachaMachine.h"
#include "hub/luckydraw/ComebackLater.h"
#include "hub/tutorial/TutorialController.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "profile/ProfileService.h"
#include "services/ads/IAdsService.h"
#include "services/analytics/TrackingManager.h"

namespace Scenes {

namespace {

using Gameplay::Controllers::TutorialController;

// Tutorial steps that run on this screen and show only what they need.
bool InTutorialOnThePlayground() {
  const int step = G::ProfileService()->CurrentTutorialStep();
  return step == 0 || step == 2;
}

}  // namespace

std::string Playground::SceneName() const { return C::Scenes::Playground; }

void Playground::OnActive(const Qx::DataPtr& data) {
  // Opening without data keeps the record already held. A record of another type makes the cast
  // return null and throws before _data is replaced.
  if (data) {
    auto record = std::dynamic_pointer_cast<PlaygroundData>(data);
    if (!record) throw engine::InvalidCastError("the playground was opened without a playground record");
    _data = std::move(record);
  }
  PlaygroundController->Init(_data->PlaygroundId);
  const int background = G::DataService()->GetPlaygroundById(_data->PlaygroundId).BackgroundId;
  // An index outside the list is only logged, and the picture stays as it was.
  if (background >= 0 && background < static_cast<int>(BackgroundSpriteList.size())) {
    BackgroundImage->sprite = BackgroundSpriteList[background];
  } else {
    engine::Log::Error("Playground " + std::to_string(_data->PlaygroundId) + " has no background picture");
  }
  // Hidden until OnFocus() has worked out whether a countdown is due.
  LuckyDrawCountDown->gameObject().SetActive(false);
  if (auto* tutorial = TutorialController::GetInstance()) {
    tutorial->SetPlaygroundController(this);
    if (InTutorialOnThePlayground()) HideAllUI();
  }
}

void Playground::OnFocus(bool isFocus) {
  if (!isFocus) return;
  // Brings back the button that openShop() hides, except in the tutorial steps that run here.
  if (!InTutorialOnThePlayground()) PlayBtn->gameObject().SetActive(true);
  // Read anew at each focus, so a spin made in the meantime counts, and any drift from adding up
  // frame times is dropped.
  const auto elapsed = Utils::TimeHelper::GetNow() - G::ProfileService()->LastTimeSpinLuckyDraw();
  const double elapsedSeconds = std::chrono::duration<double>(elapsed).count();
  if (elapsedSeconds / 60 >= LuckyDrawCooldownSeconds / 60) {
    LuckyDrawCountDown->gameObject().SetActive(false);
    LuckyDrawBtn->SetEnable(true);
    _needCountdown = false;
    return;
  }
  // A disabled button still reports taps, through OnDisableClicked, which is how the resting draw
  // can say how long it rests.
  LuckyDrawBtn->SetEnable(false);
  _completeCountdownInSeconds = static_cast<float>(LuckyDrawCooldownSeconds - elapsedSeconds);
  // With less than five seconds left no label is shown, and Update() has nothing to count. The
  // button stays disabled until the next focus.
  if (_completeCountdownInSeconds < 5) {
    _needCountdown = false;
    LuckyDrawCountDown->gameObject().SetActive(false);
    return;
  }
  _needCountdown = true;
  LuckyDrawCountDown->gameObject().SetActive(true);
  LuckyDrawCountDown->SetValue(CountdownText(_completeCountdownInSeconds));
}

std::string Playground::CountdownText(float seconds) {
  const int minutes = static_cast<int>(seconds / 60);
  // For 65.9 seconds, minutes is 1 and the rest is 65 - 60 = 5, giving "01:05". Fractions are
  // dropped, not rounded.
  const int rest = static_cast<int>(seconds) - minutes * 60;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
  return text;
}

void Playground::Update() {
  if (!_needCountdown) {
    // Also what takes the label away after a countdown: the flag falls in one frame and the label
    // goes in the next.
    LuckyDrawCountDown->gameObject().SetActive(false);
    return;
  }
  if (_completeCountdownInSeconds > 0) {
    // The last step may end slightly below zero; the casts in CountdownText() cut that to 00:00.
    _completeCountdownInSeconds -= engine::Time::deltaTime();
    LuckyDrawCountDown->SetValue(CountdownText(_completeCountdownInSeconds));
  } else {
    // The button stays off until the next focus: a tap now tells the player to come back in no time.
    _needCountdown = false;
  }
}

void Playground::OnShown() {
  // Again after a full-screen view over it has closed, which unregistered it.
  if (auto* tutorial = TutorialController::GetInstance()) tutorial->SetPlaygroundController(this);
  PlaygroundController->FishPanel().OnShown();
  // Asked at each showing, since the answer can change while the screen is away. OnHidden() hides
  // the banner whatever the answer was.
  if (G::ProfileService()->NeedShowAds()) {
    G::AdsService()->ShowBanner();
  } else {
    G::AdsService()->HideBanner();
  }
  wireButtons();
}

void Playground::wireButtons() {
  using Qx::SceneManager;
  BackBtn->OnClicked.Add({this, [](UI::XButton&) { SceneManager::Scene(C::Scenes::Home, true); }});
  PlayBtn->OnClicked.Add({this, [this](UI::XButton&) {
                            Utils::TrackingManager::TrackTapButton("btn_play_playground");
                            SceneManager::Scene(C::Scenes::MiniGameCollection, true,
                                                std::make_shared<GameCollectionData>(C::Scenes::Playground,
                                                                                     _data->PlaygroundId));
                          }});
  LuckyDrawBtn->OnClicked.Add({this, [](UI::XButton&) {
                                 Utils::TrackingManager::TrackTapButton("btn_lucky_draw_playground");
                                 SceneManager::View(C::Scenes::LuckyDraw, true, true);
                               }});
  // The remaining time is read when the tap comes, not when the button is wired, so the popup
  // starts from the current value.
  LuckyDrawBtn->OnDisableClicked.Add({this, [this](UI::XButton&) {
                                        SceneManager::View(
                                            C::Scenes::Popups::ComebackLater, false, true,
                                            std::make_shared<Popups::ComebackLater::ComebackLaterData>(_completeCountdownInSeconds));
                                      }});
  ShopBtn->OnClicked.Add({this, [this](UI::XButton&) { openShop(); }});
  MoreStickerBtn->OnClicked.Add({this, [this](UI::XButton&) {
                                   Utils::TrackingManager::TrackTapButton("btn_gacha_playground");
                                   SceneManager::Scene(C::Scenes::GachaMachine, true,
                                                       std::make_shared<Gacha::GachaMachine::GachaMachineData>(
                                                           _data->PlaygroundId));
                                 }});
  MoreSilversBt->OnClicked.Add({this, [this](UI::XButton&) {
                                  // In tutorial step 0 a tap here does nothing, which keeps the
                                  // player from leaving for the shop.
                                  if (G::ProfileService()->CurrentTutorialStep() != 0) openShop();
                                }});
}

void Playground::openShop() {
  Utils::TrackingManager::TrackTapButton("btn_shop_playground");
  // Stays hidden while the shop is up; OnFocus() shows it again.
  PlayBtn->gameObject().SetActive(false);
  // Only the second callback is filled. It reloads the fish panel, whose contents a purchase may
  // have changed.
  auto data = std::make_shared<Qx::Data>(
      Qx::Data::CallbackDelegate{},
      Qx::Data::CallbackDelegate{this, [this](Qx::Controller&) { PlaygroundController->FishPanel().RefreshData(); }});
  Qx::SceneManager::View(C::Scenes::Shop, true, true, std::move(data));
}

void Playground::OnHidden() {
  PlaygroundController->FishPanel().OnHidden();
  G::AdsService()->HideBanner();
  // Covers the six buttons that wireButtons() fills. OnShown() wires them afresh each time, so a
  // button missing from this list would gather listeners and answer one tap several times. A
  // button newly wired there belongs here too.
  for (UI::XButton* button :
       {BackBtn.get(), PlayBtn.get(), LuckyDrawBtn.get(), ShopBtn.get(), MoreStickerBtn.get(), MoreSilversBt.get()})
    button->RemoveAllListeners();
  if (auto* tutorial = TutorialController::GetInstance()) tutorial->RemovePlaygroundController();
}

void Playground::HideAllUI() {
  for (const auto& group : _allUIs) group->SetActive(false);
}

void Playground::ShowAllUI() {
  for (const auto& group : _allUIs) group->SetActive(true);
}

void Playground::HideSomeUI() {
  // Everything is hidden first, so a currency panel that also belongs to _allUIs ends up visible.
  HideAllUI();
  for (const auto& panel : _currencyPanels) panel->SetActive(true);
}

UI::XButton& Playground::ShowPlayButton() {
  PlayBtn->gameObject().SetActive(true);
  // Returned so that the caller can work with the button it has just made visible.
  return *PlayBtn;
}

}  // namespace Scenes
