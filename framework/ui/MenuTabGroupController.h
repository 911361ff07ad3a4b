#pragma once
#include <vector>

#include "framework/ui/MenuTabItemController.h"
#include "framework/ui/XButton.h"
#include "platform/ui/ScrollSnap.h"

namespace UI {

// A row of tabs kept in step with a pager.
class MenuTabGroupController : public engine::Component {
 public:
  engine::Delegate<int> OnTabSelected;
  engine::Handle<engine::ScrollSnap> _horizontalScrollSnap;  // optional
  std::vector<engine::Handle<XButton>> ListTabButtons;

  // Taps open no tab beyond `limitTabIndex`. Safe to call each time the screen is shown.
  void Init(int limitTabIndex);
  int CurrentTabActive() const { return _currentTabIndex; }
  void SetCurrentTabActive(int index);
  void EnableScroll(bool enable);

  void onTabClicked(int index);
  void pageChanged(int index);

 private:
  void onButtonClicked(XButton& button);
  void goToTab(int index);
  void setActiveTab(int index);

  std::vector<engine::Handle<MenuTabItemController>> _listMenuItem;
  int _currentTabIndex = -1;
  bool _enableScrolling = true;
  int _limitTabIndex = 0;
};

}  // namespace UI
