/*
 * Draws one calendar cell from its reward and the profile, and passes its taps on. The look is
 * worked out from scratch in fillData whenever data is set or a refresh is asked for, so a cell
 * does not follow the profile by itself.
 */
#include "hub/dailyreward/DailyRewardItem.h"

#include "framework/startup/G.h"
#include "profile/ProfileService.h"

namespace UI::DailyReward {

void DailyRewardItem::Init() {
  // A repeated Init must not add the listener again, or one tap would select the cell twice.
  if (_isNeedRemoveEventListener) return;
  Button->OnClicked.Add({this, &DailyRewardItem::onClicked});
  _isNeedRemoveEventListener = true;
}

void DailyRewardItem::fillData() {
  const auto& profile = *G::ProfileService();
  const int today = profile.GetDailyRewardIdToday();
  const auto& item = _dailyRewardItemData;
  // With today's id at 4, cell 3 counts as claimed without the profile being asked about that day,
  // cell 5 is locked, and only cell 4 depends on today's claim.
  if (item.Id < today) {
    _state = ItemState::Claimed;
  } else if (item.Id > today) {
    _state = ItemState::Lock;
  } else {
    _state = profile.IsClaimDailyRewardToday() ? ItemState::Claimed : ItemState::Today;
  }

  IconImage->SetImagePath(_state == ItemState::Claimed ? item.IconPath : item.LockIconPath);
  // Has to follow the new picture, since the size is taken from it.
  IconImage->SetNativeSize();
  ValueText->SetValue(std::to_string(item.RewardValue));
  // Ids start from 0 and days from 1, so id 0 reads "Day 1".
  DayText->SetValue("Day " + std::to_string(item.Id + 1));

  Highlight->SetActive(_state == ItemState::Today);
  Tick->SetActive(_state == ItemState::Claimed);
  ValueText->gameObject().SetActive(_state == ItemState::Claimed && item.Type != Data::RewardType::Combo);
  // These two go by id and not by state, so today's cell still says "Today" once it is claimed.
  DayText->gameObject().SetActive(item.Id != today);
  TodayText->gameObject().SetActive(item.Id == today);
  IconImage->gameObject().SetActive(_state != ItemState::Today);
  GiftAnim->SetActive(_state == ItemState::Today);
}

void DailyRewardItem::OnHidden() {
  if (!_isNeedRemoveEventListener) return;
  Button->RemoveAllListeners();
  _isNeedRemoveEventListener = false;
}

}  // namespace UI::DailyReward
