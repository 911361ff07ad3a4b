#pragma once
#include <array>
#include <string>

#include "minigames/blockpuzzle/Board.h"

namespace MiniGame::BlockPuzzle {

// The game's lasting values in the settings store. The saved board is written for a later resume; nothing reads it.
class UserDataBlockPuzzleControler {
 public:
  static constexpr const char* ScoreKey = "myScore";
  static constexpr const char* BestScoreKey = "bestScore";
  static constexpr const char* SaveFlagKey = "isSaveGameBlockPuzzle";
  static constexpr const char* GridKey = "savegameGridBlock";
  static constexpr const char* ColourGridKey = "savegameColorGridBlock";
  static constexpr const char* TutorialKey = "Key_playtutorial_deror";
  static constexpr const char* ReplayKey = "isReplayGame";
  static std::string MiniBlockKey(int slot) { return "savegameMiniBlock" + std::to_string(slot); }

  static int GetScore();
  static void SetScore(int sc);
  static int GetBestScore();
  static void SetBestScore(int best);
  static void SetStatusSaveGame(bool isSaveGame);
  static bool GetStatusSaveGame();
  static void SaveGame(const Grid& gridCell, const std::array<int, 3>& shapes);
  static void SaveGameColor(const Grid& gridCell);

  // 100 digits, y from the bottom and x within a row: the digit at y * 10 + x is [x][y].
  static std::string ToDigits(const Grid& grid);
  // The inverse; a missing or non-digit character reads as 0.
  static Grid FromDigits(const std::string& digits);

  // The tutorial's boards, steps 1 to 3 (an empty board for any other step).
  static Grid LoadTutorialGridBlock(int step);
  static Grid LoadColorTutorialGridBlock(int step);
  // The step's fixed piece: its slot and shape ({-1, -1} for any other step).
  struct TutorialPiece {
    int slot = -1;
    int shape = -1;
  };
  static TutorialPiece LoadTutorialPiece(int step);
  // The step's fixed shape in its slot, fresh draws in the others.
  static std::array<int, 3> LoadTutorialMiniBlock(int step);
};

}  // namespace MiniGame::BlockPuzzle
