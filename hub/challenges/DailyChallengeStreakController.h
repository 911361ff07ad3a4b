#pragma once
#include <vector>

#include "framework/ui/MenuTabGroupController.h"
#include "hub/challenges/DailyChallengeView.h"
#include "hub/widgets/FishPanel.h"

namespace Gameplay::Controllers {

// The day's five challenge cards, one page each, opened on the current challenge. Tabs after the current one do
// nothing.
class DailyChallengeStreakController : public engine::Component {
 public:
  engine::Delegate<> OnUpdateChallenge;  // after each refresh
  engine::Handle<UI::MenuTabGroupController> TabGroupController;
  engine::Handle<UI::Playground::DailyChallengeView> Challenge1View, Challenge2View, Challenge3View, Challenge4View,
      Challenge5View;

  // For scene builders: the tab row over the five cards, centred on `position` from the top of its parent. The
  // cards' coins fly to the silver counter of `fishPanel`, which they also refresh, over the rest of `parent`: make
  // it last there.
  static DailyChallengeStreakController& Make(engine::GameObject& parent, engine::Vec2 position,
                                              UI::FishPanel& fishPanel);

  void Init(bool needRefreshCoin);
  // Rebuilds on the current challenge, as after a reward.
  void Refresh();
  int CurrentPageIndex() const { return _currentPageIndex; }

 private:
  void addView(UI::Playground::DailyChallengeView& tabView, int index, bool needRefreshCoin);
  void pageChanged(int nextPageIndex);

  std::vector<engine::Handle<UI::Playground::DailyChallengeView>> _tabViews;
  int _currentPageIndex = 0;
};

}  // namespace Gameplay::Controllers
