/*
 * Runs the daily-reward popup: it fills the calendar, counts down to local midnight, and pays
 * today's reward once. Opening the popup rebuilds the cells and hooks them up, and a tapped cell
 * comes back through onItemSelected, which opens either the receive dialog or the come-back-later
 * one. Payment happens only in claim, which asks the profile again instead of relying on what the
 * dialog showed. Whether today is claimed is kept in the profile, so the cells and both handlers
 * read the same answer.
 */
#include "hub/dailyreward/DailyRewardController.h"

#include <array>
#include <cstdio>

#include "data/DataService.h"
#include "framework/audio/AudioPlayer.h"
#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "hub/tutorial/TutorialController.h"
#include "platform/core/LocalClock.h"
#include "profile/ProfileService.h"

namespace Scenes::Popups {

using namespace engine;
using Data::RewardType;
using UI::DailyReward::DailyRewardItem;

namespace {
constexpr float ClaimSoundVolume = 0.7f;
constexpr int SecondsADay = 86400;
}  // namespace

// A number outside 1 to 12 gives an empty string instead of reading past the table; 3 gives
// Names[2], "March".
const char* MonthName(int month) {
  static constexpr std::array Names{"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
  return month >= 1 && month <= 12 ? Names[month - 1] : "";
}

std::string DailyRewardController::SceneName() const { return C::Scenes::Popups::DailyReward; }

void DailyRewardController::OnActive(const Qx::DataPtr&) {
  if (auto* tutorial = Gameplay::Controllers::TutorialController::GetInstance()) tutorial->SetDailyRwController(this);
  // SetData throws the old cells away, so the loop below has to hook up the new ones after it.
  DailyRewardItemList->SetData(G::DataService()->DailyRewardItemData());
  for (int i = 0; i < DailyRewardItemList->Count(); ++i) {
    DailyRewardItem& cell = DailyRewardItemList->GetItem(i);
    cell.Init();
    cell.OnSelected = {this, &DailyRewardController::onItemSelected};
  }
  resetCountdown();
  ReceiveDialog->SetActive(false);
  MonthText->SetValue(MonthName(LocalClock::Now().month()));
}

void DailyRewardController::OnShown() {
  if (auto* tutorial = Gameplay::Controllers::TutorialController::GetInstance()) tutorial->SetDailyRwController(this);
  CloseBtn->OnClicked.Add({this, [](UI::XButton&) { Qx::SceneManager::Close(false); }});
  DialogClaimBtn->OnClicked.Add({this, &DailyRewardController::claim});
  OKBtn->OnClicked.Add({this, [this](UI::XButton&) { ComebackLaterDialog->SetActive(false); }});
}

void DailyRewardController::OnHidden() {
  // Undoes the Add calls of OnShown; without this a second showing would run the handlers twice
  // for one tap.
  for (const auto& button : {CloseBtn, DialogClaimBtn, OKBtn}) button->RemoveAllListeners();
  for (int i = 0; i < DailyRewardItemList->Count(); ++i) {
    DailyRewardItem& cell = DailyRewardItemList->GetItem(i);
    cell.OnSelected = nullptr;
    cell.OnHidden();
  }
  if (auto* tutorial = Gameplay::Controllers::TutorialController::GetInstance()) tutorial->RemoveDailyRwController();
}

// Counts the seconds left to local midnight: 22:30:15 gives 86400 - 79200 - 1800 - 15 = 5385. A
// time of day is at most 23:59:59, so the result stays between 1 and 86400.
void DailyRewardController::resetCountdown() {
  const DateTime now = LocalClock::Now();
  _currentCountdownInSeconds = SecondsADay - now.hour() * 3600 - now.minute() * 60 - now.second();
  // The float starts one second ahead of the whole count, so the first step down comes after a
  // full second.
  _time = static_cast<float>(_currentCountdownInSeconds + 1);
}

void DailyRewardController::Update() {
  // Midnight has passed: the clock is read afresh, which also drops any drift gathered from the
  // frame times.
  if (_currentCountdownInSeconds <= 0) resetCountdown();
  _time -= Time::deltaTime();
  // The text is written only when a whole second has gone by. One second is taken off per frame at
  // most, so after a long frame the display catches up over the next few.
  if (_time >= static_cast<float>(_currentCountdownInSeconds)) return;
  --_currentCountdownInSeconds;
  const int left = _currentCountdownInSeconds;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", left / 3600, left / 60 % 60, left % 60);
  NextTimeText->SetValue(text);
}

void DailyRewardController::onItemSelected(DailyRewardItem& cell) {
  auto& profile = *G::ProfileService();
  // Ids decide, not the cell's drawn state, which may date from before midnight. Past, future and
  // already claimed days all end in the same dialog.
  if (profile.IsClaimDailyRewardToday() || cell.DailyRewardItemData().Id != profile.GetDailyRewardIdToday()) {
    ComebackLaterDialog->SetActive(true);
    return;
  }
  const Data::DailyRewardItem item = G::DataService()->GetDailyRewardItemById(profile.GetDailyRewardIdToday());
  DialogIcon->SetImagePath(item.IconPath);
  DialogIcon->SetNativeSize();
  // A combo pays three kinds of reward, so a single amount beside the icon would not describe it.
  DialogValueText->gameObject().SetActive(item.Type != RewardType::Combo);
  DialogValueText->SetValue("x" + std::to_string(item.RewardValue));
  ReceiveDialog->SetActive(true);
  G::AudioPlayer()->PlaySound(C::AudioIds::Sound::CollectRewardDaily, ClaimSoundVolume);
}

void DailyRewardController::claim(UI::XButton&) {
  ReceiveDialog->SetActive(false);
  auto& profile = *G::ProfileService();
  // Only today's unclaimed reward is ever offered; a second tap must not pay it again.
  if (profile.IsClaimDailyRewardToday()) return;
  const int id = profile.GetDailyRewardIdToday();
  const Data::DailyRewardItem item = G::DataService()->GetDailyRewardItemById(id);
  switch (item.Type) {
    case RewardType::Silver:
      profile.AddSilver(item.RewardValue);
      break;
    case RewardType::Gold:
      profile.AddGold(item.RewardValue);
      break;
    case RewardType::ExtraLife:
      profile.AddExtraLife(item.RewardValue);
      break;
    case RewardType::DoubleCoin:
      profile.AddDoubleCoin(item.RewardValue);
      break;
    // The full value goes to all three: 2 means 2 gold, 2 extra lives and 2 double coins.
    case RewardType::Combo:
      profile.AddGold(item.RewardValue);
      profile.AddExtraLife(item.RewardValue);
      profile.AddDoubleCoin(item.RewardValue);
      break;
    // Nothing is paid, yet the day is still marked as claimed below.
    case RewardType::Free:
    default:
      break;
  }
  // The profile must be marked before the cell is redrawn, because fillData asks it whether today
  // is claimed; the other way round the cell would stay on its gift.
  profile.ClaimDailyReward(id);
  DailyRewardItemList->RefreshData(id);
}

}  // namespace Scenes::Popups
