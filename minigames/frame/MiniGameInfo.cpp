/*
 * Holds the fixed table of the six mini-games and the sums that turn a score into silver. Info
 * looks up an entry by its id, and a caller then reads its fields or calls its Payout. Sums that
 * could outgrow an int are done in 64 bits and pass through Clamped, so a negative result pays 0
 * and a huge one stops at INT_MAX. The 2048 has a function of its own, as its payout also needs
 * the largest merged tile.
 */
#include "minigames/frame/MiniGameInfo.h"

#include <algorithm>
#include <climits>

#include "framework/startup/C.h"
#include "platform/core/Errors.h"

namespace MiniGames::Frame {
namespace {

namespace Music = C::AudioIds::Music::MiniGames;
namespace Keys = C::PlayerPrefKeys;

// Scores are small, but a payout must not wrap around on a corrupt one.
int Clamped(long long silver) { return static_cast<int>(std::clamp<long long>(silver, 0, INT_MAX)); }

// The higher rate covers the whole score and not just the points past the limit: 29 pays 87, 30
// pays 120.
int FlyingGamePayout(int score) { return Clamped(score < 30 ? 3LL * score : 4LL * score); }
// Up to 64, each full pair of points pays 3, so 7 pays 9. Above that a point pays 2, and the 32
// taken off makes the parts meet: 64 pays 96 and 65 pays 98.
int StackJumpPayout(int score) { return Clamped(score > 64 ? 2LL * score - 32 : 3LL * (score / 2)); }
// Up to 50 a point pays one and a half, rounded down, so 7 pays 10. Beyond, the division comes
// first on purpose of whole steps: each full 5 points add 9 to the 75 reached at 50, so 54 still
// pays 75 and 55 pays 84.
int CirclePongPayout(int score) { return Clamped(score <= 50 ? 3LL * score / 2 : (score - 50LL) / 5 * 9 + 75); }
int BlockPuzzlePayout(int score) {
  if (score < 3) return 0;
  // Half the score up to 2000, then three fifths of each further point on top of 1000: 2010 pays
  // 30 / 5 + 1000 = 1006.
  return Clamped(score <= 2000 ? score / 2 : (3LL * score - 6000) / 5 + 1000);
}

constexpr engine::Vec3 LabelAboveBoard{25, 4, 0};

// The rows must stay in the order of GameId, because Info uses the id as the index and does not
// compare Id. Rows without a counter key keep a modulo of 1, since the gate divides by it even
// then. Payout is null in two rows, so test it before calling.
const std::array<MiniGameInfo, 6> Games{{
    {.Id = GameId::FlappyBird,
     .MusicId = Music::FlappyBirdBG,
     .LowersMusic = true,
     .PanelSeconds = 10,
     .PlayCounterKey = Keys::FlappyGamePlayedInSession,
     .PlayCounterModulo = 4,
     .SkipsGateAtTutorialStart = true,
     .SetsInterstitialActionAtGate = true,
     .InterstitialActionWord = PlacementAction::GameOver,
     .LoadsInterstitialWhenNotShown = true,
     .RegistersCloseAfterShow = false,
     .Payout = FlyingGamePayout,
     .TallScreenOffset = 76,
     .FreeFishLabelPosition = LabelAboveBoard},
    {.Id = GameId::StackJump,
     .MusicId = Music::PillowBG,
     .LowersMusic = true,
     .PanelSeconds = 10,
     .PlayCounterKey = Keys::PillowGamePlayedInSession,
     .PlayCounterModulo = 3,
     .SkipsGateAtTutorialStart = false,
     .SetsInterstitialActionAtGate = true,
     .InterstitialActionWord = PlacementAction::GameOver,
     .LoadsInterstitialWhenNotShown = true,
     .RegistersCloseAfterShow = false,
     .Payout = StackJumpPayout,
     .TallScreenOffset = 70,
     .FreeFishLabelPosition = LabelAboveBoard},
    {.Id = GameId::G2048,
     .MusicId = Music::G2048BG,
     .LowersMusic = true,
     .PanelSeconds = 5,
     .PlayCounterKey = nullptr,
     .PlayCounterModulo = 1,
     .SkipsGateAtTutorialStart = false,
     .SetsInterstitialActionAtGate = false,
     .InterstitialActionWord = PlacementAction::GameOver,
     .LoadsInterstitialWhenNotShown = false,
     .RegistersCloseAfterShow = true,
     .Payout = nullptr,
     .TallScreenOffset = 76,
     .FreeFishLabelPosition = LabelAboveBoard},
    {.Id = GameId::Sudoku,
     .MusicId = Music::SudokuBg,
     .LowersMusic = false,
     .PanelSeconds = 5,
     .PlayCounterKey = nullptr,
     .PlayCounterModulo = 1,
     .SkipsGateAtTutorialStart = false,
     .SetsInterstitialActionAtGate = false,
     .InterstitialActionWord = PlacementAction::SudokuGameOver,
     .LoadsInterstitialWhenNotShown = false,
     .RegistersCloseAfterShow = false,
     .Payout = nullptr,
     .TallScreenOffset = 70,
     .FreeFishLabelPosition = LabelAboveBoard},
    {.Id = GameId::CirclePong,
     .MusicId = Music::BouncingBG,
     .LowersMusic = true,
     .PanelSeconds = 5,
     .PlayCounterKey = Keys::PongGamePlayedInSession,
     .PlayCounterModulo = 3,
     .SkipsGateAtTutorialStart = false,
     .SetsInterstitialActionAtGate = true,
     .InterstitialActionWord = PlacementAction::GameOver,
     .LoadsInterstitialWhenNotShown = true,
     .RegistersCloseAfterShow = false,
     .Payout = CirclePongPayout,
     .TallScreenOffset = 64,
     .FreeFishLabelPosition = LabelAboveBoard},
    {.Id = GameId::BlockPuzzle,
     .MusicId = Music::BlastBg,
     .LowersMusic = true,
     .PanelSeconds = 6,
     .PlayCounterKey = nullptr,
     .PlayCounterModulo = 1,
     .SkipsGateAtTutorialStart = false,
     .SetsInterstitialActionAtGate = false,
     .InterstitialActionWord = PlacementAction::GameOver,
     .LoadsInterstitialWhenNotShown = false,
     .RegistersCloseAfterShow = false,
     .Payout = BlockPuzzlePayout,
     .TallScreenOffset = 76,
     .FreeFishLabelPosition = {25, 0, 0}},
}};

}  // namespace

const std::array<MiniGameInfo, 6>& AllGames() { return Games; }

const MiniGameInfo& Info(GameId id) {
  // The cast turns a negative id into a very large index, so the one comparison below rejects it
  // too.
  const auto index = static_cast<std::size_t>(id);
  if (index >= Games.size()) throw engine::OutOfRangeError("no mini-game has the id " + std::to_string(index));
  return Games[index];
}

std::string Placement(const std::string& action, const MiniGameInfo& game) { return action + "_" + game.GameName(); }

int G2048Payout(int score, int largestMergedTile) {
  // Three silver for every 50 points, rounded down: 1000 gives 60 and 16 gives 0.
  const int silver = Clamped(3LL * score / 50);
  // The share is taken in single precision, as the board's running reward shows it.
  const float share = largestMergedTile == 4096   ? 0.35f
                      : largestMergedTile == 2048 ? 0.25f
                      : largestMergedTile == 1024 ? 0.1f
                                                  : 0.0f;
  // The bonus is cut to whole silver before it is added: 60 with a largest tile of 2048 gets 15
  // more, 75 in all. A tile that is not one of the three above adds nothing. The second clamp is
  // needed because the bonus can lift a sum near INT_MAX over it.
  return Clamped(static_cast<long long>(silver) + static_cast<long long>(static_cast<float>(silver) * share));
}

}  // namespace MiniGames::Frame
