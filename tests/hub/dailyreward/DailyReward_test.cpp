/*
 * Runs the daily reward calendar as a popup over Home and checks its cells, dialogs, payments and
 * countdown. The local clock decides how many cells there are and how long the countdown runs, and
 * the profile's last claimed id decides which cell is today's. Tests that depend on the date
 * therefore set the clock before they open the popup, and the payment test replaces the reward
 * list before it does so. Cells are counted from 0, while their labels start at day 1.
 */
#include "hub/dailyreward/DailyRewardController.h"

#include <gmock/gmock.h>

#include "platform/assets/AssetStore.h"
#include "platform/core/LocalClock.h"
#include "tests/support/HubScreens.h"
#include "tests/support/Shot.h"

namespace Scenes::Popups {
namespace {

using namespace engine;
using namespace test_support;
using State = UI::DailyReward::DailyRewardItem::ItemState;

// A month of rewards: 150 silver fish, then a Combo of 2, then nothing.
std::string SilverThenCombo() {
  std::string list = R"({"list": [)";
  for (int id = 0; id < 28; ++id) {
    // Only the first two entries carry a reward type; from id 2 on the type is 0.
    const auto [value, type, icon] =
        id == 0 ? std::tuple{150, 1, "SilverFish"} : std::tuple{2, id == 1 ? 5 : 0, "Combo"};
    // The comma goes in front of every entry but the first, which keeps the list valid JSON.
    list += (id ? "," : "") + std::string(R"({"id": )") + std::to_string(id) + R"(, "reward_value": )" +
            std::to_string(value) + R"(, "reward_type": )" + std::to_string(type) + R"(, "icon_path": "Images/Icons/)" +
            icon + R"(", "locked_icon_path": "Images/Icons/Gift"})";
  }
  return list + "]}";
}

struct Calendar : testing::Test {
  // Home is opened first so that the popup has a screen beneath it. Clock and reward data have to
  // be in place before this call.
  void Open(const std::string& profile = R"({"TutorialStep":3})") {
    StartHub(host, profile);
    SceneLoader::Register(C::Scenes::Popups::DailyReward, DailyRewardController::Build);
    RegisterStandIns({C::Scenes::Home});
    OpenScene(host, C::Scenes::Home);
    Qx::SceneManager::View(C::Scenes::Popups::DailyReward, false, true);
    SettleScreens(host);
  }
  DailyRewardController& Popup() {
    return *GameObject::FindInWorld(C::Scenes::Popups::DailyReward)->GetComponent<DailyRewardController>();
  }
  UI::DailyReward::DailyRewardItem& Cell(int index) { return Popup().DailyRewardItemList->GetItem(index); }
  // Taps the position of this cell's own button on the screen, so the index alone picks the day.
  void TapCell(int index) { host.Tap(Canvas::LocalToScreen(Cell(index).Button->transform())); }

  HeadlessHost host;
};

TEST_F(Calendar, ANewPlayersFirstOpeningOffersDayOneAndLocksTheRest) {
  LocalClock::Set(DateTime(2024, 2, 10, 9, 0, 0));
  Open();
  // 2024 is a leap year, so February has 29 days. A shorter list would make the loop below index
  // past its end, hence the assertion.
  ASSERT_EQ(Popup().DailyRewardItemList->Count(), 29) << "February 2024";
  EXPECT_EQ(Popup().MonthText->Value(), "February");
  const auto& today = Cell(0);
  EXPECT_EQ(today.State(), State::Today);
  EXPECT_TRUE(today.GiftAnim->activeSelf() && today.Highlight->activeSelf() &&
              today.TodayText->gameObject().activeSelf());
  // Both must be hidden: joined by "or", the check fails as soon as either one is active.
  EXPECT_FALSE(today.IconImage->gameObject().activeSelf() || today.DayText->gameObject().activeSelf());
  for (int i = 1; i < 29; ++i) {
    const auto& cell = Cell(i);
    EXPECT_EQ(cell.State(), State::Lock) << i;
    EXPECT_EQ(cell.DayText->Value(), "Day " + std::to_string(i + 1));
    EXPECT_TRUE(cell.DayText->gameObject().activeSelf() && cell.IconImage->gameObject().activeSelf());
    EXPECT_FALSE(cell.ValueText->gameObject().activeSelf() || cell.Tick->activeSelf());
  }
  host.Advance(1);  // the countdown's first figure
  Shot("home-calendar");

  // A locked day asks the player to come back; OK hides that.
  TapCell(3);
  EXPECT_TRUE(Popup().ComebackLaterDialog->activeSelf());
  Shot("home-calendar-come-back-later");
  TapOn(host, "OKBtn");
  EXPECT_FALSE(Popup().ComebackLaterDialog->activeSelf());
  EXPECT_EQ(G::ProfileService()->Silver(), 0);
}

TEST_F(Calendar, ClaimingPaysByTheDaysTypeAndTicksItsCell) {
  // Each row gives the last claimed id, the value text and the expected balances in the order
  // gold, lives, doublers, silver. A last id of -1 opens day 0, which pays 150 silver; an id of 0
  // opens day 1, whose Combo of 2 pays two each of gold, lives and doublers, but no silver.
  for (const auto& [claimed, value, gold, lives, doublers, silver] :
       {std::tuple{-1, "150", 0, 0, 0, 150}, {0, "", 2, 2, 2, 0}}) {
    SCOPED_TRACE(claimed);
    host.Restart();
    // Set after the restart and before the popup opens, so that the calendar is built from this
    // list.
    AssetStore::Override("Data/DailyReward.json", SilverThenCombo());
    Open(R"({"TutorialStep":3,"LastClaimDailyRewardItemId":)" + std::to_string(claimed) + "}");
    const int day = claimed + 1;
    TapCell(day);
    // Without the dialog there is no claim button to tap, so the test stops here.
    ASSERT_TRUE(Popup().ReceiveDialog->activeSelf());
    EXPECT_EQ(TimesPlayed("Collect_reward_daily"), 1);
    EXPECT_EQ(Popup().DialogValueText->gameObject().activeSelf(), day == 0) << "no value on a Combo";
    Shot(day == 0 ? "home-calendar-receive" : "home-calendar-receive-combo");
    TapOn(host, "DialogClaimBtn");
    EXPECT_FALSE(Popup().ReceiveDialog->activeSelf());
    const auto& profile = *G::ProfileService();
    EXPECT_THAT((std::array{profile.Gold(), profile.ExtraLife(), profile.DoubleCoin(), profile.Silver()}),
                testing::ElementsAre(gold, lives, doublers, silver));
    EXPECT_EQ(profile.LastClaimDailyRewardItemId(), day);
    EXPECT_EQ(Cell(day).State(), State::Claimed);
    EXPECT_TRUE(Cell(day).Tick->activeSelf() && Cell(day).IconImage->gameObject().activeSelf());
    EXPECT_EQ(Cell(day).ValueText->gameObject().activeSelf(), day == 0);
    if (day == 0) {
      EXPECT_EQ(Cell(day).ValueText->Value(), value);
    }

    // Today's cell once claimed only asks the player to come back.
    TapCell(day);
    EXPECT_TRUE(Popup().ComebackLaterDialog->activeSelf());
    EXPECT_FALSE(Popup().ReceiveDialog->activeSelf());
  }
}

TEST_F(Calendar, TheCountdownReachesMidnightAndStartsAFullDayAgain) {
  LocalClock::Set(DateTime(2024, 5, 15, 23, 59, 30));
  Open();
  // The popup has been open for a fraction of a second; the first figure comes a second after it opened.
  std::vector<std::string> shown;
  // Thirty seconds remain at the start, and 33 seconds at 60 frames each carry the loop past
  // midnight. Only changes of the text are kept, so a figure that stays up for many frames appears
  // once.
  for (int frame = 0; frame < 60 * 33; ++frame) {
    host.Step();
    const std::string& text = Popup().NextTimeText->Value();
    if (shown.empty() || shown.back() != text) shown.push_back(text);
  }
  ASSERT_GE(shown.size(), 4u);
  EXPECT_EQ(shown[0], "") << "nothing until a second has passed";
  EXPECT_EQ(shown[1], "00:00:29");
  EXPECT_THAT(shown, testing::Contains("00:00:00"));
  EXPECT_EQ(shown.back().substr(0, 5), "23:59") << "a full day after midnight";
  const auto zero = std::ranges::find(shown, "00:00:00");
  ASSERT_NE(zero, shown.end());
  // The entry right after zero must be the new day's first figure: no negative time and no skipped
  // second.
  EXPECT_EQ(*std::next(zero), "23:59:59");
}

TEST_F(Calendar, AThirtyOneDayMonthRepeatsTheLastItemForItsLastThreeDays) {
  LocalClock::Set(DateTime(2024, 7, 4, 12, 0, 0));
  Open();
  ASSERT_EQ(Popup().DailyRewardItemList->Count(), 31);
  // The reward data covers 28 days, so index 27 is its last entry and the model for cells 28 to
  // 30.
  const auto& last = Cell(27).DailyRewardItemData();
  for (int i = 28; i < 31; ++i) {
    const auto& item = Cell(i).DailyRewardItemData();
    // The repeated days copy the reward and icons but keep an id of their own: cell 30 has id 30
    // and the label "Day 31".
    EXPECT_EQ(item.Id, i);
    EXPECT_EQ(std::tuple(item.RewardValue, item.Type, item.IconPath, item.LockIconPath),
              std::tuple(last.RewardValue, last.Type, last.IconPath, last.LockIconPath));
    EXPECT_EQ(Cell(i).DayText->Value(), "Day " + std::to_string(i + 1));
  }
}

}  // namespace
}  // namespace Scenes::Popups
