#include "hub/challenges/DailyChallengeStreakController.h"

#include "framework/startup/G.h"

namespace Gameplay::Controllers {

void DailyChallengeStreakController::Init(bool needRefreshCoin) {
  _tabViews.clear();
  int index = 0;
  for (const auto& view : {Challenge1View, Challenge2View, Challenge3View, Challenge4View, Challenge5View}) {
    addView(*view, index++, needRefreshCoin);
  }
  // Challenge ids run 1 to 5 in table order, so the current id is also the current page plus one.
  const int current = G::ProfileService()->CurrentDailyChallengeId() - 1;
  TabGroupController->Init(current);
  TabGroupController->OnTabSelected = {this, &DailyChallengeStreakController::pageChanged};
  _currentPageIndex = current;
  TabGroupController->SetCurrentTabActive(_currentPageIndex);
  pageChanged(_currentPageIndex);
}

void DailyChallengeStreakController::Refresh() {
  // The day's bonus is raised where the last reward is marked, not here: this runs only when the coin lands.
  Init(false);
  OnUpdateChallenge();
}

void DailyChallengeStreakController::addView(UI::Playground::DailyChallengeView& tabView, int index,
                                             bool needRefreshCoin) {
  _tabViews.emplace_back(&tabView);
  tabView.OnCreateView();
  tabView.OnUpdateChallenge = {this, &DailyChallengeStreakController::Refresh};
  tabView.Init(G::ProfileService()->CurrentDailyChallenges().at(index), needRefreshCoin);
}

void DailyChallengeStreakController::pageChanged(int nextPageIndex) {
  _currentPageIndex = nextPageIndex;
  for (int i = 0; i < std::ssize(_tabViews); ++i) {
    if (i == nextPageIndex) {
      _tabViews[i]->OnFocus();
    } else {
      _tabViews[i]->OnLoseFocus();
    }
  }
}

}  // namespace Gameplay::Controllers
