/*
 * Drives the flying bird's world without its screen, at one 20 ms physics step a frame, and checks
 * tilt, flaps, scoring, the start countdown, losses, pipes, floor, camera and digits. Tests set
 * stored values or queue advert failures first, then call Build(), then go into play either
 * through the countdown with StartPlaying() or directly with Glide(). The game state is shared and
 * static, so tests set it through GameStateManager to see what the world does outside play.
 */
#include <utility>
#include <vector>

#include "framework/userdata/StoredCount.h"
#include "tests/minigames/flappybird/FlappyWorldTest.h"

namespace MiniGames::FlappyBird {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Each;
using testing::Ge;

struct FlappyBird : FlappyWorldTest {
  // The tilt after each physics step, the body held at each given vertical speed in turn.
  std::vector<float> Tilts(const std::vector<float>& speeds) {
    std::vector<float> tilts;
    for (const float speed : speeds) {
      // The speed is set again before each step, so whatever a step does to it does not carry over
      // into the next.
      body().velocity = {0, speed};
      Frames();
      tilts.push_back(bird().tilt());
    }
    return tilts;
  }
  // The bird flies level with nothing pulling at it.
  void Glide() {
    body().gravityScale = 0;
    // Goes into play by a direct call, with no tap and no countdown.
    bird().play();
  }
  engine::GameObject& PlacePair(engine::Vec3 at) {
    // Hangs a pair under the parent the spawner's pairs use, but at a position the test knows. The
    // pair's own height marks its gap, not the foot of a pipe.
    engine::GameObject& pair = engine::Instantiate(PipePairTemplate(0), &world->pipeParent);
    pair.transform().SetPosition(at);
    return pair;
  }
};

TEST_F(FlappyBird, TiltsUpWhileRisingAndDipsOnlyAfterFallingForAWhile) {
  Build();
  Glide();
  // Rising adds 12 a step and stops at 30, so the third step gains 6 and the fourth nothing.
  EXPECT_THAT(Tilts({1, 1, 1, 1}), ElementsAre(12, 24, 30, 30));
  // 14 steps are 0.28 s of falling: the nose comes down to level and no further.
  const auto shortFall = Tilts(std::vector<float>(14, -0.01f));
  // From 30 the nose drops 12 a step, 30 to 18 to 6, and the next step is held at 0 instead of
  // going to -6.
  EXPECT_THAT(std::vector(shortFall.begin(), shortFall.begin() + 3), ElementsAre(18, 6, 0));
  EXPECT_THAT(shortFall, Each(Ge(0)));
  // The falling time runs on from the 14 steps above; these 12 bring it to 0.52 s, long enough for
  // the full dip.
  EXPECT_EQ(Tilts(std::vector<float>(12, -0.01f)).back(), -75);
  // Level counts as falling; the first rise lifts -75 straight to level.
  EXPECT_THAT(Tilts({0, 1, 1}), ElementsAre(-75, 0, 12));
  GameStateManager::SetGameState(State::OMC);
  // Outside play the tilt drops 10 a step although the bird rises: 12, 2, -8.
  EXPECT_THAT(Tilts({1, 1}), ElementsAre(2, -8));
}

TEST_F(FlappyBird, TheJumpKeyFlapsAsATapDoes) {
  Build();
  StartPlaying();
  Frames(20);
  ASSERT_LT(body().velocity.y, 0);
  engine::Input::Push(engine::KeyInput{engine::Key::Space, true});
  engine::Input::Push(engine::KeyInput{engine::Key::Space, false});
  Frames();
  // A flap replaces the falling speed. Added to it, 3 would come out lower, as the bird was
  // sinking just before.
  EXPECT_EQ(body().velocity.y, 3);
  EXPECT_EQ(body().velocity.x, 0);
}

TEST_F(FlappyBird, OnlyAPlayingBirdScoresInAGap) {
  Build();
  auto& blank = engine::GameObject::Create("Blank");
  blank.tag = "Pipeblank";
  auto& sensor = blank.AddComponent<engine::BoxCollider2D>();
  auto& untagged = engine::GameObject::Create("Cloud").AddComponent<engine::BoxCollider2D>();
  const std::vector<std::pair<State, int>> scores{{State::PreIntro, 0}, {State::Intro, 0}, {State::Playing, 1},
                                                  {State::OMC, 0},      {State::Continue, 0}, {State::Dead, 0}};
  for (const auto& [state, gained] : scores) {
    GameStateManager::SetGameState(state);
    // The score runs on from state to state, so the gain is measured as a difference.
    const int before = bird().score();
    bird().OnTriggerEnter2D(sensor);
    bird().OnTriggerEnter2D(untagged);
    EXPECT_EQ(bird().score() - before, gained) << static_cast<int>(state);
  }
  // One sound for the one point: the untagged collider and the other five states stay silent.
  EXPECT_EQ(TimesPlayed("FlappyBird/scored"), 1);
}

TEST_F(FlappyBird, ABestInTheFirstGameEverIsNoRecordButOneInTheSecondIs) {
  Build();
  auto& running = engine::MakeCanvas(nullptr, "Info").gameObject().AddComponent<UI::XText>();
  running._text = &engine::MakeText(running.gameObject(), "Reward", engine::Placement::Fill(), "", 40, {});
  // The second label is null, so the script has to pass over a missing label and still write the
  // first.
  bird().Silvers = {&running, nullptr};

  bird().StartGame();
  bird().SetScore(1);
  EXPECT_EQ(engine::Settings().GetInt(FlappyScript::GamesPlayedKey), 1);
  // The best score is stored as soon as the score is set, without waiting for the run to end.
  EXPECT_EQ(engine::Settings().GetInt(FlappyScript::BestScoreKey), 1);
  EXPECT_FALSE(bird().breakBestScore());

  bird().StartGame();
  EXPECT_FALSE(bird().breakBestScore());
  bird().SetScore(1);
  // Equalling the stored best of 1 is no record; the score has to go above it.
  EXPECT_FALSE(bird().breakBestScore());
  bird().SetScore(29);
  EXPECT_TRUE(bird().breakBestScore());
  // 29 x 3 = 87; at 30 the rate goes up to 4, which gives the 120 below.
  EXPECT_EQ(running.Value(), "x87");
  bird().SetScore(30);
  EXPECT_EQ(running.Value(), "x120");
  EXPECT_EQ(engine::Settings().GetInt(FlappyScript::BestScoreKey), 30);
}

TEST_F(FlappyBird, AGamesPlayedCounterAtTheTopOfTheRangeStaysThere) {
  // Stored before Build(), so StartGame() finds the count at its maximum and has no room to add
  // one.
  engine::Settings().SetInt(FlappyScript::GamesPlayedKey, QUserData::MaxStoredCount);
  Build();
  bird().StartGame();
  EXPECT_EQ(engine::Settings().GetInt(FlappyScript::GamesPlayedKey), QUserData::MaxStoredCount);
}

TEST_F(FlappyBird, TheStartCountdownReadsFourToOneThenPlayBegins) {
  Build();
  bird().StartGame();
  const engine::GameObject& digit = bird().CountdownText->Text->gameObject();
  EXPECT_EQ(state(), State::Intro);
  Tap();
  std::vector<std::string> shown{bird().CountdownText->Text->Value()};
  const int beeps = TimesPlayed("count_down");
  // A second tap neither restarts it nor beeps.
  Tap();
  while (state() == State::Intro) {
    // A digit stays up for many frames, so it is recorded only when it differs from the last one
    // seen.
    if (shown.back() != bird().CountdownText->Text->Value()) shown.push_back(bird().CountdownText->Text->Value());
    ASSERT_LT(shown.size(), 6u);
    // The bird waits in the air but moves on.
    EXPECT_TRUE(body().isKinematic());
    Frames();
  }
  EXPECT_THAT(shown, ElementsAre("4", "3", "2", "1"));
  // One beep for each of the four digits; a beep from the second tap would make it five.
  EXPECT_EQ(TimesPlayed("count_down"), 4);
  EXPECT_EQ(beeps, 1);
  EXPECT_FALSE(digit.activeSelf());
  EXPECT_FALSE(body().isKinematic());
  EXPECT_GT(bird().transform().position().x, WorldLayout::BirdStart.x + 2.9f);
  EXPECT_EQ(bird().transform().position().y, WorldLayout::BirdStart.y);
}

TEST_F(FlappyBird, OneTapAndNothingMoreEndsOnTheFloor) {
  NoVideos();
  Build();
  StartPlaying();
  Tap();
  EXPECT_TRUE(FramesUntil([] { return state() != State::Playing; }, 300));
  // The loss enters OMC even with no life and no video to offer; what follows is settled after the
  // pause.
  EXPECT_EQ(state(), State::OMC);
  Frames();
  EXPECT_EQ(clip(), "dead");
  // With no life and no video the board follows the pause.
  EXPECT_FALSE(bird().IsShowDeathUI);
  EXPECT_TRUE(FramesUntil([this] { return bird().IsShowDeathUI; }, 51));
  EXPECT_EQ(TimesPlayed("FlappyBird/death"), 1);
  EXPECT_EQ(bird().tilt(), FlappyScript::MinTilt);
}

TEST_F(FlappyBird, APipeIsACollisionAndTheFloorAfterItStartsNoSecondLoss) {
  Build();
  StartPlaying();
  const engine::Vec3 at = bird().transform().position();
  // The gap well above the bird, so that it meets the lower pipe.
  PlacePair({at.x + 1, at.y + 3, 0});
  Glide();
  EXPECT_TRUE(FramesUntil([] { return state() != State::Playing; }, 100));
  Frames();
  EXPECT_EQ(clip(), "collision");
  // Glide() took gravity away, and without it the bird would not come down from the pipe to the
  // floor.
  body().gravityScale = 1;
  EXPECT_TRUE(FramesUntil([this] { return clip() == "dead"; }, 200));
  Frames(60);
  EXPECT_EQ(TimesPlayed("FlappyBird/death"), 1);
  EXPECT_EQ(state(), State::OMC);
}

TEST_F(FlappyBird, PairsComeOnlyInPlayWithinTheirHeightsAndGoOncePassed) {
  Build();
  bird().StartGame();
  Frames(500);  // ten seconds before the first tap
  EXPECT_EQ(world->pipeParent.childCount(), 0);

  StartPlaying();
  // With its collider off the bird passes through pipes, so the run lasts for the whole count.
  bird().GetComponent<engine::CircleCollider2D>()->SetEnabled(false);
  Glide();
  // A pair that goes comes back later from its pool, as a new arrival ahead of the bird.
  std::vector<engine::Handle<engine::GameObject>> made;
  std::vector<const engine::GameObject*> present;
  int arrivals = 0, reused = 0;
  for (int frame = 0; frame < 1500; ++frame) {
    std::vector<const engine::GameObject*> now;
    const float left = world->camera.transform().position().x - 2.7f;
    for (const auto& pair : world->pipeParent.children()) {
      now.push_back(pair.get());
      EXPECT_GT(pair->transform().position().x, left - 1.5f) << "gone once passed";
      // A pair present in the last frame is no arrival. Height and entry point are checked on
      // arrival alone, because the pair then falls behind the moving camera.
      if (std::ranges::find(present, pair.get()) != present.end()) continue;
      ++arrivals;
      const float offset = pair->transform().position().y - world->spawner.transform().position().y;
      EXPECT_TRUE(offset >= -1 && offset <= 5) << offset;
      EXPECT_GT(pair->transform().position().x, world->camera.transform().position().x + 2.7f);
      const bool known = std::ranges::find(made, pair.get()) != made.end();
      reused += known ? 1 : 0;
      if (!known) made.emplace_back(pair.get());
    }
    present = std::move(now);
    EXPECT_LE(world->pipeParent.childCount(), 3);
    Frames();
  }
  // Thirty seconds, a pair every two to four.
  EXPECT_GE(arrivals, 7);
  // 1500 steps of 20 ms are 30 s: one pair in four seconds gives 7, one in two gives 15, and one
  // more is allowed for the edges.
  EXPECT_LE(arrivals, 16);
  EXPECT_GT(reused, 0);
  EXPECT_LE(made.size(), 4u);
  EXPECT_EQ(bird().score(), 0);  // no collider, no gap passed
}

TEST_F(FlappyBird, TheFloorSlidesAndWrapsOnlyInPlayAndTheCameraKeepsItsHeight) {
  Build();
  const engine::Transform& floor = world->floor.transform();
  bird().StartGame();
  Frames(50);
  EXPECT_EQ(floor.localPosition().x, 0);
  bird().GetComponent<engine::CircleCollider2D>()->SetEnabled(false);
  Glide();
  body().velocity = {0, 0.3f};
  Frames(50);
  EXPECT_NEAR(floor.localPosition().x, -1, 1e-3);
  EXPECT_EQ(world->camera.transform().position().y, 0);
  EXPECT_NEAR(world->camera.transform().position().x, bird().transform().position().x + 0.5f, 1e-4);
  Frames(500);
  // The floor slides 1 unit a second, so 11 s take it to -11, and one wrap of 10.8 brings it back
  // to -0.2. The tolerance is a little over one step of 0.02.
  EXPECT_NEAR(floor.localPosition().x, -11 + 10.8f, 0.03);
  GameStateManager::SetGameState(State::OMC);
  const float frozen = floor.localPosition().x;
  Frames(20);
  EXPECT_EQ(floor.localPosition().x, frozen);
}

TEST_F(FlappyBird, TheDigitDisplayReadsNoPictureItDoesNotHave) {
  Build();
  ScoreManagerScript& digits = world->digits;
  EXPECT_FALSE(digits.Tens->gameObject().activeSelf());
  Frames();
  EXPECT_EQ(digits.Units->sprite, nullptr);  // the scene gives it none
  std::vector<engine::SpritePtr> pictures;
  // Ten separate copies, because the lookup below tells the pictures apart by pointer and not by
  // content.
  for (int i = 0; i < 10; ++i) pictures.push_back(std::make_shared<engine::Sprite>(*engine::Sprite::Square()));
  digits.numberSprites = pictures;
  // Places are hundreds, tens, units, with -1 for no picture, and the order of cases matters. 1234
  // has 12 hundreds, which has no picture, so the 9 from 907 stays while 3 and 4 are set; -5
  // changes nothing.
  const std::vector<std::pair<int, std::vector<int>>> shown{
      {0, {-1, -1, 0}}, {42, {-1, 4, 2}}, {907, {9, 0, 7}}, {1234, {9, 3, 4}}, {-5, {9, 3, 4}}};
  const auto index = [&](const engine::Handle<engine::SpriteRenderer>& place) {
    const auto found = std::ranges::find(pictures, place->sprite);
    return found == pictures.end() ? -1 : static_cast<int>(found - pictures.begin());
  };
  for (const auto& [score, places] : shown) {
    ScoreManagerScript::SetScore(score);
    Frames();
    EXPECT_THAT((std::vector{index(digits.Hundreds), index(digits.Tens), index(digits.Units)}),
                ElementsAreArray(places))
        << score;
  }
  digits.numberSprites.resize(3);
  ScoreManagerScript::SetScore(56);
  Frames();
  // Three pictures are left, 0 to 2, so the 6 of 56 has none and the units keep the 4 from 1234.
  EXPECT_EQ(index(digits.Units), 4);
}

}  // namespace
}  // namespace MiniGames::FlappyBird
