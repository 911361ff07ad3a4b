#pragma once
#include <string>
#include <vector>

#include "framework/utils/JsonValue.h"

namespace Data {

struct DailyChallenge {
  enum class ChallengeType { SCORE = 0, COMPLETE_MATCH = 1, COMPLETE_MATCH_IN_TIME = 2 };

  // The challenge as played in one mini-game; one variant is picked for the day.
  struct ChallengeDetail {
    ChallengeDetail() = default;
    explicit ChallengeDetail(const JsonValue& json);

    int GameId = 0;
    std::string Name;  // the task, as shown to the player
    ChallengeType Type{};
    float Target = 0;  // the total score, 1 for a match, or the most whole minutes allowed
    int GameMode = 0;  // compared by the two match types only
    std::string IconPath;
  };

  DailyChallenge() = default;
  explicit DailyChallenge(const JsonValue& json);

  int Id = 0;  // also its 1-based position in the table
  std::string Name;
  int Level = 0;
  int RewardFish = 0;  // silver
  std::vector<ChallengeDetail> ChallengeDetails;
};

}  // namespace Data
