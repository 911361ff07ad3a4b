/*
 * Builds and fills the box that shows the current daily challenge inside a mini-game. Make creates
 * the widgets and stores their handles; Init then checks the challenge against the profile's
 * current id, looks up its static data and has updateView copy name, reward and progress into the
 * widgets. Make must therefore come before Init, and updateView relies on the three pointers Init
 * sets.
 */
#include "hub/challenges/DailyChallengeProcess.h"

#include "data/DataService.h"
#include "framework/startup/G.h"
#include "framework/ui/WidgetBuilders.h"
#include "hub/challenges/DailyChallengeView.h"

namespace UI {

using namespace engine;

DailyChallengeProcess& DailyChallengeProcess::Make(GameObject& parent, Vec2 position) {
  // Lives until Make returns, so it spans both the adding of the component and the setting of its
  // handles.
  const DeferredWake untilWired;
  GameObject& root = MakeRect(parent, "DailyChallengeProcess", Placement::At(position, {860, 250}));
  auto& box = root.AddComponent<DailyChallengeProcess>();
  box._boardNomal =
      &MakeImage(root, "BoardNormal", Placement::Fill(), Sprite::RoundedRect(36), Palette::Track).gameObject();
  // Both boards fill the whole box, so the success one starts inactive and takes the normal one's
  // place once the challenge is completed.
  box._boardSuccess =
      &MakeImage(root, "BoardSuccess", Placement::Fill(), Sprite::RoundedRect(36), Color::Hex(0xBFE8B0)).gameObject();
  box._boardSuccess->SetActive(false);
  MakeText(root, "Title", Placement::At({240, -40}, {400, 56}, Align::TopLeft), "Daily challenge", 38, Palette::Ink)
      .alignment = Align::Left;
  MakeXImage(root, "RewardIcon", Placement::At({-170, -40}, {60, 60}, Align::TopRight), "Images/Icons/SilverFish");
  box._rewardFishText = &MakeXText(root, "RewardFish", Placement::At({-70, -40}, {120, 56}, Align::TopRight), "", 40);
  box._challengeDetailNameText = &MakeXText(root, "ChallengeDetailName", Placement::At({0, 10}, {800, 60}), "", 36);
  box._progressBar = &MakeProgressBar(root, "ProgressBar", {0, -70});
  return box;
}

void DailyChallengeProcess::Init(Profile::ProfileService::ChallengePtr profileChallenge) {
  // With current id 3, an entry with id 2 hides the box and returns before any member changes.
  if (!profileChallenge || profileChallenge->Id != G::ProfileService()->CurrentDailyChallengeId()) {
    gameObject().SetActive(false);
    return;
  }
  // The parameter is empty after the move, so the lookups below read the member.
  _profileChallenge = std::move(profileChallenge);
  _challengeData = &G::DataService()->GetDailyChallengeById(_profileChallenge->Id);
  _challengeDetailData =
      &G::DataService()->GetChallengeDetailByGameId(_profileChallenge->Id, _profileChallenge->GameId);
  updateView();
}

void DailyChallengeProcess::updateView() {
  _rewardFishText->SetValue(std::to_string(_challengeData->RewardFish));
  _challengeDetailNameText->SetValue(_challengeDetailData->Name);
  // A challenge that is not scored has a target of 1, so its bar goes straight from 0 of 1 to 1 of
  // 1.
  _progressBar->Init(_profileChallenge->CompleteValue,
                     Playground::ChallengeProgressTarget(*_profileChallenge, *_challengeDetailData));
  if (_profileChallenge->IsCompleted) {
    _boardNomal->SetActive(false);
    _boardSuccess->SetActive(true);
  }
}

}  // namespace UI
