/*
 * Keeps the reward rows and builds a cell for each of them through the list base, which needs its
 * template and parent set before SetData is called.
 */
#pragma once
#include <vector>

#include "framework/ui/XList.h"
#include "hub/dailyreward/DailyRewardItem.h"

namespace UI::DailyReward {

// The calendar's cells, one a day, cloned from one template.
class DailyRewardItemList : public XList<DailyRewardItem> {
 public:
  const std::vector<Data::DailyRewardItem>& Data() const { return _data; }
  // Rebuilds the cells.
  void SetData(std::vector<Data::DailyRewardItem> data) {
    _data = std::move(data);
    RemoveAllItems();
    // The cell draws itself as it receives its row; taps are hooked up later by the controller.
    for (const auto& item : _data) addItem().SetDailyRewardItemData(item);
  }

  DailyRewardItem& GetItem(int index) const { return getItem(index); }
  void RemoveAllItems() { removeAllItems(); }
  // Redraws from the profile without rebuilding, so listeners stay attached. An id that no cell
  // has changes nothing.
  void RefreshData(int rewardId) {
    for (int i = 0; i < Count(); ++i) {
      if (getItem(i).DailyRewardItemData().Id == rewardId) getItem(i).fillData();
    }
  }

 private:
  std::vector<Data::DailyRewardItem> _data;
};

}  // namespace UI::DailyReward
