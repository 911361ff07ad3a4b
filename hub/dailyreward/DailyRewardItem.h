/*
 * Holds a cell's reward, its widgets and the state last drawn. The scene builder fills the handles
 * on the template, the list supplies the data, and the controller calls Init and sets OnSelected
 * to hear of taps.
 */
#pragma once
#include "data/DailyRewardItem.h"
#include "framework/ui/XButton.h"
#include "framework/ui/XImage.h"
#include "framework/ui/XText.h"

namespace UI::DailyReward {

// One day of the calendar: claimed, today's, or locked.
class DailyRewardItem : public engine::Component {
 public:
  enum class ItemState { None = 0, Claimed = 1, Today = 2, Lock = 3 };

  engine::Handle<XButton> Button;
  engine::Handle<XImage> IconImage;
  engine::Handle<XText> DayText, TodayText, ValueText;
  engine::Handle<engine::GameObject> Highlight, Tick, GiftAnim;
  engine::Delegate<DailyRewardItem&> OnSelected;

  const Data::DailyRewardItem& DailyRewardItemData() const { return _dailyRewardItemData; }
  // Draws at once, so the widget handles must already be set.
  void SetDailyRewardItemData(Data::DailyRewardItem item) {
    _dailyRewardItemData = std::move(item);
    fillData();
  }
  ItemState State() const { return _state; }

  void Init();
  void fillData();
  void RefreshData() { fillData(); }
  void OnHidden();

 private:
  void onClicked(XButton&) { OnSelected(*this); }

  Data::DailyRewardItem _dailyRewardItemData;
  // True while the click listener is attached; it keeps Init and OnHidden in step when either is
  // called twice.
  bool _isNeedRemoveEventListener = false;
  // A snapshot from the last fillData, None before the first.
  ItemState _state = ItemState::None;
};

}  // namespace UI::DailyReward
