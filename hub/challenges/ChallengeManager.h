#pragma once
#include <string>

#include "profile/ProfileService.h"

namespace Gameplay::Controllers {

// Turns a finished mini-game into progress on the day's current challenge. Holds no state: everything is read from
// and written to the profile.
class ChallengeManager {
 public:
  using ChallengePtr = Profile::ProfileService::ChallengePtr;

  // The game's entry after this result: null when the game has no challenge today; the live entry, unchanged, when
  // it is not the current challenge or is completed already; otherwise a changed copy, stored only with forceSave
  // (a game previews its progress at the second-chance offer and stores it at game over).
  static ChallengePtr UpdateChallenge(int gameId, int score, int gameMode, bool isCompleteMatch,
                                      float playTimeInSeconds, bool forceSave);
  // The live entry of today's challenges on that game, or null.
  static ChallengePtr findAvailableProfileChallenge(int gameId);
  // The analytics name of the game; the empty text for an unknown id.
  static std::string getGameNameById(int id);
};

}  // namespace Gameplay::Controllers
