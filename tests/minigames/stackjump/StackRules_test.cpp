/*
 * Checks the stack-jump rules on a world built without its screen. Some tests call the collision
 * handlers themselves, so scoring and bonuses settle with no frame in between; others step frames
 * of 20 ms and watch spawn requests, box movement, the camera or the clouds. A test builds the
 * world first and then sets the game state it needs, because landings, requests and the camera all
 * depend on that state. Tests that build more than once tear old objects down between passes.
 */
#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "minigames/frame/MiniGameInfo.h"
#include "tests/minigames/stackjump/StackWorldTest.h"

namespace MiniGames::StackJump {
namespace {

using engine::GameObject;
using testing::ElementsAre;
using testing::ElementsAreArray;

struct StackRules : StackWorldTest {
  // A box placed from `side`, as the spawner does, then moved to `x`.
  BoxMovement& PlaceBox(BoxMovement::SpawnSide side, float x) {
    // SetParameters runs before the position is read, so y and z are the ones it leaves and only x
    // is replaced. Side and x are independent: a box from the right can be put straight at 0.
    GameObject& box = engine::Instantiate(BoxTemplate());
    auto& movement = *box.GetComponent<BoxMovement>();
    movement.SetParameters(side);
    const engine::Vec3 at = box.transform().position();
    box.transform().SetPosition({x, at.y, at.z});
    return movement;
  }
  // One contact of the hero with the box, heard by both sides in the physics order: the box first.
  void Land(BoxMovement& box) {
    auto& heroCollider = *hero().GetComponent<engine::Collider2D>();
    auto& boxCollider = *box.GetComponent<engine::Collider2D>();
    // Each side gets the other's collider first and its own second, with the normal turned round
    // to match.
    box.OnCollisionEnter2D({heroCollider, boxCollider, {}, {0, 1}});
    hero().OnCollisionEnter2D({boxCollider, heroCollider, {}, {0, -1}});
  }
  // Must follow Build, which makes the hero. Both prefabs are inactive and stand outside the
  // layer, which collects the copies that landings make.
  void Effects() {
    auto& layer = GameObject::Create("Effects");
    hero().EffectController = &layer;
    auto& bonus = GameObject::Create("Bonus");
    Label(bonus);
    bonus.SetActive(false);
    hero().BonusScorePrefab = &bonus;
    auto& praise = GameObject::Create("Praise");
    praise.SetActive(false);
    hero().TextEffectPrefabs = {&praise};
  }
  // Counts by name among the layer's children, so the prefab itself is left out. The number grows
  // from landing to landing while no frame runs in between. Needs Effects() first, as the layer
  // pointer is read unchecked.
  int Praises() {
    int count = 0;
    for (const auto& child : hero().EffectController->children()) count += child->name() == "Praise" ? 1 : 0;
    return count;
  }
};

TEST_F(StackRules, PerfectLandingsAddAGrowingBonusAndAnImperfectOneStartsAgain) {
  Build();
  Effects();
  GameStateManager::SetGameState(State::Playing);
  // The first box never gets a bonus; it is counted before the hero's step sees the level.
  BoxMovement& first = PlaceBox(BoxMovement::SpawnSide::left, 0);
  Land(first);
  EXPECT_EQ(spawner().currentScore, 1);
  EXPECT_EQ(spawner().currentLevel, 1);
  EXPECT_EQ(hero().bonusScore(), 0);
  // The same box again only makes the hero stand.
  Land(first);
  EXPECT_EQ(spawner().currentScore, 1);
  std::vector<int> bonuses, praises;
  // Each box at 0 lies exactly over the one before, so the bonus climbs by one up to its ceiling
  // of 5. Praise starts with the third bonus and then adds one each time.
  for (int i = 0; i < 6; ++i) {
    Land(PlaceBox(BoxMovement::SpawnSide::right, 0));
    bonuses.push_back(hero().bonusScore());
    praises.push_back(Praises());
  }
  EXPECT_THAT(bonuses, ElementsAre(1, 2, 3, 4, 5, 5));
  EXPECT_THAT(praises, ElementsAre(0, 0, 1, 2, 3, 4));
  // Seven boxes give one point each and the bonuses add 1 + 2 + 3 + 4 + 5 + 5 = 20, so 27.
  EXPECT_EQ(spawner().currentScore, 7 + 20);
  // 0.3 off the box below is imperfect: one plain point, making 28, and the streak is gone.
  Land(PlaceBox(BoxMovement::SpawnSide::left, 0.3f));
  EXPECT_EQ(hero().bonusScore(), 0);
  // The same 0.3 is perfect here, because the offset is measured from the previous box and not
  // from the centre. It brings one point and a bonus of 1, so 30 in all.
  Land(PlaceBox(BoxMovement::SpawnSide::left, 0.3f));
  EXPECT_EQ(hero().bonusScore(), 1);
  EXPECT_EQ(spawner().currentScore, 27 + 1 + 2);
}

TEST_F(StackRules, TheBestScoreLineStandsAsManyLevelsAboveTheBoxAsPointsAreMissing) {
  Build();
  spawner().highScore = 10;
  GameStateManager::SetGameState(State::Playing);
  BoxMovement& box = PlaceBox(BoxMovement::SpawnSide::left, 0);
  Land(box);
  // The landing makes the score 1, so 10 - 1 = 9 points are missing. At 0.515 a level the line
  // stands 0.5 + 4.635 = 5.135 above the box's position.
  const float expected = box.transform().position().y + 0.5f + 0.515f * 9;
  EXPECT_NEAR(hero().BestScoreLine->transform().position().y, expected, 1e-4f);
}

TEST_F(StackRules, TheGroundAsksForABoxOnlyWithNoneAndAGameOverHearsNoContact) {
  Build();
  auto& heroCollider = *hero().GetComponent<engine::Collider2D>();
  auto& groundCollider = *GameObject::FindInWorld("Ground")->GetComponent<engine::Collider2D>();
  GameStateManager::SetGameState(State::Playing);
  hero().canJump = false;
  hero().OnCollisionEnter2D({groundCollider, heroCollider, {}, {0, -1}});
  EXPECT_TRUE(hero().canJump);
  Frames();
  EXPECT_EQ(boxCount(), 1);
  // With a box already there the same contact must add none, or each return to the ground would
  // bring another.
  hero().OnCollisionEnter2D({groundCollider, heroCollider, {}, {0, -1}});
  Frames();
  EXPECT_EQ(boxCount(), 1);

  GameStateManager::SetGameState(State::GameOver);
  BoxMovement& box = PlaceBox(BoxMovement::SpawnSide::left, 0);
  // Cleared by hand so that a contact which is still heard would show: it would set canJump again,
  // as the ground did above.
  hero().canJump = false;
  hero().OnCollisionEnter2D({*box.GetComponent<engine::Collider2D>(), heroCollider, {}, {0, -1}});
  EXPECT_FALSE(box.hasCollided);
  EXPECT_FALSE(hero().canJump);
}

TEST_F(StackRules, TheEstimateFollowsThePayoutAndOddScoresKeepTheirText) {
  Build();
  auto& estimate = Label(GameObject::Create("Estimate"));
  auto& board = Label(GameObject::Create("Board"));
  hero().Silvers = {&estimate, &board};
  std::vector<std::string> shown;
  // 5 reads the same x6 as 4, since the odd point earns nothing yet, while 65 already moves on to
  // x98.
  for (const int score : {4, 5, 64, 65}) {
    spawner().currentScore = score;
    hero().updateFishs(false);
    shown.push_back(estimate.Value());
  }
  EXPECT_THAT(shown, ElementsAre("x6", "x6", "x96", "x98"));
  std::vector<int> paid;
  // The expected values fit 3 for each full pair of points up to 64, then 2 for each point beyond:
  // 7 has three pairs, so 9; 64 gives 96; 100 gives 96 + 36 * 2 = 168. A single point pays 0.
  for (const int score : {0, 1, 2, 7, 9, 10, 64, 65, 100})
    paid.push_back(Frame::Info(Frame::GameId::StackJump).Payout(score));
  EXPECT_THAT(paid, ElementsAre(0, 0, 3, 9, 12, 15, 96, 98, 168));
}

TEST_F(StackRules, BoxesComeInPatternsOfFiveTheFirstFromTheLeft) {
  // Several seeds, since one alone could draw a fitting order by chance. Seeding comes before
  // Build, so whatever Build draws is repeatable as well.
  for (int seed = 1; seed <= 6; ++seed) {
    Utils::XRandom::Seed(seed);
    Build();
    std::vector<BoxMovement::SpawnSide> sides;
    // Ten draws cover two patterns, so the second one shows that the order starts from the left
    // again.
    for (int i = 0; i < 10; ++i) sides.push_back(spawner().getSpawnDirection());
    EXPECT_EQ(sides.front(), BoxMovement::SpawnSide::left) << seed;
    for (int pattern = 0; pattern < 2; ++pattern) {
      const auto begin = sides.begin() + pattern * 5;
      // Its left boxes first, then its right ones, one of each at least.
      EXPECT_TRUE(
          std::is_partitioned(begin, begin + 5, [](auto side) { return side == BoxMovement::SpawnSide::left; }));
      // is_partitioned also accepts five of one side, so both ends are checked: with a left first
      // and a right last, the change comes after one to four boxes.
      EXPECT_EQ(*begin, BoxMovement::SpawnSide::left);
      EXPECT_EQ(*(begin + 4), BoxMovement::SpawnSide::right);
    }
    for (GameObject* root : {GameObject::FindInWorld("Ground")}) engine::Destroy(root);
    world.reset();
    Frames();
  }
}

TEST_F(StackRules, SpeedsFallInTheirBandsByLevel) {
  Build();
  BoxMovement& box = *BoxTemplate().GetComponent<BoxMovement>();
  // 5 is the last level with a single range and 6 the first with a slow and a fast one. A speed
  // between the two, 10 at level 6 for example, fails.
  const std::vector<std::pair<int, std::vector<std::pair<float, float>>>> bands{{0, {{10.0f, 11.0f}}},
                                                                                {5, {{10.0f, 11.0f}}},
                                                                                {6, {{8.0f, 8.5f}, {12.5f, 13.0f}}},
                                                                                {30, {{7.0f, 8.0f}, {13.0f, 14.0f}}},
                                                                                {80, {{6.0f, 7.5f}, {13.5f, 15.0f}}}};
  for (const auto& [level, ranges] : bands) {
    // Speeds are random, so each level is drawn 200 times. Lying in either range is enough, and
    // the 1e-4 leaves room for rounding at the ends.
    for (int i = 0; i < 200; ++i) {
      const float speed = box.calSpeed(level);
      bool inside = false;
      for (const auto& [low, high] : ranges) inside = inside || (speed >= low - 1e-4f && speed <= high + 1e-4f);
      ASSERT_TRUE(inside) << "level " << level << " speed " << speed;
    }
  }
}

TEST_F(StackRules, ABoxRestsAtExactlyZeroAndIsRemovedOutsideItsBounds) {
  Build();
  // No side hit: the hero is out of the way.
  hero().GetComponent<engine::Collider2D>()->SetEnabled(false);
  GameStateManager::SetGameState(State::Playing);
  BoxMovement& left = PlaceBox(BoxMovement::SpawnSide::left, -0.33f);
  Frames(5);
  // Compared exactly, because landings are judged by the offset between boxes: a box resting a
  // little past the centre would shift that judgement for the next one.
  EXPECT_EQ(left.transform().position().x, 0.0f);
  // Handles turn false once their object is destroyed, where a plain reference would dangle. 10.5
  // lies beyond the side bound and the -12.5 below beyond the lower one.
  engine::Handle<GameObject> outside = &PlaceBox(BoxMovement::SpawnSide::right, 10.5f).gameObject();
  engine::Handle<GameObject> fallen = &PlaceBox(BoxMovement::SpawnSide::right, 0).gameObject();
  fallen->transform().SetLocalPosition({0, -12.5f, 0});
  // A request waits until the hero stands, so without this the replacement might not be there
  // after two frames.
  hero().canJump = true;
  Frames(2);
  EXPECT_FALSE(outside);
  EXPECT_FALSE(fallen);
  // The box that left asked for a replacement; the one that fell did not.
  EXPECT_EQ(boxCount(), 2);
}

TEST_F(StackRules, RequestsOutsidePlayAreDroppedAndWaitForTheHeroToStand) {
  Build();
  // None of these states lets a request through. The three frames in Playing afterwards show that
  // the requests were dropped and not merely held back.
  for (const State state : {State::PreIntro, State::Intro, State::OMC, State::Continue, State::GameOver}) {
    GameStateManager::SetGameState(state);
    spawner().SpawnItem(false);
  }
  GameStateManager::SetGameState(State::Playing);
  Frames(3);
  EXPECT_EQ(boxCount(), 0);
  // In play a request made while the hero cannot jump is kept: nothing comes for three frames,
  // then the box appears once canJump is true, without a second request.
  hero().canJump = false;
  spawner().SpawnItem(false);
  Frames(3);
  EXPECT_EQ(boxCount(), 0);
  hero().canJump = true;
  Frames(2);
  EXPECT_EQ(boxCount(), 1);
  // Key A asks too.
  engine::Input::Push(engine::KeyInput{engine::Key::A, true});
  engine::Input::Push(engine::KeyInput{engine::Key::A, false});
  Frames(3);
  EXPECT_EQ(boxCount(), 2);
}

TEST_F(StackRules, ALandingIsTakenBackOnlyWhenTheRunHasEnded) {
  // The landing is counted at once, and the state during the next 20 frames, 0.4 s, decides
  // whether it stands: OMC keeps the point and the level, GameOver takes both back to 0.
  for (const auto& [after, kept] : std::vector<std::pair<State, int>>{{State::OMC, 1}, {State::GameOver, 0}}) {
    Build();
    GameStateManager::SetGameState(State::Playing);
    BoxMovement& box = PlaceBox(BoxMovement::SpawnSide::left, 0);
    Land(box);
    GameStateManager::SetGameState(after);
    Frames(20);
    EXPECT_EQ(spawner().currentScore, kept);
    EXPECT_EQ(spawner().currentLevel, kept);
    // FindInWorld goes by name, so the roots of this pass are destroyed and a frame is stepped
    // before the next Build makes others with the same names.
    for (GameObject* name : {GameObject::FindInWorld("Ground"), GameObject::FindInWorld("AllBoxes"),
                             GameObject::FindInWorld("Player"), GameObject::FindInWorld("CameraRig")})
      engine::Destroy(name);
    world.reset();
    Frames();
  }
}

TEST_F(StackRules, AStoredHatOutsideTheListWearsNone) {
  // 0 means no hat, -1 and 4 lie outside the list, and INT_MAX is the value where adding one would
  // overflow. Of these only 2 names a hat.
  for (const int stored : {-1, 0, 4, INT_MAX, 2}) {
    engine::Settings().SetInt("CurrentPlayer", stored);
    Build();
    int shown = 0;
    for (const auto& hat : hero().allHats) shown += hat->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, stored == 2 ? 1 : 0) << stored;
    GameStateManager::SetGameState(State::Intro);
    Frames(10);
    EXPECT_EQ(hero().hatAngle() != 0, stored == 2) << stored;
    engine::Destroy(GameObject::FindInWorld("Player"));
    world.reset();
    Frames();
  }
}

}  // namespace
}  // namespace MiniGames::StackJump

namespace MiniGames::StackJump {
namespace {

TEST_F(StackRules, TheCameraClimbsALevelAtThreeUnitsASecondAndHoldsWhileThePanelOrTheBoardIsUp) {
  Build();
  const engine::Transform& camera = world->camera.transform();
  const float start = camera.position().y;
  GameStateManager::SetGameState(State::Playing);
  Frames(10);
  EXPECT_FLOAT_EQ(camera.position().y, start) << "level 0";
  spawner().currentLevel = 1;
  float before = start;
  int frames = 0;
  // The limit of 100 frames makes a camera that never arrives fail the count below instead of
  // looping for ever.
  while (camera.position().y < start + 0.515f - 1e-4f && frames < 100) {
    Frames();
    ++frames;
    EXPECT_LE(camera.position().y - before, 3 * 0.02f + 1e-4f);
    before = camera.position().y;
  }
  // 0.515 / 0.06 is about 8.6: eight full steps reach 0.48 and the ninth covers only the remaining
  // 0.035.
  EXPECT_EQ(frames, 9) << "0.515 at 0.06 a frame";
  Frames(5);
  EXPECT_NEAR(camera.position().y, start + 0.515f, 1e-4f) << "never past the target";

  // Halfway through the next glide: still while the run is paused or over, on again in the countdown.
  spawner().currentLevel = 2;
  Frames(3);
  const float halfway = camera.position().y;
  EXPECT_NEAR(halfway, start + 0.515f + 0.18f, 1e-4f);
  for (const State held : {State::OMC, State::GameOver}) {
    GameStateManager::SetGameState(held);
    Frames(20);
    EXPECT_FLOAT_EQ(camera.position().y, halfway);
  }
  GameStateManager::SetGameState(State::Continue);
  // The 0.335 still to go takes six frames; the surplus shows again that the camera stops at its
  // target.
  Frames(20);
  EXPECT_NEAR(camera.position().y, start + 2 * 0.515f, 1e-4f);
}

TEST_F(StackRules, CloudsBobWithinTheirBandInEveryState) {
  Build();
  const engine::GameObject& layer = *GameObject::FindInWorld("Clouds");
  std::vector<float> starts, lowest, highest;
  for (const auto& cloud : layer.children()) {
    starts.push_back(cloud->transform().localPosition().y);
  }
  // The extremes begin at the starting height and carry over from state to state, so they cover
  // all 240 frames, 4.8 s.
  lowest = highest = starts;
  for (const State state : {State::PreIntro, State::Playing, State::OMC, State::GameOver}) {
    GameStateManager::SetGameState(state);
    for (int frame = 0; frame < 60; ++frame) {
      Frames();
      for (std::size_t i = 0; i < starts.size(); ++i) {
        const float y = layer.children()[i]->transform().localPosition().y;
        lowest[i] = std::min(lowest[i], y);
        highest[i] = std::max(highest[i], y);
      }
    }
  }
  // Without clouds the loop below would check nothing and pass.
  ASSERT_FALSE(starts.empty());
  for (std::size_t i = 0; i < starts.size(); ++i) {
    EXPECT_GE(lowest[i], starts[i] - 1e-5f) << i;
    EXPECT_LE(highest[i], starts[i] + 0.05f + 1e-5f) << i;
    // The two bounds alone would also hold for clouds that stand still; this one needs them to
    // move.
    EXPECT_GT(highest[i], starts[i] + 0.045f) << "it rises to near the top of its band";
  }
}

}  // namespace
}  // namespace MiniGames::StackJump
