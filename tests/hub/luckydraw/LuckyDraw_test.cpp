/*
 * Follows a lucky draw from the rewarded video through the spin to the prize popup and the
 * fifteen-minute cooldown, and checks the odds and the payout separately. Open sets the time of
 * the last spin and puts the wheel over the playground, WatchAndSpin plays the video and returns
 * the start time, and AdvanceTo steps to moments counted from that start. The prize is chosen and
 * paid once the video has succeeded, before the wheel turns, so the turning only has to end on a
 * slot that is already decided. The cooldown is stamped when the wheel finishes or is closed,
 * which is why the tests compare the profile's time with the current one.
 */
#include "hub/luckydraw/LuckyDrawController.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <numbers>

#include "data/DataService.h"
#include "framework/utils/TimeHelper.h"
#include "framework/utils/XRandom.h"
#include "hub/luckydraw/ComebackLater.h"
#include "hub/popups/MessageBox.h"
#include "hub/popups/ReceiveReward.h"
#include "platform/sdk/ads/AdScript.h"
#include "platform/sdk/ads/view/AdLayer.h"
#include "tests/support/HubScreens.h"
#include "tests/support/Shot.h"

namespace Scenes {
namespace {

using namespace engine;
using namespace test_support;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using Screens = Qx::SceneManager;

struct LuckyDraw : testing::Test {
  LuckyDraw() {
    StartHub(host, R"({"TutorialStep":3})");
    SceneLoader::Register(C::Scenes::LuckyDraw, LuckyDrawController::Build);
    SceneLoader::Register(C::Scenes::Popups::ComebackLater, Popups::ComebackLater::Build);
    SceneLoader::Register(C::Scenes::Popups::ReceiveReward, Popups::ReceiveReward::Build);
    SceneLoader::Register(C::Scenes::Popups::MessageBox, Popups::MessageBox::Build);
    RegisterStandIns({C::Scenes::Playground});
  }
  // The wheel over the playground, the last spin `minutesAgo` (never without), with a video loaded or not.
  LuckyDrawController& Open(std::optional<double> minutesAgo, bool withVideo = true) {
    // The video must be loaded before the wheel opens. Helpers that return a value throw on
    // failure, because googletest's ASSERT macros work only in functions returning void.
    if (withVideo && !AdsTestKit::PreLoad(host)) throw InvalidStateError("no video loaded");
    if (minutesAgo) {
      // Keeps fractions of a minute: 14.5 becomes 14 minutes 30 seconds, which leaves 30 seconds
      // of the 15-minute cooldown.
      const auto ago = std::chrono::duration_cast<DateTime::Duration>(std::chrono::duration<double, std::ratio<60>>(*minutesAgo));
      G::ProfileService()->SetLastTimeSpinLuckyDraw(Utils::TimeHelper::GetNow() - ago);
    }
    OpenScene(host, C::Scenes::Playground);
    Screens::View(C::Scenes::LuckyDraw, true, true);
    SettleScreens(host);
    return Wheel();
  }
  // Looks the controller up on every call, so it must be on screen: without the object or its
  // component there is nothing to dereference.
  static LuckyDrawController& Wheel() {
    return *GameObject::FindInWorld(C::Scenes::LuckyDraw)->GetComponent<LuckyDrawController>();
  }
  // Taps Watch, watches the video and returns the game time at which the wheel started.
  float WatchAndSpin() {
    if (!host.TapOn("WatchAdBtn")) throw InvalidStateError("Watch cannot be tapped");
    host.StepUntil([] { return engine::ads::AdLayer::Get().fullScreen() != nullptr; }, 30);
    if (!AdsTestKit::WatchVideo(host)) throw InvalidStateError("no video came up");
    // The Watch button going off is taken as the start of the spin. The time is read right after
    // that frame, so AdvanceTo can count from it.
    if (!host.StepUntil([&] { return !Wheel().WatchAdBtn->Enable(); }, 10))
      throw InvalidStateError("the wheel did not spin");
    return Time::time();
  }
  // Aims at a fixed moment instead of adding up durations, so overshooting by part of a frame does
  // not build up over several calls. It stops on the first frame at or past the target and does
  // nothing if that has gone by.
  void AdvanceTo(float from, float seconds) {
    while (Time::time() < from + seconds) host.Step();
  }
  // Degrees between the chosen slot's direction and straight up.
  static float SlotAngleFromTop() {
    // With x passed before y, atan2 measures from straight up and clockwise: (0, 1) gives 0, (1,
    // 0) gives 90 and (-1, 1) gives -45.
    const auto& wheel = Wheel();
    const Vec3 direction = wheel.LuckySlot()->transform().position() - wheel.Center->position();
    return std::atan2(direction.x, direction.y) * 180 / std::numbers::pi_v<float>;
  }
  static Popups::ComebackLater& Popup() {
    return *GameObject::FindInWorld(C::Scenes::Popups::ComebackLater)->GetComponent<Popups::ComebackLater>();
  }
  static std::string TopName() { return Screens::Top()->SceneName(); }
  Profile::ProfileService& profile() { return *G::ProfileService(); }

  HeadlessHost host;
};

TEST_F(LuckyDraw, TheButtonAndMessageFollowTheCooldownAndTheVideo) {
  auto& wheel = Open(std::nullopt);
  EXPECT_TRUE(wheel.WatchAdBtn->Enable());
  // A player who has never spun gets Invitation, while one whose wait has ended gets
  // InvitationOneLine, as the second half of this test shows.
  EXPECT_EQ(wheel.Msg->Value(), LuckyDrawController::Invitation);
  EXPECT_EQ(wheel.Slots.size(), 8u);
  EXPECT_EQ(wheel.Slots[2]->Id, "luckydraw003");
  EXPECT_EQ(wheel.Slots[2]->Text->Value(), "500");
  Shot("shop-luckydraw-rest");
  Screens::Close(false);
  SettleScreens(host);

  // 30 seconds remain. One frame's delta brings that just under 30, and dropping the fraction
  // shows 29.
  auto& waiting = Open(14.5);
  EXPECT_FALSE(waiting.WatchAdBtn->Enable());
  EXPECT_EQ(waiting.Msg->Value(), "00:29") << "the first frame takes its delta before it shows";
  host.Advance(29.5);
  EXPECT_TRUE(waiting.WatchAdBtn->Enable());
  EXPECT_EQ(waiting.Msg->Value(), LuckyDrawController::InvitationOneLine);
}

TEST_F(LuckyDraw, WithoutAVideoTheEndedWaitStillEnablesWatchAndATapSaysSo) {
  // The failure has to be queued before the wheel opens, so that the next rewarded load finds it.
  // The last spin was 20 minutes ago, which puts the cooldown out of the picture.
  engine::ads::AdScript::QueueLoad(engine::ads::AdFormat::Rewarded, engine::ads::LoadOutcome::Fail("no fill"));
  auto& wheel = Open(20, false);
  ASSERT_FALSE(G::AdsService()->IsRewardedAdLoaded());
  EXPECT_TRUE(wheel.WatchAdBtn->Enable());
  EXPECT_EQ(wheel.Msg->Value(), LuckyDrawController::InvitationOneLine);
  // Counted just before the tap, so the earlier failed load does not pass for the one that the tap
  // must cause.
  const int loadsBefore = engine::ads::AdScript::CountCalls(engine::ads::AdFormat::Rewarded, engine::ads::AdCall::Kind::Load);
  ASSERT_TRUE(host.TapOn("WatchAdBtn"));
  SettleScreens(host);
  ASSERT_EQ(TopName(), C::Scenes::Popups::MessageBox);
  EXPECT_EQ(static_cast<Popups::MessageBox*>(Screens::Top())->Title->Value(), "Ads Not Available");
  EXPECT_GT(engine::ads::AdScript::CountCalls(engine::ads::AdFormat::Rewarded, engine::ads::AdCall::Kind::Load), loadsBefore)
      << "the relay asks for a video";
  EXPECT_EQ(wheel.LuckySlot(), nullptr);
}

TEST_F(LuckyDraw, TheCooldownPopupCountsDown) {
  Open(14.5);
  // 125.7 seconds is 2 minutes 5 seconds with the fraction dropped, and the extra 0.7 lets the
  // popup settle without the text falling to 02:04.
  Screens::View(C::Scenes::Popups::ComebackLater, false, true, std::make_shared<Popups::ComebackLater::ComebackLaterData>(125.7f));
  SettleScreens(host);
  EXPECT_EQ(Popup().Msg->Value(), "Lucky draw not available, please come back after 02:05");
  Shot("shop-comebacklater");
  host.Advance(126);
  EXPECT_EQ(Popup().Msg->Value(), "Lucky draw is available!!!");
  // Rounding up would give 60:00 here, so the fraction has to be cut off.
  EXPECT_EQ(LuckyDrawController::MinutesSeconds(3599.9f), "59:59");
}

// Opened without data, the popup must log an error that names the missing record type.
TEST_F(LuckyDraw, TheCooldownPopupNeedsItsRecord) {
  Screens::View(C::Scenes::Popups::ComebackLater, false, true);
  SettleScreens(host);
  EXPECT_THAT(host.log().Errors(), Contains(testing::HasSubstr("ComebackLaterData")));
}

// The weights add up to 10, so slot 7 should win 8 spins in 10 and slots 0 and 1 one in 10 each,
// while a weight of zero must never win. The fixed seed makes the run repeatable, and over 4000
// spins the tolerances are more than four standard deviations wide. An index outside the eight
// slots would throw at counts.at.
TEST(LuckyDrawOdds, TheWeightsDecideTheSlot) {
  const HeadlessHost host;
  Utils::XRandom::Seed(7);
  ::Data::LuckyDraw table;
  for (const float weight : {1, 1, 0, 0, 0, 0, 0, 8}) table.Items.push_back({}), table.Items.back().Weight = weight;
  std::array<int, 8> counts{};
  constexpr int Spins = 4000;
  for (int spin = 0; spin < Spins; ++spin) ++counts.at(LuckyDrawController::ChooseSlot(table, 8));
  EXPECT_NEAR(counts[7] / double{Spins}, 0.8, 0.03);
  EXPECT_NEAR(counts[0] / double{Spins}, 0.1, 0.02);
  for (int slot = 2; slot < 7; ++slot) EXPECT_EQ(counts[slot], 0) << slot;
}

// Each row gives the expected change in all four counters, so a prize paid into the wrong one
// fails as well. Silver and gold log one event holding both amounts, extra lives and doublers log
// none, and the unknown luckydraw009 pays nothing and returns false.
TEST_F(LuckyDraw, EachPrizeIsPaidByItsId) {
  const struct {
    const char* id;
    int silver, gold, lives, doublers;
    const char* event;
  } table[] = {{"luckydraw001", 100, 0, 0, 0, "AMOUNT_GOLD:int32=0, AMOUNT_SILVER:int32=100"}, {"luckydraw004", 100, 0, 0, 0, "AMOUNT_GOLD:int32=0, AMOUNT_SILVER:int32=100"},
               {"luckydraw005", 0, 0, 100, 0, nullptr},             {"luckydraw008", 0, 0, 100, 0, nullptr},
               {"luckydraw006", 0, 0, 0, 100, nullptr},             {"luckydraw007", 0, 100, 0, 0, "AMOUNT_GOLD:int32=100, AMOUNT_SILVER:int32=0"},
               {"luckydraw009", 0, 0, 0, 0, nullptr}};
  for (const auto& row : table) {
    const int silver = profile().Silver(), gold = profile().Gold(), lives = profile().ExtraLife(),
              doublers = profile().DoubleCoin();
    const auto eventsBefore = AnalyticsEvents().size();
    EXPECT_EQ(LuckyDrawController::Pay(row.id, 100), row.id != std::string("luckydraw009"));
    EXPECT_EQ(profile().Silver() - silver, row.silver) << row.id;
    EXPECT_EQ(profile().Gold() - gold, row.gold) << row.id;
    EXPECT_EQ(profile().ExtraLife() - lives, row.lives) << row.id;
    EXPECT_EQ(profile().DoubleCoin() - doublers, row.doublers) << row.id;
    const auto events = AnalyticsEvents();
    // Stops the test on a wrong count, since events.back() would otherwise be an event from an
    // earlier row.
    ASSERT_EQ(events.size(), eventsBefore + (row.event ? 1 : 0)) << row.id;
    if (row.event) {
      EXPECT_THAT(events.back(), testing::StartsWith("RESOURCE_EARN(")) << row.id;
      EXPECT_THAT(events.back(), testing::HasSubstr(row.event)) << row.id;
      EXPECT_THAT(events.back(), testing::HasSubstr("lucky_draw")) << row.id;
    }
  }
}

TEST_F(LuckyDraw, ASpinPaysAtOnceAndOpensThePopupOnTimeWithThePrizeOnTop) {
  auto& wheel = Open(std::nullopt);
  const int silver = profile().Silver();
  // Watched at once: the video's success comes on the next frames.
  engine::ads::AdScript::QueueShow(engine::ads::AdFormat::Rewarded,
                                   {engine::ads::ShowStep::Reward, engine::ads::ShowStep::Close});
  ASSERT_TRUE(host.TapOn("WatchAdBtn"));
  // The tap by itself must not choose a slot; that waits for the video's success.
  ASSERT_EQ(wheel.LuckySlot(), nullptr);
  ASSERT_TRUE(host.StepUntil([&] { return wheel.LuckySlot() != nullptr; }, 10));
  const float spun = Time::time();
  const float duration = wheel.SpinDuration();
  ASSERT_GE(duration, 6.0f);
  ASSERT_LT(duration, 8.0f);
  const std::string id = wheel.LuckySlot()->Id;
  const int value = wheel.LuckySlot()->Value;
  // The ids have equal length, so comparing them as text follows their numbers: 001 to 004 are
  // silver. For other prizes the immediate payment is not checked here.
  const bool isSilver = id <= "luckydraw004";
  if (isSilver) {
    EXPECT_EQ(profile().Silver(), silver + value) << "paid before the wheel turns";
  }
  EXPECT_FALSE(wheel.WatchAdBtn->Enable());
  AdvanceTo(spun, 3);
  Shot("shop-luckydraw-spinning");
  // Brackets the popup: not yet open 1.15 seconds after the spin's duration, open at 1.25. At the
  // earlier moment the wheel must already rest with the prize on top.
  AdvanceTo(spun, duration + 1.15f);
  EXPECT_EQ(TopName(), C::Scenes::LuckyDraw);
  EXPECT_TRUE(wheel.WatchAdBtn->gameObject().activeInHierarchy());
  EXPECT_NEAR(SlotAngleFromTop(), 0, 0.5f) << "settled";
  AdvanceTo(spun, duration + 1.25f);
  EXPECT_EQ(TopName(), C::Scenes::Popups::ReceiveReward);
  EXPECT_EQ(TimesPlayed("Collect_reward_daily"), 1);
  EXPECT_TRUE(wheel.IsCountingDown());
  // The spin alone takes at least 6 seconds, so a time within the last second must have been
  // written at its end and not at its start.
  EXPECT_LE(Utils::TimeHelper::GetNow() - profile().LastTimeSpinLuckyDraw(), std::chrono::seconds(1));
  SettleScreens(host);
  ASSERT_TRUE(host.TapOn("CloseBtn"));
  SettleScreens(host);
  // Accepts 14:50 to 14:59: the last digit is taken from the text itself, so "14:58" is compared
  // with "14:5" plus "8".
  EXPECT_EQ(wheel.Msg->Value(), "14:5" + wheel.Msg->Value().substr(4));
  Shot("shop-luckydraw-after-spin");

  // Fifteen minutes later, on the same showing, the wheel turns on from where it rests.
  host.Step(3602, std::chrono::milliseconds(250));
  // The 3602 steps of 250 milliseconds make 900.5 seconds, just past the 900 of the cooldown. The
  // first video has been used up, so another must be loaded before the next spin.
  ASSERT_TRUE(wheel.WatchAdBtn->Enable());
  ASSERT_TRUE(AdsTestKit::PreLoad(host));
  const float again = WatchAndSpin();
  AdvanceTo(again, wheel.SpinDuration() + 1.1f);
  EXPECT_NEAR(SlotAngleFromTop(), 0, 0.5f) << "a second spin ends with its prize on top too";
  EXPECT_THAT(host.log().Errors(), IsEmpty());
}

TEST_F(LuckyDraw, ClosingMidSpinKeepsThePrizeAndItsTime) {
  auto& wheel = Open(std::nullopt);
  const int silver = profile().Silver(), gold = profile().Gold(), lives = profile().ExtraLife(),
            doublers = profile().DoubleCoin();
  const float spun = WatchAndSpin();
  // The prize is random, so the four counters are added up: whichever one was paid, the sum
  // changes.
  EXPECT_NE(profile().Silver() + profile().Gold() + profile().ExtraLife() + profile().DoubleCoin(),
            silver + gold + lives + doublers)
      << "paid";
  AdvanceTo(spun, 2);
  ASSERT_TRUE(host.TapOn("CloseBtn"));
  SettleScreens(host);
  EXPECT_EQ(TopName(), C::Scenes::Playground);
  EXPECT_LE(Utils::TimeHelper::GetNow() - profile().LastTimeSpinLuckyDraw(), std::chrono::seconds(1));
  // The popup would be due about 1.2 seconds after a spin of less than 8, so by 9.2 seconds at the
  // latest. The 2 seconds before closing and these 8 go beyond that.
  host.Advance(8);
  EXPECT_EQ(TopName(), C::Scenes::Playground) << "no popup after the wheel has gone";
  EXPECT_EQ(TimesPlayed("Collect_reward_daily"), 0);

  Screens::View(C::Scenes::LuckyDraw, true, true);
  SettleScreens(host);
  EXPECT_FALSE(wheel.WatchAdBtn->Enable()) << "the cooldown runs";
  // Reopening puts the wheel back to its zero angle, although it was closed in the middle of a
  // turn.
  EXPECT_EQ(wheel.Wheel->localRotation(), 0);
}

}  // namespace
}  // namespace Scenes
