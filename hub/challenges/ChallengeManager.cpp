/*
 * Looks up the day's challenge for a game, works a result into a copy of it and, with forceSave,
 * hands the copy to the profile. The challenge type decides how score, mode and time become a
 * percentage step and a completed value; either of the two can complete the challenge.
 */
#include "hub/challenges/ChallengeManager.h"

#include <algorithm>
#include <cmath>

#include "data/DataService.h"
#include "framework/startup/G.h"
#include "hub/challenges/GameIds.h"
#include "services/analytics/TrackingManager.h"

namespace Gameplay::Controllers {

using Data::DailyChallenge;

ChallengeManager::ChallengePtr ChallengeManager::findAvailableProfileChallenge(int gameId) {
  for (const auto& entry : G::ProfileService()->CurrentDailyChallenges()) {
    if (entry && entry->GameId == gameId) return entry;
  }
  return nullptr;
}

std::string ChallengeManager::getGameNameById(int id) { return GameAnalyticsNameById(id); }

ChallengeManager::ChallengePtr ChallengeManager::UpdateChallenge(int gameId, int score, int gameMode,
                                                                 bool isCompleteMatch, float playTimeInSeconds,
                                                                 bool forceSave) {
  const ChallengePtr entry = findAvailableProfileChallenge(gameId);
  if (!entry) return nullptr;
  auto& profile = *G::ProfileService();
  if (entry->Id != profile.CurrentDailyChallengeId() || entry->IsCompleted) return entry;

  // The found entry is the profile's own, so a preview must change a copy or its progress would
  // stay.
  auto copy = std::make_shared<Profile::ProfileData::DailyChallenge>(*entry);
  const auto& detail = G::DataService()->GetChallengeDetailByGameId(copy->Id, copy->GameId);
  int step = 0;
  switch (static_cast<DailyChallenge::ChallengeType>(copy->ChallengeType)) {
    case DailyChallenge::ChallengeType::SCORE: {
      // The step is a percentage rounded down: a score of 30 against a target of 200 adds 15.
      step = static_cast<int>(std::floor(static_cast<float>(score * 100) / detail.Target));
      const int sum = copy->CompleteValue + score;
      copy->CompleteValue = static_cast<float>(sum) < detail.Target ? sum : static_cast<int>(detail.Target);
      break;
    }
    case DailyChallenge::ChallengeType::COMPLETE_MATCH: {
      const bool ok = isCompleteMatch && gameMode == detail.GameMode;
      step = ok ? 100 : 0;
      copy->CompleteValue = ok ? 1 : 0;
      break;
    }
    case DailyChallenge::ChallengeType::COMPLETE_MATCH_IN_TIME: {
      // Only whole minutes count, so 179 seconds still meet a target of 2.
      const float minutes = std::floor(playTimeInSeconds / 60.0f);
      const bool ok = isCompleteMatch && gameMode == detail.GameMode && minutes <= detail.Target;
      step = ok ? 100 : 0;
      copy->CompleteValue = ok ? 1 : 0;
      break;
    }
    default:
      break;
  }
  const int percent = copy->CompletePercent + step;
  copy->CompletePercent = std::min(percent, 100);
  // Rounded steps can fall short of 100: three scores of 1 against a target of 3 add up to 99, but
  // their sum reaches the target, which completes the challenge.
  copy->IsCompleted = percent >= 100 || static_cast<float>(copy->CompleteValue) >= detail.Target;
  if (!forceSave) return copy;

  profile.UpdateDailyChallenge(copy);
  if (copy->IsCompleted) Utils::TrackingManager::TrackDailyLevelProgress(copy->Id, getGameNameById(copy->GameId));
  return copy;
}

}  // namespace Gameplay::Controllers
