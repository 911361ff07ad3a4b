// The three phases of the tutorial, step by step. Each reads a screen only once that screen has registered, and
// reads it again after every wait, because the player may leave it or cover it meanwhile.
#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "framework/utils/EngineHelper.h"
#include "hub/dailyreward/DailyRewardController.h"
#include "hub/home/Home.h"
#include "hub/tutorial/TutorialController.h"
#include "profile/ProfileService.h"
#include "services/ads/IAdsService.h"
#include "services/analytics/TrackingManager.h"

namespace Gameplay::Controllers {

using namespace engine;
using ButtonName = TutorialController::TutorialConfig::ButtonName;

namespace {

// The texts are stored with the two-character escape for a line break.
std::string lines(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

constexpr const char* DailyChallengeHint = "Finish daily challenge streak\\nand earn more fishes!";
constexpr const char* DailyRewardReady = "Meow, The first daily reward is ready.\\nClaim it now!";
constexpr const char* ComeBack = "Come back everyday\\nto earn more gifts.";

// The height of the band left undimmed at the bottom for the daily challenges.
float challengeBand() { return Utils::EngineHelper::IsSpecialResolution() ? 610.0f : 530.0f; }

}  // namespace

Task TutorialController::corTutorialPhaser1() {
  co_await EndOfFrame();
  co_await waitForOpenScene(C::Scenes::Playground);
}

Task TutorialController::corTutorialPhaser2() {
  co_await EndOfFrame();
  co_await waitForOpenScene(C::Scenes::Home);

  const std::function<bool()> calendarShown = [this] { return DailyRwController() != nullptr; };
  const float band = challengeBand();
  movePopupTo(300);
  _backer->transform().SetLocalPosition(_backer->transform().localPosition() + Vec3{0, band, 0});
  showPopup(lines(DailyChallengeHint));
  co_await WaitForSeconds(0.5f);
  if (auto* home = dynamic_cast<Scenes::Home*>(HomeController())) {
    if (home->DailyChallengeController && home->DailyChallengeController->Challenge1View)
      home->DailyChallengeController->Challenge1View->HighlightForTutorial();
  }
  co_await waitForClosePopup();

  movePopupTo(-300);
  backdrop(false);
  _backer->transform().SetLocalPosition(_backer->transform().localPosition() - Vec3{0, band, 0});
  co_await WaitForSeconds(0.2f);

  Qx::SceneManager::View(C::Scenes::Popups::DailyReward, false, true);
  finishPhase(2);
  co_await waitForOpenScene(C::Scenes::Popups::DailyReward);
  co_await WaitForSeconds(0.2f);

  showPopup(lines(DailyRewardReady));
  co_await waitForClosePopup();
  co_await WaitForSeconds(0.2f);

  // The calendar may have been covered meanwhile: wait until it is registered again.
  co_await waitForCompleteAction(calendarShown);
  {
    auto& calendar = dynamic_cast<Scenes::Popups::DailyRewardController&>(*DailyRwController());
    UI::DailyReward::DailyRewardItem& cell = calendar.DailyRewardItemList->GetItem(0);
    highlightObject(&cell.gameObject());
    awaitControl(*cell.Button, ButtonName::DailyRwFirstObjBt);
  }
  co_await WaitForSeconds(0.7f);
  if (auto* calendar = dynamic_cast<Scenes::Popups::DailyRewardController*>(DailyRwController())) {
    showHand(calendar->DailyRewardItemList->GetItem(0).Button->transform().position() + Vec3{65, 0, 0}, true);
  }
  co_await waitForButtonClick(ButtonName::DailyRwFirstObjBt);

  hideHand();
  if (auto* calendar = dynamic_cast<Scenes::Popups::DailyRewardController*>(DailyRwController())) {
    unHighlightObject(&calendar->DailyRewardItemList->GetItem(0).gameObject());
    backdrop(false);
    awaitControl(*calendar->DialogClaimBtn, ButtonName::DailyRwClaimBt);
  }
  co_await waitForButtonClick(ButtonName::DailyRwClaimBt);
  co_await WaitForSeconds(0.25f);

  showPopup(lines(ComeBack));
  co_await waitForClosePopup();
  co_await WaitForSeconds(0.2f);

  co_await waitForCompleteAction(calendarShown);
  {
    auto& calendar = dynamic_cast<Scenes::Popups::DailyRewardController&>(*DailyRwController());
    highlightObject(&calendar.CloseBtn->gameObject());
    _lastButtonName = ButtonName::DailyRwCloseBt;
    // Close only moves the tutorial on; the phase leaves the calendar by reopening Home.
    calendar.CloseBtn->RemoveAllListeners();
    calendar.CloseBtn->OnClicked.Add({this, &TutorialController::btClicked});
  }
  co_await WaitForSeconds(0.7f);
  if (auto* calendar = dynamic_cast<Scenes::Popups::DailyRewardController*>(DailyRwController())) {
    showHand(calendar->CloseBtn->transform().position() + Vec3{0, -60, 0}, true);
  }
  co_await waitForButtonClick(ButtonName::DailyRwCloseBt);

  hideHand();
  if (auto* calendar = dynamic_cast<Scenes::Popups::DailyRewardController*>(DailyRwController()))
    unHighlightObject(&calendar->CloseBtn->gameObject());
  Qx::SceneManager::Scene(C::Scenes::Home, true);
  co_await EndOfFrame();

  backdrop(false);
  setBannerByAdGate();
  startPhase(corTutorialPhaser3());
}

Task TutorialController::corTutorialPhaser3() {
  co_await EndOfFrame();
  co_await waitForOpenScene(C::Scenes::Playground);
}

Task TutorialController::corTutorial() {
  Qx::SceneManager::Scene(C::Scenes::Home, true);
  co_await waitForOpenScene(C::Scenes::Home);
  co_await WaitForSeconds(0.3f);
  if (auto* home = dynamic_cast<Scenes::Home*>(HomeController())) {
    highlightObject(&home->PlayBtn->gameObject());
    awaitControl(*home->PlayBtn, ButtonName::HomePlayBt);
  }
  co_await WaitForSeconds(0.7f);
  if (auto* home = dynamic_cast<Scenes::Home*>(HomeController()))
    showHand(home->PlayBtn->transform().localPosition() + Vec3{110, 0, 0}, false);
  co_await waitForButtonClick(ButtonName::HomePlayBt);
  backdrop(false);
  hideHand();
  co_await waitForOpenScene(C::Scenes::MiniGameCollection);
}

}  // namespace Gameplay::Controllers
