#include "hub/challenges/DailyChallengeView.h"

#include "data/DataService.h"
#include "framework/scenes/SceneManager.h"
#include "framework/startup/G.h"
#include "hub/challenges/GameIds.h"
#include "hub/effects/MoneyCollectEffect.h"
#include "platform/ui/Canvas.h"

namespace UI::Playground {

using namespace engine;

int ChallengeProgressTarget(const Profile::ProfileData::DailyChallenge& entry,
                            const Data::DailyChallenge::ChallengeDetail& detail) {
  return entry.ChallengeType == static_cast<int>(Data::DailyChallenge::ChallengeType::SCORE)
             ? static_cast<int>(detail.Target)
             : 1;
}

void DailyChallengeView::OnCreateView() {
  if (_isNeedRemoveEventListener) return;
  _goGameBtn->OnClicked.Add({this, &DailyChallengeView::goGame});
  _isNeedRemoveEventListener = true;
}

void DailyChallengeView::Init(Profile::ProfileService::ChallengePtr profileChallenge, bool needRefreshCoin) {
  _profileChallenge = std::move(profileChallenge);
  _needRefreshCoin = needRefreshCoin;
  _challengeData = &G::DataService()->GetDailyChallengeById(_profileChallenge->Id);
  _challengeDetailData =
      &G::DataService()->GetChallengeDetailByGameId(_profileChallenge->Id, _profileChallenge->GameId);
  if (_fishPanel && needRefreshCoin) _fishPanel->RefreshData();
  updateView();
}

void DailyChallengeView::updateView() {
  const auto& entry = *_profileChallenge;
  _challengeNameText->SetValue(_challengeData->Name);
  _rewardFishText->SetValue("x" + std::to_string(_challengeData->RewardFish));
  _challengeDetailNameText->SetValue(_challengeDetailData->Name);
  _progressBar->Init(entry.CompleteValue, ChallengeProgressTarget(entry, *_challengeDetailData));
  _icon->SetImagePath(_challengeDetailData->IconPath);
  for (const auto& highlight : _highlightObjects) highlight->SetActive(entry.IsCompleted);
  if (_fishPanel && _needRefreshCoin) _fishPanel->RefreshData();

  const bool done = G::ProfileService()->CurrentDailyChallengeId() >= _challengeData->Id && entry.IsCompleted &&
                    entry.IsReceivedReward;
  for (const auto& object : _uncompleteObjects) object->SetActive(!done);
  for (const auto& object : _completeObjects) object->SetActive(done);
}

void DailyChallengeView::OnFocus() {
  gameObject().SetActive(true);
  if (!_profileChallenge || !_profileChallenge->IsCompleted || _profileChallenge->IsReceivedReward) return;

  // Marked first, so that the focus the streak's rebuild brings pays nothing again; and paid with the mark, as
  // the profile is written whenever the game goes to the background or quits, and a file with the mark but not the
  // silver would lose the reward for good. Only the counter waits for the coin.
  _profileChallenge->IsReceivedReward = true;
  auto& profile = *G::ProfileService();
  profile.UpdateDailyChallenge(_profileChallenge);
  const int reward = _challengeData->RewardFish;
  profile.AddSilver(reward);
  if (_fishPanel) _fishPanel->HoldSilver(reward);
  // The day's bonus is due from this moment: the coin below may never land if the player leaves the page.
  const auto& challenges = profile.CurrentDailyChallenges();
  if (!challenges.empty() && challenges.back()->IsCompleted && challenges.back()->IsReceivedReward) {
    profile.SetNeedShowDailyChallengeCompleted(true);
  }
  showCollectSilverEffect(CoinDelay);
}

void DailyChallengeView::OnLoseFocus() { gameObject().SetActive(false); }

void DailyChallengeView::OnHiddenView() { _goGameBtn->RemoveAllListeners(); }

void DailyChallengeView::HighlightForTutorial() {
  for (const auto& highlight : _highlightObjects) highlight->SetActive(true);
}

void DailyChallengeView::goGame(XButton&) {
  G::ProfileService()->AddMiniGamePlayCount();
  Qx::SceneManager::Scene(Gameplay::GameSceneById(_profileChallenge->GameId), true);
}

// A delayed call rather than a task of the card: the coin must come when a covering screen (the shop) or another
// page hides the card, which would end a task for good.
void DailyChallengeView::showCollectSilverEffect(float delayInSeconds) {
  CallAfter(delayInSeconds, {this, &DailyChallengeView::flyCoin});
}

void DailyChallengeView::flyCoin() {
  // A scene without effects has no coin to wait for.
  if (!_effectController) return hideHighlightEffect();
  auto& coin = _effectController->CreateEffect<Gameplay::Components::MoneyCollectEffect>(
      Gameplay::Components::Effect::Type::COLLECT_SILVER);
  const Vec3 from = _highlightObjects.front()->transform().position();
  coin.transform().SetPosition(from);
  coin.OnComplete.Add({this, &DailyChallengeView::hideHighlightEffect});
  // The speed is in world units; a canvas without a camera counts pixels, a hundred canvas units to a world unit.
  const Canvas* canvas = Canvas::RootOf(gameObject());
  const float pixelsPerUnit = canvas && !canvas->worldCamera ? 100 * canvas->scaleFactor() : 1;
  coin.JumpToTarget(CoinSpeed * pixelsPerUnit, from, *_totalSilverObj, FlightDelay);
}

void DailyChallengeView::hideHighlightEffect() {
  for (const auto& highlight : _highlightObjects) highlight->SetActive(false);
  for (const auto& object : _uncompleteObjects) object->SetActive(false);
  for (const auto& object : _completeObjects) object->SetActive(true);
  if (_fishPanel) {
    const int reward = _challengeData->RewardFish;
    _fishPanel->IncreaseSilverFish(reward, G::ProfileService()->Silver() - reward);
  }
  OnUpdateChallenge();
}

}  // namespace UI::Playground
