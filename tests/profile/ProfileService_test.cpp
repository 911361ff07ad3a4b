/*
 * Exercises the rules of the profile service through its public calls: balances, adverts,
 * tutorial, stickers, sticker fish, the reward calendar and the daily challenges. The tests start
 * a profile, often from a few JSON fields, and set the local clock themselves where a rule depends
 * on the date. Several are tables run in order against one profile, so a row relies on the state
 * left by the rows before it. Lists hand out shared records, which lets a test compare identity as
 * well as contents.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/assets/AssetStore.h"
#include "platform/core/LocalClock.h"
#include "tests/support/PlayerProfile.h"

namespace Profile {
namespace {

using namespace engine;
using namespace testing;
using namespace std::chrono_literals;
using test_support::StartProfile;

struct Player : Test {
  HeadlessHost host;
};

TEST_F(Player, BalancesRefuseOverspendingAndNeverWrapAround) {
  ProfileService& profile = StartProfile(host, R"({"Gold":39,"Silver":1200,"ExtraLife":1})");
  EXPECT_THROW(profile.ConsumeGold(40), InvalidStateError);
  EXPECT_THROW(profile.ConsumeDoubleCoin(1), InvalidStateError);
  // A negative amount is taken off: 1200 - 1000 = 200.
  profile.AddSilver(-1000);
  profile.ConsumeExtraLife(1);
  // The extra parentheses keep the macro from splitting the array at its commas. The refused calls
  // have left gold at 39 and double coins at 0.
  EXPECT_THAT((std::array{profile.Gold(), profile.Silver(), profile.DoubleCoin(), profile.ExtraLife()}),
              ElementsAre(39, 200, 0, 0));
  // 200 + INT_MAX does not fit in an int, so the balance stops at the largest value.
  profile.AddSilver(INT_MAX);
  EXPECT_EQ(profile.Silver(), INT_MAX);
}

TEST_F(Player, AdvertsFollowTheTutorialStepAndTheLaunchCount) {
  for (const auto& [step, launches, ads] :
       {std::tuple{0, 1, false}, {0, 9, false}, {1, 1, true}, {1, 2, false}, {2, 9, true}, {3, 9, true}}) {
    // A new profile for each row, so that steps and launches do not add up across the table.
    ProfileService& profile = StartProfile(host, "{}");
    profile.FinishTutorialStep(step);
    for (int i = 0; i < launches; ++i) profile.AddPlayTimes();
    // Step 0 gives no adverts even after nine launches, and steps 2 and 3 give them. At step 1
    // they show after one counted launch and not after two.
    EXPECT_EQ(profile.NeedShowAds(), ads) << step << " " << launches;
  }
}

TEST_F(Player, AProfileFromBeforeTheTutorialStepsMovesToTheLastOne) {
  ProfileService& profile = StartProfile(host, R"({"HasPassTutorial":true})");
  // The stored flag is true, yet the answer is false until the step moves: the step decides, not
  // the flag.
  EXPECT_FALSE(profile.HasPassTutorial());
  profile.SkipTutorialForOldUser();
  EXPECT_EQ(profile.CurrentTutorialStep(), 3);
  EXPECT_TRUE(profile.HasPassTutorial());
}

TEST_F(Player, TheEighthStickerOfTheNewestPlaygroundOpensTheNext) {
  ProfileService& profile = StartProfile(host);
  // Pairs of a playground and the number open once it is full: 2, then 3, and still 3 after the
  // last, since there is no fourth.
  for (const auto& [playground, opened] : {std::pair{0, 2}, {1, 3}, {2, 3}}) {
    // Clears the notice left by the pass before, which would otherwise hide whether this one
    // raised it.
    profile.SetNeedShowUnlockPlayground(false);
    // Multiplying by 100 keeps the ids of the three playgrounds apart, such as 1 to 9 and 101 to
    // 109.
    for (int i = 1; i <= 7; ++i) EXPECT_TRUE(profile.UnlockSticker(100 * playground + i, playground));
    // A repeated id is refused and does not count towards the eight.
    EXPECT_FALSE(profile.UnlockSticker(100 * playground + 7, playground));
    EXPECT_EQ(profile.UnlockPlaygroundCount(), playground + 1);
    profile.UnlockSticker(100 * playground + 8, playground);
    EXPECT_EQ(profile.NeedShowUnlockPlayground(), playground < 2);
    // The ninth sticker opens nothing more; the opening came with the eighth.
    profile.UnlockSticker(100 * playground + 9, playground);
    EXPECT_EQ(profile.UnlockPlaygroundCount(), opened);
  }
  EXPECT_TRUE(host.log().Contains(LogLevel::Info, "Sticker is exist, not save"));
}

TEST_F(Player, APlaygroundWithoutStickersGivesNone) {
  // Set before the start, so the profile begins with the empty list.
  AssetStore::Override("Data/Sticker.json", R"({"list":[]})");
  ProfileService& profile = StartProfile(host);
  EXPECT_FALSE(profile.UnlockSticker(0, 0));
  profile.BuySpecialSticker();
  // The leading underscore marks the empty place before the special stickers, where ordinary ones
  // would be listed.
  EXPECT_THAT(profile.GetStickerUnlockString(), StartsWith("_Sticker01_Sticker02"));
}

TEST_F(Player, StickerFishAreDealtAtMostEveryFifteenMinutes) {
  ProfileService& profile = StartProfile(host);
  const DateTime start(2024, 5, 15, 23, 50);
  // The wait runs from the last deal, not from the start: after the deal at 900, 1799 is 899
  // seconds later and too soon. A clock set back two hours deals nothing. 900 seconds after 23:50
  // is past midnight, which makes no difference.
  for (const auto& [after, dealt] :
       {std::pair{0s, true}, {899s, false}, {-7200s, false}, {900s, true}, {1799s, false}}) {
    LocalClock::Set(start + after);
    profile.ResetStickerFishIfAny();
    EXPECT_EQ(profile.LastTimeResetStickerFish() == start + after, dealt) << after.count();
    // Nothing is unlocked yet, so the deal is empty, but its time is recorded all the same.
    EXPECT_THAT(profile.CurrentStickerFishIds(), IsEmpty());
  }

  for (const int id : {3, 5, 8, 13}) profile.UnlockSticker(id, 0);
  // Collects the sizes seen over forty hourly deals. With four stickers unlocked a deal has one to
  // three fish, and all three sizes must turn up.
  std::set<std::size_t> counts;
  for (int hour = 1; hour <= 40; ++hour) {
    LocalClock::Set(start + std::chrono::hours(hour));
    profile.ResetStickerFishIfAny();
    counts.insert(profile.CurrentStickerFishIds().size());
    for (const auto& fish : profile.CurrentStickerFishIds()) {
      EXPECT_THAT(*fish, FieldsAre(AnyOf(3, 5, 8, 13), 0, -1, true));
      // The lookup returns the first entry with that id, so a second entry for one sticker would
      // yield a different record here.
      EXPECT_EQ(profile.GetStickerFishById(fish->Id), fish) << "no sticker is dealt twice";
    }
  }
  EXPECT_THAT(counts, ElementsAre(1, 2, 3));
}

TEST_F(Player, FishOperationsTouchTheFirstEntryAndAHeldRecordOutlivesIt) {
  ProfileService& profile = StartProfile(host);
  profile.AddStickerFishForTutorial();
  // Two entries per call make four, two of them for sticker 11.
  profile.AddStickerFishForTutorial();
  const auto rolled = std::make_shared<ProfileData::StickerFish>(11, 1, 100);
  profile.UpdateStickerFish(rolled);
  // The list holds this very record, not a copy, so the change shows through the profile.
  rolled->RemainValue = 60;
  EXPECT_EQ(profile.GetStickerFishById(11)->RemainValue, 60);
  profile.RemoveStickerFish(11);
  // The update replaced the first entry for 11 and the removal took that one out, so the lookup
  // now finds the second, with its value still -1. 4 - 1 = 3 entries remain.
  EXPECT_EQ(profile.GetStickerFishById(11)->RemainValue, -1);
  EXPECT_EQ(profile.CurrentStickerFishIds().size(), 3u);
}

TEST_F(Player, TheCalendarAdvancesByClaimsAndComparesWholeDates) {
  ProfileService& profile = StartProfile(host);
  // The item is the place in the month's calendar. It moves on by one with a claim on a later date
  // and returns to 0 when the month or the year changes: 31 May gives 2, 1 June gives 0.
  const struct {
    DateTime now;
    bool due;
    int item;
  } visits[] = {
      {DateTime(2024, 5, 20, 9), true, 0}, {DateTime(2024, 5, 20, 23, 59, 59), false, 0},
      {DateTime(2024, 5, 21), true, 1},    {DateTime(2024, 5, 31), true, 2},  // missed days skip no item
      {DateTime(2024, 6, 1), true, 0},     {DateTime(2024, 6, 5), true, 1},
      {DateTime(2025, 6, 5), true, 0},  // the same day of another year
      {DateTime(2025, 6, 6), true, 1},     {DateTime(2026, 6, 2), true, 0},
  };
  for (const auto& visit : visits) {
    // The difference of addresses is the row's index. It works because the loop variable is a
    // reference into the array.
    SCOPED_TRACE(&visit - visits);
    LocalClock::Set(visit.now);
    profile.ResetDailyRewardIfAny();
    EXPECT_EQ(profile.NeedShowDailyReward(), visit.due);
    EXPECT_EQ(profile.IsClaimDailyRewardToday(), !visit.due);
    EXPECT_EQ(profile.GetDailyRewardIdToday(), visit.item);
    if (visit.due) profile.ClaimDailyReward(visit.item);
    // Claiming does not move today's item; the next one appears with the next date.
    EXPECT_EQ(profile.GetDailyRewardIdToday(), visit.item);
    EXPECT_FALSE(profile.NeedShowDailyReward());
  }
}

TEST_F(Player, ChallengesAreRolledOnDistinctGamesAtALaunchOnAnotherDate) {
  // What matters is whether the date differs, not whether it is later: 14 May after 16 May rolls
  // again, as does the same day a year on.
  for (const auto& [launch, rolled] : {std::pair{DateTime(2024, 5, 15, 0, 1), true},
                                       {DateTime(2024, 5, 15, 23, 59), false},
                                       {DateTime(2024, 5, 16), true},
                                       {DateTime(2024, 5, 14), true},
                                       {DateTime(2025, 5, 14), true}}) {
    host.Restart();
    LocalClock::Set(launch);
    ProfileService& profile = StartProfile(host);
    const auto& challenges = profile.CurrentDailyChallenges();
    ASSERT_EQ(challenges.size(), 5u);
    // The flags set at the end of the previous pass are the markers: they survive a launch on the
    // same date and are gone after a roll. With challenge 1 already rewarded, the current one is
    // 2.
    EXPECT_EQ(challenges[0]->IsReceivedReward, !rolled);
    EXPECT_EQ(profile.NeedShowDailyChallengeCompleted(), !rolled);
    EXPECT_EQ(profile.CurrentDailyChallengeId(), rolled ? 1 : 2);

    std::set<int> games;
    for (const auto& challenge : challenges) {
      // The insertion fails for a game that is already in the set, so the five games must differ.
      EXPECT_TRUE(games.insert(challenge->GameId).second);
      const auto& detail = G::DataService()->GetChallengeDetailByGameId(challenge->Id, challenge->GameId);
      EXPECT_EQ(challenge->ChallengeType, static_cast<int>(detail.Type));
    }
    challenges[0]->IsReceivedReward = true;
    profile.UpdateDailyChallenge(challenges[0]);
    profile.SetNeedShowDailyChallengeCompleted(true);
  }
}

TEST_F(Player, EachRewardMakesTheNextChallengeCurrentUntilTheLast) {
  ProfileService& profile = StartProfile(host);
  for (int id = 1; id <= 5; ++id) {
    // A separate record, so the profile sees the change through the update and not through a
    // shared pointer.
    const auto copy = std::make_shared<ProfileData::DailyChallenge>(*profile.CurrentDailyChallenges()[id - 1]);
    copy->IsCompleted = true;
    profile.UpdateDailyChallenge(copy);
    // Compares pointers: the update stored this record itself.
    EXPECT_EQ(profile.CurrentDailyChallenges()[id - 1], copy);
    // Completing a challenge does not move on to the next; receiving its reward does.
    EXPECT_EQ(profile.CurrentDailyChallengeId(), id);
    copy->IsReceivedReward = true;
    profile.UpdateDailyChallenge(copy);
    // After challenge 5 there is no next one, so the current id stays at 5.
    EXPECT_EQ(profile.CurrentDailyChallengeId(), std::min(id + 1, 5));
  }
}

}  // namespace
}  // namespace Profile
