/*
 * Brings taps, pager moves and direct calls together in setActiveTab, which restyles the tabs and
 * raises OnTabSelected. _currentTabIndex tells a new move from the echo of one already made. Init
 * has to run first, since it collects the tab items and hooks the events.
 */
#include "framework/ui/MenuTabGroupController.h"

#include <algorithm>

namespace UI {

void MenuTabGroupController::Init(int limitTabIndex) {
  // No tab counts as current, so a first SetCurrentTabActive(0) goes through.
  _currentTabIndex = -1;
  _limitTabIndex = limitTabIndex;
  _enableScrolling = true;
  _listMenuItem.clear();
  for (const auto& button : ListTabButtons) {
    _listMenuItem.emplace_back(button->GetComponent<MenuTabItemController>());
    // Removed before it is added, so a repeated Init leaves one subscription, not two.
    button->OnClicked.Remove({this, &MenuTabGroupController::onButtonClicked});
    button->OnClicked.Add({this, &MenuTabGroupController::onButtonClicked});
  }
  if (!_horizontalScrollSnap) return;
  _horizontalScrollSnap->onPageChanged.Remove({this, &MenuTabGroupController::pageChanged});
  _horizontalScrollSnap->onPageChanged.Add({this, &MenuTabGroupController::pageChanged});
}

void MenuTabGroupController::SetCurrentTabActive(int index) {
  if (index != _currentTabIndex) goToTab(index);
}

void MenuTabGroupController::EnableScroll(bool enable) {
  _enableScrolling = enable;
  if (_horizontalScrollSnap) _horizontalScrollSnap->scrollEnabled = enable;
}

void MenuTabGroupController::onButtonClicked(XButton& button) {
  const auto place = std::ranges::find(ListTabButtons, engine::Handle(&button));
  onTabClicked(static_cast<int>(place - ListTabButtons.begin()));
}

void MenuTabGroupController::onTabClicked(int index) {
  // The limit is inclusive: with 2, taps open tabs 0 to 2. SetCurrentTabActive doesn't pass
  // through this check.
  if (index <= _limitTabIndex && _enableScrolling) goToTab(index);
}

void MenuTabGroupController::pageChanged(int index) {
  // The pager also reports the moves that goToTab makes.
  if (index != _currentTabIndex) setActiveTab(index);
}

void MenuTabGroupController::goToTab(int index) {
  if (index < 0) return;
  // Set before GoToPage, so that pageChanged finds the index unchanged and OnTabSelected is raised
  // once, not twice.
  _currentTabIndex = index;
  if (_horizontalScrollSnap) _horizontalScrollSnap->GoToPage(index);
  setActiveTab(index);
}

void MenuTabGroupController::setActiveTab(int index) {
  if (index < 0) return;
  for (int i = 0; i < std::ssize(_listMenuItem); ++i) _listMenuItem[i]->setActive(i == index);
  _currentTabIndex = index;
  OnTabSelected(index);
}

}  // namespace UI
