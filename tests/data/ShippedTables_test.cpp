// What the screens need of the shipped tables, beyond what loading them checks.
#include <gmock/gmock.h>

#include "framework/startup/C.h"
#include "platform/assets/AssetStore.h"
#include "tests/support/GameData.h"

namespace Data {
namespace {

using namespace testing;

// The argument is an asset path without its extension; a file of either kind satisfies it.
MATCHER(IsAPicture, "") { return engine::AssetStore::ReadAny(arg, {".svg", ".png"}).has_value(); }

// Members are initialised in the order they are declared, so host has to stand before data, which
// is started on it.
struct ShippedTables : Test {
  engine::HeadlessHost host;
  DataService& data = test_support::StartData(host);
};

TEST_F(ShippedTables, EveryPlaygroundHasEnoughStickersWithinReachOfTheCamera) {
  for (const Playground& playground : data.PlaygroundData()) {
    EXPECT_NE(playground.Name, "");
    EXPECT_THAT(playground.BackgroundPath(), IsAPicture());
    const auto stickers = data.GetListStickerByPlaygroundId(playground.Id);
    EXPECT_GT(stickers.size(), 13u) << "the gacha's lowest chance begins at 13 owned";
    for (const Sticker& sticker : stickers) {
      SCOPED_TRACE(sticker.Id);
      EXPECT_THAT(sticker.PicturePath(), IsAPicture());
      EXPECT_GT(sticker.Id, 0) << "0 is the gacha's word for no sticker";
      EXPECT_LE(std::abs(sticker.Position.x), 7);
      EXPECT_LE(std::abs(sticker.Position.y), 6);
      // Every sticker is measured against all others of its playground and skips itself by id, so
      // two stickers sharing an id would not be compared.
      for (const Sticker& other : stickers) {
        EXPECT_TRUE(other.Id == sticker.Id || engine::Vec2::Distance(other.Position, sticker.Position) > 2.5f);
      }
    }
  }
}

TEST_F(ShippedTables, TheTutorialStickersStandWhereItsCameraStops) {
  // Each pair holds a sticker id and the x it must have, give or take 0.1. Both stickers must also
  // belong to playground 0.
  for (const auto& [id, x] : {std::pair{1, -0.78f}, {C::TutorialConfigs::TutorialSticker, -4.34f}}) {
    EXPECT_EQ(data.GetStickerById(id).PlaygroundId, 0);
    EXPECT_NEAR(data.GetStickerById(id).Position.x, x, 0.1);
  }
  EXPECT_EQ(data.GetStickerById(C::TutorialConfigs::TutorialSticker).Name, "Kivo");
}

TEST_F(ShippedTables, EveryPrizeAndRewardPaysSomething) {
  // The slot is raised before it is used, so the first prize must be "luckydraw001" and the rest
  // must follow in table order without a gap.
  int slot = 0;
  for (const auto& prize : data.LuckyDraw().Items) {
    EXPECT_THAT(prize, FieldsAre("luckydraw00" + std::to_string(++slot), Gt(0), Gt(0)));
  }
  EXPECT_EQ(data.DailyRewardItemData().size(), 31u) << "28 items, padded to May";
  for (const auto& item : data.DailyRewardItemData()) {
    // The type is checked as a range, which relies on Silver being the first and Combo the last of
    // the reward types in the enum.
    EXPECT_THAT(item,
                FieldsAre(_, Gt(0), AllOf(Ge(RewardType::Silver), Le(RewardType::Combo)), IsAPicture(), IsAPicture()));
  }
}

TEST_F(ShippedTables, EveryChallengeCanBeWonInEachOfTheSixGames) {
  using Type = DailyChallenge::ChallengeType;
  for (const DailyChallenge& challenge : data.DailyChallengeData()) {
    EXPECT_NE(challenge.Name, "");
    EXPECT_GE(challenge.RewardFish, 10) << "the counter rises in tenths of it";
    // Game ids run from 0 to GameCount - 1. The lookup throws when a challenge lacks one of them,
    // which fails the test as well.
    for (int game = 0; game < TableReader::GameCount; ++game) {
      const auto& detail = data.GetChallengeDetailByGameId(challenge.Id, game);
      SCOPED_TRACE(detail.Name);
      EXPECT_THAT(detail.IconPath, IsAPicture());
      // The Sudoku reports matches and no score; the others report a score and no mode.
      if (game == C::GameplayConfig::MiniGames::Sudoku::GameId) {
        EXPECT_NE(detail.Type, Type::SCORE);
        EXPECT_THAT(detail.GameMode, AnyOf(0, 1, 2));
      } else {
        EXPECT_EQ(detail.Type, Type::SCORE);
        // The name has to quote the target it is won by. The cast drops the decimals, so a target
        // of 50 is searched for as " 50 ", with a space on both sides; that keeps 150 or 500 from
        // passing for it.
        EXPECT_THAT(detail.Name, HasSubstr(" " + std::to_string(static_cast<int>(detail.Target)) + " "));
      }
    }
  }
}

TEST_F(ShippedTables, EveryTextTheGameLooksUpIsThere) {
  // These keys are looked up by literal name, so renaming one in the table has to fail here; an
  // empty text counts as missing.
  for (const char* key : {"email_placeholder", "feedback_placeholder", "email_invalid", "feedback_invalid"}) {
    EXPECT_THAT(data.Text(), Contains(Pair(key, Not(IsEmpty()))));
  }
}

}  // namespace
}  // namespace Data
