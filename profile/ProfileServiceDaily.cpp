// ProfileService: the daily-reward calendar and the day's challenges.
#include <climits>

#include "data/DataService.h"
#include "framework/startup/G.h"
#include "platform/core/LocalClock.h"
#include "profile/ProfileService.h"

namespace Profile {
namespace {

using engine::DateTime;
using engine::LocalClock;

// Lies below 0, the first id of the calendar, so it cannot be mistaken for a claimed item.
constexpr int NothingClaimed = -1;

bool InSameMonth(const DateTime& a, const DateTime& b) { return a.year() == b.year() && a.month() == b.month(); }

}  // namespace

// Acts once per calendar month: with a last reset on 31 March, a call on 1 April puts the id back
// to NothingClaimed. The claim time stays, so NeedShowDailyReward has to compare months itself.
void ProfileService::ResetDailyRewardIfAny() {
  const DateTime now = LocalClock::Now();
  if (InSameMonth(profile().LastTimeResetDailyReward, now)) return;
  profile().LastTimeResetDailyReward = now;
  profile().LastClaimDailyRewardItemId = NothingClaimed;
  save();
}

bool ProfileService::NeedShowDailyReward() const {
  const DateTime claimed = profile().LastTimeClaimDailyReward;
  // A default DateTime means no claim was ever stored. A claim from a month other than that of the
  // last reset belongs to a finished calendar and does not count.
  if (claimed == DateTime() || !InSameMonth(claimed, profile().LastTimeResetDailyReward)) return true;
  // Strictly later, so a clock set back to before the claim does not offer the reward again.
  return LocalClock::Now().date() > claimed.date();
}

bool ProfileService::IsClaimDailyRewardToday() const {
  return profile().LastTimeClaimDailyReward.date() == LocalClock::Now().date();
}

int ProfileService::GetDailyRewardIdToday() const {
  const int last = LastClaimDailyRewardItemId();
  if (last == NothingClaimed) return 0;
  // With 4 claimed last, the answer is still 4 on the day of the claim and 5 from the next day on.
  // INT_MAX is held because adding 1 would overflow.
  return IsClaimDailyRewardToday() || last == INT_MAX ? last : last + 1;
}

void ProfileService::ClaimDailyReward(int itemId) {
  // The id and the time belong together: the id marks the place in the calendar, and the time
  // decides whether GetDailyRewardIdToday moves on from it.
  profile().LastClaimDailyRewardItemId = itemId;
  profile().LastTimeClaimDailyReward = LocalClock::Now();
  save();
}

void ProfileService::ResetDailyChallengeIfAny() {
  ProfileData& data = profile();
  const DateTime now = LocalClock::Now();
  // Tests for a different date, not a later one, so a clock set back also rolls anew.
  if (now.date() == data.LastTimeResetDailyChallenge.date()) return;

  // Rolled on the side: a roll that fails must not be stored as today's.
  const Data::DataService& tables = *G::DataService();
  std::vector<ChallengePtr> challenges;
  std::vector<int> usedGameIds;
  for (const Data::DailyChallenge& challenge : tables.DailyChallengeData()) {
    const auto detail = tables.GetAvailableChallengeDetail(challenge.ChallengeDetails, usedGameIds);
    // Added before the next pick, which receives the list of games already taken in this roll.
    usedGameIds.push_back(detail.GameId);
    challenges.push_back(std::make_shared<ProfileData::DailyChallenge>(ProfileData::DailyChallenge{
        .Id = challenge.Id, .GameId = detail.GameId, .ChallengeType = static_cast<int>(detail.Type)}));
  }
  // Thrown before the profile is touched, so the old challenges and their date stay and a later
  // call tries again. It also keeps front() below from running on an empty vector.
  if (challenges.empty()) throw engine::OutOfRangeError("there are no daily challenges to roll");

  // Read before the move on the next line, which empties the local list.
  data.CurrentDailyChallengeId = challenges.front()->Id;
  data.DailyChallenges = std::move(challenges);
  data.LastTimeResetDailyChallenge = now;
  data.NeedShowDailyChallengeCompleted = false;
  save();
}

void ProfileService::UpdateDailyChallenge(ChallengePtr challenge) {
  if (!challenge) throw engine::ArgumentMissingError("challenge is null");
  auto& list = profile().DailyChallenges;
  const auto found = findById(list, challenge->Id);
  if (found == list.end()) return;
  *found = challenge;

  // Ids count from 1, so the current id is the position of the next challenge.
  int& current = profile().CurrentDailyChallengeId;
  // With ids 1, 2 and 3 and current at 1, list[1] is the record with id 2, which becomes current.
  // At 3 the bound check fails and the last challenge stays current.
  if (challenge->IsReceivedReward && current >= 0 && current < std::ssize(list)) current = list[current]->Id;
  save();
}

void ProfileService::SetNeedShowDailyChallengeCompleted(bool value) {
  profile().NeedShowDailyChallengeCompleted = value;
  save();
}

}  // namespace Profile
