#pragma once
#include <vector>

#include "data/DailyChallenge.h"
#include "framework/ui/ITabView.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/XButton.h"
#include "framework/ui/XImage.h"
#include "framework/ui/XText.h"
#include "hub/effects/EffectController.h"
#include "hub/widgets/FishPanel.h"
#include "profile/ProfileService.h"

namespace UI::Playground {

// One day's challenge as a tab page: progress, a way to its game, and the reward paid when the page comes into
// focus after the challenge was completed.
class DailyChallengeView : public engine::Component, public UI::ITabView {
 public:
  static constexpr float CoinDelay = 1;       // after the focus, which pays the reward
  static constexpr float CoinSpeed = 12;      // world units a second
  static constexpr float FlightDelay = 0.5f;  // the coin waits before it flies

  engine::Delegate<> OnUpdateChallenge;  // when a reward's coin has arrived
  engine::Handle<XText> _challengeNameText, _rewardFishText, _challengeDetailNameText;
  engine::Handle<XImage> _icon;
  engine::Handle<XButton> _goGameBtn;
  engine::Handle<ProgressBar> _progressBar;
  std::vector<engine::Handle<engine::GameObject>> _highlightObjects;          // the first is where the coin starts
  engine::Handle<Gameplay::Controllers::EffectController> _effectController;  // none: no coin flies
  engine::Handle<engine::GameObject> _totalSilverObj;                         // where the coin lands
  engine::Handle<FishPanel> _fishPanel;                                       // optional
  std::vector<engine::Handle<engine::GameObject>> _completeObjects, _uncompleteObjects;

  void OnCreateView() override;
  void Init(Profile::ProfileService::ChallengePtr profileChallenge, bool needRefreshCoin);
  void OnFocus() override;
  void OnLoseFocus() override;
  void OnHiddenView() override;
  void HighlightForTutorial();

  const Profile::ProfileService::ChallengePtr& ProfileChallenge() const { return _profileChallenge; }

 private:
  void updateView();
  void goGame(XButton&);
  void showCollectSilverEffect(float delayInSeconds);
  void flyCoin();
  void hideHighlightEffect();

  Profile::ProfileService::ChallengePtr _profileChallenge;
  const Data::DailyChallenge* _challengeData = nullptr;  // in the static tables
  const Data::DailyChallenge::ChallengeDetail* _challengeDetailData = nullptr;
  bool _isNeedRemoveEventListener = false;
  bool _needRefreshCoin = true;
};

// The bar's figures for an entry: its value over the detail's target, truncated, for a score challenge; over 1 for
// the match challenges.
int ChallengeProgressTarget(const Profile::ProfileData::DailyChallenge& entry,
                            const Data::DailyChallenge::ChallengeDetail& detail);

}  // namespace UI::Playground
