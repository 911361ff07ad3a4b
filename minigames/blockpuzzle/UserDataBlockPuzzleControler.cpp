/*
 * Keeps the game's scores, save flag and board in the settings store, and builds the tutorial's
 * boards and trays from a constant table. Boards pass between the [x][y] array and a digit string
 * through one pair of converters, which must agree on the cell order. The controller reads the
 * score back from the store for its end board and payout, so SetScore has to run before those
 * reads.
 */
#include "minigames/blockpuzzle/UserDataBlockPuzzleControler.h"

#include "framework/userdata/StoredCount.h"
#include "platform/settings/SettingsStore.h"

namespace MiniGame::BlockPuzzle {

namespace {

struct TutorialStep {
  const char* occupancy;
  const char* colours;
  int slot;
  int shape;
};

// Each occupancy board leaves a gap for its step's piece. In step 1 the digits 45, 46, 55 and 56
// are 0, so rows 4 and 5 lack only x 5 and 6, and the anchor {5, 4} in TutorialTargetOf fits that
// gap. Change a board and its anchor together.
constexpr TutorialStep Steps[3] = {
    {"0000000000000000000000000000000000011111111110011111111001110000000000000000000000000000000000000000",
     "0000000000000000000000000000000000011155222550015544355001550000000000000000000000000000000000000000", 1, 17},
    {"0000011110000001111000000011101111101110000000001100000111000000011100000001110000000111000000011100",
     "0000015220000001522000000052201111104440000000005500000444000000052200000005210000000521000000011100", 0, 13},
    {"0000011000000001100000000110000000011000111110011111111101110000011000000001100000000110000000011000",
     "0000022000000002200000000220000000044000445550222253555521110000011000000003100000000110000000011000", 2, 11},
};

}  // namespace

int UserDataBlockPuzzleControler::GetScore() { return QUserData::StoredCount(ScoreKey); }
void UserDataBlockPuzzleControler::SetScore(int sc) {
  engine::Settings().SetInt(ScoreKey, sc);
  engine::Settings().Save();
}
int UserDataBlockPuzzleControler::GetBestScore() { return QUserData::StoredCount(BestScoreKey); }
void UserDataBlockPuzzleControler::SetBestScore(int best) {
  engine::Settings().SetInt(BestScoreKey, best);
  engine::Settings().Save();
}
// Makes no Save call of its own, unlike the score setters. In GamePlayController::SaveGame the
// SetScore at the end makes that call after the board and flag are written.
void UserDataBlockPuzzleControler::SetStatusSaveGame(bool isSaveGame) {
  engine::Settings().SetInt(SaveFlagKey, isSaveGame ? 1 : 0);
}
bool UserDataBlockPuzzleControler::GetStatusSaveGame() { return engine::Settings().GetInt(SaveFlagKey, 0) == 1; }

void UserDataBlockPuzzleControler::SaveGame(const Grid& gridCell, const std::array<int, 3>& shapes) {
  engine::Settings().SetString(GridKey, ToDigits(gridCell));
  for (int k = 0; k < 3; ++k) engine::Settings().SetString(MiniBlockKey(k), std::to_string(shapes[k]));
  SetStatusSaveGame(true);
}

void UserDataBlockPuzzleControler::SaveGameColor(const Grid& gridCell) {
  engine::Settings().SetString(ColourGridKey, ToDigits(gridCell));
  SetStatusSaveGame(true);
}

std::string UserDataBlockPuzzleControler::ToDigits(const Grid& grid) {
  std::string digits;
  digits.reserve(100);
  // Every value must be a single digit: a 10 would add two characters and shift all the cells
  // after it.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) digits += std::to_string(grid[x][y]);
  return digits;
}

Grid UserDataBlockPuzzleControler::FromDigits(const std::string& digits) {
  Grid grid{};
  for (std::size_t k = 0; k < 100 && k < digits.size(); ++k) {
    const char ch = digits[k];
    // Digit 23 lands in [3][2], since 23 % 10 is 3 and 23 / 10 is 2. Cells past the end of a short
    // string keep their 0.
    grid[k % 10][k / 10] = ch >= '0' && ch <= '9' ? ch - '0' : 0;
  }
  return grid;
}

Grid UserDataBlockPuzzleControler::LoadTutorialGridBlock(int step) {
  return step >= 1 && step <= 3 ? FromDigits(Steps[step - 1].occupancy) : Grid{};
}

Grid UserDataBlockPuzzleControler::LoadColorTutorialGridBlock(int step) {
  return step >= 1 && step <= 3 ? FromDigits(Steps[step - 1].colours) : Grid{};
}

UserDataBlockPuzzleControler::TutorialPiece UserDataBlockPuzzleControler::LoadTutorialPiece(int step) {
  // The default slot of -1 is what callers test to tell that a step has no piece.
  if (step < 1 || step > 3) return {};
  return {Steps[step - 1].slot, Steps[step - 1].shape};
}

std::array<int, 3> UserDataBlockPuzzleControler::LoadTutorialMiniBlock(int step) {
  std::array<int, 3> shapes{};
  for (int& shape : shapes) shape = BlockHelper::DrawShape();
  // The fixed shape replaces the draw already made for its slot: step 2 puts shape 13 in slot 0. A
  // step outside 1 to 3 keeps all three draws.
  if (const TutorialPiece piece = LoadTutorialPiece(step); piece.slot >= 0)
    shapes[static_cast<std::size_t>(piece.slot)] = piece.shape;
  return shapes;
}

}  // namespace MiniGame::BlockPuzzle
