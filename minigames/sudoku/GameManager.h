#pragma once
#include <limits>
#include <memory>
#include <string>

#include "minigames/sudoku/DataGame.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace MiniGames::Sudoku {

// The Sudoku's stored settings and the game in progress, read and written at every use. Booleans are stored as 1
// and 0 and read as true only at 1.
class GameManager : public engine::Component {
 public:
  enum class GameModeType { Easy = 0, Medium = 1, Hard = 2, Expert = 3 };
  static constexpr float NoRecord = std::numeric_limits<float>::max();
  // The clock adds a second at a time to a float, which stops growing at 2^24 s (194 days): no game lasts longer.
  // A stored time beyond it is damage, and no clock text shows more.
  static constexpr float LongestTime = 16'777'216.0f;

  // The tutorial panel is open, which stops the clock. Not stored.
  static bool IsTutorial();
  static void SetIsTutorial(bool value);
  // The source of the scene's GameManager object, or null outside a Sudoku scene.
  static engine::AudioSource* audioSource();

  static bool IsGamePause();
  static void SetIsGamePause(bool value);
  static bool BreakBestTime();
  static void SetBreakBestTime(bool value);
  static bool IsSound();
  static void SetIsSound(bool value);
  static bool HasPlayTutorial();
  static void SetHasPlayTutorial(bool value);
  // A stored value outside 0 to 3 reads as Easy.
  static GameModeType GameMode();
  static void SetGameMode(GameModeType mode);
  // What a damaged store holds instead of a time reads as 0, the start of the game.
  static float GameTime();
  static void SetGameTime(float seconds);
  static bool HighlightDuplicate();
  static void SetHighlightDuplicate(bool value);
  static bool HighlightIdenticalNumbers();
  static void SetHighlightIdenticalNumbers(bool value);
  static bool AutoRemoveNotes();
  static void SetAutoRemoveNotes(bool value);
  static int Hints();
  static void SetHints(int value);
  static int Mistakes();
  static void SetMistakes(int value);
  // Of the current mode; -1 when none was loaded.
  static int LastLoaded();
  static void SetLastLoaded(int level);
  // The raw JSON; parsing and checking it is the loader's job, so that a damaged slot is logged there.
  static std::string SavedGameText();
  static void SetSavedGame(const DataGame& game);
  // Of the current mode; NoRecord when none, or when the store holds no time a game could have taken.
  static float HighScoreTime();
  static void SetHighScoreTime(float seconds);

  static const char* ModeName(GameModeType mode);
  static std::string GameModeName();
  // NoRecord, and what is no time at all, as 0; a time beyond LongestTime as LongestTime.
  static std::string GetTimeString(float t);
  // Through the Sudoku's own sound switch and the game's.
  static void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace MiniGames::Sudoku
