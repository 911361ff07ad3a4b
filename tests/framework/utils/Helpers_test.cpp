/*
 * Checks the small utility helpers against fixed inputs: rounding, angles, seeded random draws,
 * weighted choices, the tall-screen test, the clock with its debug offsets, the rotator and
 * coloured log lines. Each test runs on a fixture that owns a headless host, so time moves only
 * when a test advances it. Tests that need an exact draw seed the generator first, while the
 * statistical ones accept a band around the expected count.
 */
#include <gmock/gmock.h>

#include <set>

#include "framework/utils/EngineHelper.h"
#include "framework/utils/LogColor.h"
#include "framework/utils/MathHelper.h"
#include "framework/utils/RandomHelper.h"
#include "framework/utils/Rotator.h"
#include "framework/utils/TimeHelper.h"
#include "platform/testing/HeadlessHost.h"

namespace Utils {
namespace {

using namespace testing;

struct Helpers : Test {
  engine::HeadlessHost host;

  // Makes 3000 draws and counts how often each index came up. The at() call throws on an index
  // outside the weights, so a bad pick fails the test instead of writing past the vector.
  static std::vector<int> CountPicks(const std::vector<float>& weights) {
    std::vector<int> picks(weights.size());
    for (int i = 0; i < 3000; ++i) ++picks.at(RandomHelper::WeightedChoice(weights));
    return picks;
  }
  // Both bounds are exclusive: About(300) accepts 201 to 399.
  static auto About(int count) { return AllOf(Gt(count - 100), Lt(count + 100)); }
};

TEST_F(Helpers, RoundingAndAngles) {
  // Ties go to the even neighbour in the nearest column (2.5 gives 2, 3.5 gives 4), the last
  // column is a ceiling, and a value too large for an int becomes INT_MAX.
  for (const auto& [number, nearest, up] : {std::tuple{2.5f, 2, 3},
                                            {3.5f, 4, 4},
                                            {-2.5f, -2, -2},
                                            {-0.5f, 0, 0},
                                            {2.0f, 2, 2},
                                            {1e20f, INT_MAX, INT_MAX}}) {
    EXPECT_EQ(MathHelper::RoundToInt(number), nearest) << number;
    EXPECT_EQ(MathHelper::RoundUpToInt(number), up) << number;
  }
  EXPECT_FLOAT_EQ(MathHelper::AngleTo({1, 0}, {0, 2}), 90);
  EXPECT_FLOAT_EQ(MathHelper::AngleTo({1, 0}, {1, -1}), -45);
  EXPECT_FLOAT_EQ(MathHelper::AngleTo({1, 0}, {-1, 0}), 180);
  EXPECT_EQ(MathHelper::GetPositionWithBezier({0, 0}, {2, 4}, {4, 0}, 0.5f), engine::Vec3(2, 2));
}

TEST_F(Helpers, RangesExcludeTheirUpperBoundAndASeedRepeats) {
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    seen.insert(XRandom::Range(-1, 2));
    EXPECT_THAT(XRandom::Range(8.0f, 15.0f), AllOf(Ge(8), Lt(15)));
  }
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
  EXPECT_EQ(XRandom::Range(5, 5), 5);
  EXPECT_THROW(XRandom::Range(5, 4), engine::OutOfRangeError);

  XRandom::Seed(7);
  const int first = XRandom::Range(INT_MIN, INT_MAX);
  XRandom::Seed(7);
  // A single weight leaves nothing to choose. If this call consumed a draw, the next Range would
  // return the second number after the seed and not match first.
  EXPECT_EQ(RandomHelper::WeightedChoice({3}), 0);  // without a draw
  EXPECT_EQ(XRandom::Range(INT_MIN, INT_MAX), first);
}

TEST_F(Helpers, TheInclusiveFloatRangeCanGiveItsUpperBound) {
  constexpr std::uint32_t SeedOfTheTopDraw = 3138459;  // its first 24 bits are all ones
  XRandom::Seed(SeedOfTheTopDraw);
  EXPECT_EQ(XRandom::RangeInclusive(-3.0f, 1000.0f), 1000);
  for (int i = 0; i < 200; ++i) EXPECT_THAT(XRandom::RangeInclusive(-2.0f, 3.0f), AllOf(Ge(-2), Le(3)));
  EXPECT_EQ(XRandom::RangeInclusive(4.0f, 4.0f), 4);
}

TEST_F(Helpers, ChoicesFollowTheirWeights) {
  // The weights sum to 10, so 3000 draws should give 3000 * 1 / 10 = 300 and 3000 * 8 / 10 = 2400.
  // A zero weight beside positive ones must not be picked even once.
  EXPECT_THAT(CountPicks({1, 1, 0, 8}), ElementsAre(About(300), About(300), 0, About(2400)));
  // With a total of zero the choice falls back to equal chances, 3000 / 3 each.
  EXPECT_THAT(CountPicks({0, 0, 0}), Each(About(1000)));
  EXPECT_THROW(RandomHelper::WeightedChoice({}), engine::InvalidStateError);
  EXPECT_THROW(RandomHelper::WeightedChoice(std::vector{'a'}, {0, 1}), engine::OutOfRangeError);
  EXPECT_THAT(RandomHelper::ShuffledIndices(0), IsEmpty());
  EXPECT_THAT(RandomHelper::ShuffledIndices(5), UnorderedElementsAre(0, 1, 2, 3, 4));
}

TEST_F(Helpers, TallScreensBeginAtTwiceTheWidth) {
  for (const auto& [height, tall] : {std::pair{1920, false}, {2159, false}, {2160, true}, {2340, true}}) {
    engine::Screen::SetMetrics(1080, height, 400);
    EXPECT_EQ(EngineHelper::IsSpecialResolution(), tall) << height;
  }
}

TEST_F(Helpers, DebugOffsetsMoveTheClock) {
  TimeHelper::SetAddittionDays(17);
  TimeHelper::SetAddittionMinutes(-30);
  // Seventeen days on from noon on 15 May crosses the month's end to 1 June, and the negative
  // minutes then take half an hour off.
  EXPECT_EQ(TimeHelper::GetNow(), engine::DateTime(2024, 6, 1, 11, 30));
}

TEST_F(Helpers, RotatorTurnsByDegreesPerSecond) {
  auto& rotator = engine::GameObject::Create("wheel").AddComponent<Rotator>();
  rotator.Speed = 90;
  host.Advance(1);
  EXPECT_NEAR(rotator.transform().localRotation(), 90, 0.01);
}

TEST_F(Helpers, ColouredLinesCarryTagAndMarks) {
  QLog::LogColor("Tracking").LogYellow("ready");
  EXPECT_THAT(host.log().Lines(engine::LogLevel::Info), ElementsAre("Tracking: <color=yellow>ready</color>"));
}

}  // namespace
}  // namespace Utils
