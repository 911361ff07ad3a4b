#pragma once
#include "data/DailyChallenge.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/XText.h"
#include "profile/ProfileService.h"

namespace UI {

// The mini-games' box for the current challenge, on their second-chance panel and result board. It hides itself
// for a game whose challenge is not the current one, and never shows itself: the owning panel does.
class DailyChallengeProcess : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _boardNomal, _boardSuccess;
  engine::Handle<XText> _rewardFishText, _challengeDetailNameText;
  engine::Handle<ProgressBar> _progressBar;

  // For scene builders: the box in the game's look, centred on `position` in its parent, 860 by 250 units.
  static DailyChallengeProcess& Make(engine::GameObject& parent, engine::Vec2 position);

  // Takes a preview from ChallengeManager::UpdateChallenge or an entry from findAvailableProfileChallenge.
  void Init(Profile::ProfileService::ChallengePtr profileChallenge);
  void addEventListeners() {}
  void OnHiddenView() {}
  void removeEventListeners() {}

 private:
  void updateView();

  Profile::ProfileService::ChallengePtr _profileChallenge;
  const Data::DailyChallenge* _challengeData = nullptr;
  const Data::DailyChallenge::ChallengeDetail* _challengeDetailData = nullptr;
};

}  // namespace UI
