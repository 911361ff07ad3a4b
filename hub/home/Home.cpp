/*
 * Runs the hub's front page from entry to exit. OnActive fills in what the page shows, OnShown
 * attaches the click handlers and starts the popup checks, and OnHidden cancels the waiting checks
 * and detaches the handlers so that they do not pile up. The checks wait in `_delays` and open
 * popups through SceneManager. The daily reward and the unlocked playground form a chain, one
 * leading to the other, while the challenge bonus and the rate prompt run on timers of their own.
 */
#include "hub/home/Home.h"

#include "data/DataService.h"
#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "framework/userdata/StoredCount.h"
#include "hub/challenges/DailyChallengeCompleted.h"
#include "hub/collection/GameCollectionData.h"
#include "hub/popups/UnlockPlayground.h"
#include "hub/scenes/HubBanner.h"
#include "hub/tutorial/TutorialController.h"
#include "hub/scenes/PlaygroundData.h"
#include "platform/settings/SettingsStore.h"
#include "profile/ProfileService.h"
#include "services/ads/IAdsService.h"
#include "services/analytics/TrackingManager.h"

namespace Scenes {

using namespace engine;
using Utils::TrackingManager;
namespace RateKeys = C::PlayerPrefKeys::Rate;

namespace {
constexpr int DefaultOpeningsBeforeRate = 5;
}

std::string Home::SceneName() const { return C::Scenes::Home; }

// Ids start at 0, so a count of 3 opens playgrounds 0, 1 and 2.
bool Home::isUnlocked(int playgroundId) const {
  return playgroundId <= G::ProfileService()->UnlockPlaygroundCount() - 1;
}

void Home::OnActive(const Qx::DataPtr&) {
  if (auto* tutorial = Gameplay::Controllers::TutorialController::GetInstance()) tutorial->SetHomeController(this);
  DailyChallengeController->Init(true);
  DailyChallengeController->OnUpdateChallenge = {this,
                                                 [this] { checkAndShowDailyChallengeCompletedPopup(PopupDelay); }};
  // OnHidden leaves this listener attached, so it is removed before it is added; otherwise a
  // second activation would call it twice per page change.
  _horizontalScrollSnap->onPageChanged.Remove({this, &Home::scrollPageChanged});
  _horizontalScrollSnap->onPageChanged.Add({this, &Home::scrollPageChanged});
  G::ProfileService()->ResetDailyRewardIfAny();
  // Buttons and lock panels run in step: both lists are indexed by playground id and must be
  // equally long.
  for (int i = 0; i < std::ssize(_playgroundBtn); ++i) {
    if (!isUnlocked(i)) _playgroundBtn[i]->SetEnable(false);
    _lockPanels[i]->SetActive(!isUnlocked(i));
  }
  // The name for the first page; scrollPageChanged sets it from then on. `at` throws if the table
  // is empty.
  RoomText->SetValue(G::DataService()->PlaygroundData().at(0).Name);
  FishPanel->Init();
  FishPanel->OnGoShop = {this, &Home::goShop};
}

void Home::OnShown() {
  // Repeated from OnActive because OnHidden takes the controller away again.
  if (auto* tutorial = Gameplay::Controllers::TutorialController::GetInstance()) tutorial->SetHomeController(this);
  // Drops checks still waiting from an earlier showing, which would otherwise run beside the new
  // ones.
  _delays.CancelAll();
  ApplyHubBannerRule();
  for (int i = 0; i < std::ssize(_playgroundBtn); ++i) {
    // Locked playgrounds get no handler, so a tap on them leads nowhere.
    if (isUnlocked(i)) _playgroundBtn[i]->OnClicked.Add({this, &Home::goToPlayground});
  }
  PlayBtn->OnClicked.Add({this, [](UI::XButton&) {
                            TrackingManager::TrackTapButton("btn_play_home");
                            Qx::SceneManager::Scene(C::Scenes::MiniGameCollection, true,
                                                    std::make_shared<GameCollectionData>(C::Scenes::Home, 0));
                          }});
  ShopBtn->OnClicked.Add({this, [this](UI::XButton&) { goShop(); }});
  MenuBtn->OnClicked.Add({this, &Home::goMenu});
  FishPanel->OnShown();
  // Leads on to the unlocked-playground check by itself, so that one is not started here.
  checkAndShowDailyReward(DailyRewardDelay);
  checkAndShowDailyChallengeCompletedPopup(PopupDelay);
  checkAndShowRate(PopupDelay);
}

void Home::OnFocus(bool isFocus) {
  if (!isFocus) return;
  // Reads the fish counts again, since a scene opened over this one may have changed them.
  FishPanel->RefreshData();
  PlayBtn->gameObject().SetActive(true);
}

void Home::OnHidden() {
  // Comes first so that no popup of this page opens over the scene that follows.
  _delays.CancelAll();
  G::AdsService()->HideBanner();
  for (const auto& button : {PlayBtn, ShopBtn, MenuBtn}) button->RemoveAllListeners();
  for (const auto& button : _playgroundBtn) button->RemoveAllListeners();
  FishPanel->OnHidden();
  if (auto* tutorial = Gameplay::Controllers::TutorialController::GetInstance()) tutorial->RemoveHomeController();
}

void Home::goToPlayground(UI::XButton& button) {
  // The handler is attached to buttons of this list alone, so the search succeeds, and the
  // position found is the playground's id.
  const auto found = std::ranges::find(_playgroundBtn, Handle(&button));
  const int id = static_cast<int>(found - _playgroundBtn.begin());
  Qx::SceneManager::Scene(C::Scenes::Playground, true, std::make_shared<PlaygroundData>(id));
}

void Home::goShop() {
  TrackingManager::TrackTapButton("btn_shop_home");
  // Back at the next focus, when the shop has closed.
  PlayBtn->gameObject().SetActive(false);
  Qx::SceneManager::View(C::Scenes::Shop, true, true, std::make_shared<Qx::Data>());
}

void Home::goMenu(UI::XButton&) {
  TrackingManager::TrackTapButton("btn_menu_home");
  Qx::SceneManager::View(C::Scenes::Popups::Settings, false, true);
}

void Home::goRate() { Qx::SceneManager::View(C::Scenes::Popups::Rate, false, true); }

void Home::goCrossPromo() { Qx::SceneManager::View(C::Scenes::Popups::CrossPromo, false, true); }

void Home::scrollPageChanged(int page) {
  for (int i = 0; i < std::ssize(_dots); ++i) _dots[i]->SetSprite(i == page ? _dotActive : _dotDeactive);
  const auto& playgrounds = G::DataService()->PlaygroundData();
  // A page outside the table keeps the previous name instead of reading past the end.
  if (page >= 0 && page < std::ssize(playgrounds)) RoomText->SetValue(playgrounds[page].Name);
}

// Each check tests its condition again when it comes due: the player may have claimed, or another showing of
// this screen may have opened the popup already.
void Home::checkAndShowDailyReward(float delay) {
  const auto due = [] { return G::ProfileService()->NeedShowDailyReward() && G::ProfileService()->HasPassTutorial(); };
  // With no reward due the chain moves straight on to the unlocked playground.
  if (!due()) return checkAndShowUnlockPlaygroundPopup(PopupDelay);
  _delays.After(delay, {this, [this, due] {
                          if (!due()) return checkAndShowUnlockPlaygroundPopup(PopupDelay);
                          Qx::SceneManager::View(
                              C::Scenes::Popups::DailyReward, false, true,
                              std::make_shared<Qx::Data>(
                                  nullptr, Qx::Data::CallbackDelegate{this, [this](Qx::Controller&) {
                                                                        // The popup's callback continues the chain, so the
                                                                        // two popups do not open on top of each other.
                                                                        checkAndShowUnlockPlaygroundPopup(PopupDelay);
                                                                      }}));
                        }});
}

void Home::checkAndShowUnlockPlaygroundPopup(float delay) {
  if (!G::ProfileService()->NeedShowUnlockPlayground()) return;
  _delays.After(delay, {this, [] {
                          auto& profile = *G::ProfileService();
                          if (!profile.NeedShowUnlockPlayground()) return;
                          // The newest playground has the highest open id: with a count of 3, the
                          // popup is given 2.
                          Qx::SceneManager::View(C::Scenes::Popups::UnlockPlayground, false, true,
                                                 std::make_shared<Popups::UnlockPlayground::UnlockPlaygroundData>(
                                                     profile.UnlockPlaygroundCount() - 1));
                          // Cleared once the popup is requested, so the next check finds nothing
                          // due.
                          profile.SetNeedShowUnlockPlayground(false);
                        }});
}

void Home::checkAndShowDailyChallengeCompletedPopup(float delay) {
  _delays.After(
      delay,
      {this, [this] {
         // OpenIfDue makes its own test when the delay ends, so there is none before the wait. The
         // fish are read again afterwards.
         Popups::DailyChallengeCompleted::OpenIfDue({this, [this](Qx::Controller&) { FishPanel->RefreshData(); }});
       }});
}

void Home::checkAndShowRate(float delay) {
  const auto due = [] {
    using QUserData::StoredCount;
    // The counts must be equal, not merely reached: with the default of 5 the prompt is due while
    // the stored count is 5, but not at 4 or 6.
    return StoredCount(RateKeys::AmountOpenAppShowRate, DefaultOpeningsBeforeRate) ==
               StoredCount(RateKeys::CountOpenApp) &&
           Settings().GetInt(RateKeys::IsRateApp, 0) == 0 && G::ProfileService()->HasPassTutorial();
  };
  if (!due()) return;
  _delays.After(delay, {this, [this, due] {
                          if (!due()) return;
                          // Asked once, whatever the player answers.
                          Settings().SetInt(RateKeys::IsRateApp, 1);
                          goRate();
                        }});
}

}  // namespace Scenes
