/*
 * Steps tweens and sequences through simulated frames and checks where the target stands after an
 * exact number of them. The fixture holds a headless host and one target object; tests start
 * tweens on its transform, step the host and compare the result. Callbacks append letters to one
 * shared string, so its text shows which of them ran, how often and in what order.
 */
#include "platform/anim/Tweens.h"

#include <gmock/gmock.h>

#include "platform/core/GameObject.h"
#include "platform/testing/HeadlessHost.h"
#include "platform/ui/Image.h"

namespace engine {
namespace {

TEST(Eases, MatchTheirKnownValues) {
  // Some points lie where a curve is distinctive: InBack dips below 0, OutBack overshoots to 1.1,
  // and OutBounce first touches 1 at 1 / 2.75. InOutQuint at 0.75 is 1 - 16 * 0.25^5 = 0.9844.
  const struct {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},         {Ease::OutQuad, 0.5f, 0.75f},    {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InOutQuint, 0.75f, 0.9844f}, {Ease::OutExpo, 0.5f, 0.9688f},  {Ease::InSine, 0.5f, 0.2929f},
      {Ease::InBack, 0.5f, -0.0877f},     {Ease::OutBack, 0.58f, 1.1f},    {Ease::OutBounce, 1 / 2.75f, 1},
      {Ease::OutBounce, 0.5f, 0.7656f},   {Ease::InOutBounce, 0.5f, 0.5f}, {Ease::InExpo, 0, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-3) << static_cast<int>(c.ease);
}

struct Tweening : testing::Test {
  HeadlessHost host;
  GameObject& object = GameObject::Create("target");
  Transform& target = object.transform();
  std::string calls;

  float x() const { return target.localPosition().x; }
  // Linear, so that the expected positions below follow by simple proportion.
  Tween MoveX(float to, float seconds) { return Tweens::LocalMoveX(target, to, seconds).SetEase(Ease::Linear); }
  Delegate<> Note(char letter) {
    return [this, letter] { calls += letter; };
  }
  void StepTenths(int tenths) { host.Step(tenths, std::chrono::milliseconds(100)); }
};

TEST_F(Tweening, ReadsItsStartAfterTheDelayAndEndsOnTheExactFrameAndValue) {
  // At 60 frames a second the delay takes 15 frames and the move 30, so completion falls on frame
  // 45.
  MoveX(0.3f, 0.5f).SetDelay(0.25f).OnComplete(Note('c'));
  host.Step(14);
  // Still within the delay, so the move starts from 100. At frame 30 it is half done: 100 + (0.3 -
  // 100) / 2 = 50.15. The y of 7 must survive, since only x is animated.
  target.SetLocalPosition({100, 7});
  host.Step(16);
  EXPECT_NEAR(x(), 50.15f, 1e-3);
  host.Step(14);
  EXPECT_EQ(calls, "");
  host.Step();
  EXPECT_EQ(calls, "c");
  EXPECT_EQ(target.localPosition(), Vec3(0.3f, 7));
}

TEST_F(Tweening, OnlyGameTimeFollowsTheTimeScale) {
  Time::SetTimeScale(0.5f);
  MoveX(10, 1);
  Tweens::Scale(target, 3, 1).SetClock(Clock::Real).OnComplete(Note('r'));
  // One real second is half a second of game time here: the move is halfway, the scaling finished.
  StepTenths(10);
  EXPECT_FLOAT_EQ(x(), 5);
  EXPECT_EQ(calls, "r");
  Time::SetTimeScale(0);
  StepTenths(10);
  EXPECT_FLOAT_EQ(x(), 5);
}

TEST_F(Tweening, RunsOnWhileInactiveAndDiesWithItsTarget) {
  const Tween tween = MoveX(10, 1).OnComplete(Note('c'));
  GameObject& other = GameObject::Create("other");
  // The sequence belongs to another object, so it outlives the target of its first step. That step
  // dies without its 'x', yet the sequence still reaches 's'.
  Tweens::NewSequence(other.transform())
      .Append(Tweens::Scale(target, 2, 1).OnComplete(Note('x')))
      .AppendCallback(Note('s'));
  object.SetActive(false);
  StepTenths(3);
  EXPECT_FLOAT_EQ(x(), 3);
  Destroy(&object);
  StepTenths(10);
  EXPECT_FALSE(tween.IsActive());
  // On a dead tween this does nothing, so no 'c' is noted.
  tween.Complete();
  EXPECT_EQ(calls, "s");
}

TEST_F(Tweening, LoopsOfTweensAndSequences) {
  const struct {
    // Each round lasts 1 s, so 13 tenths is 0.3 into the second: Restart is at 3, Yoyo on its way
    // back at 10 - 3 = 7, Incremental at 10 + 3 = 13.
    LoopType type;
    float inSecondRound, atEnd;
  } cases[] = {{LoopType::Restart, 3, 10}, {LoopType::Yoyo, 7, 0}, {LoopType::Incremental, 13, 40}};
  const auto by = [&](float offset) {
    // A tenth of a second per unit, so two steps of 5 take as long as one of 10.
    return Tweens::LocalMoveBy(target, {offset, 0}, offset / 10).SetEase(Ease::Linear);
  };
  for (const bool sequence : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << ", sequence " << sequence);
      target.SetLocalPosition({});
      calls.clear();
      const Tween tween = sequence ? Tweens::NewSequence(target).Append(by(5)).Append(by(5)) : by(10);
      tween.SetLoops(4, c.type).OnComplete(Note('c'));
      StepTenths(13);
      EXPECT_NEAR(x(), c.inSecondRound, 1e-4);
      StepTenths(27);
      EXPECT_NEAR(x(), c.atEnd, 1e-4);
      EXPECT_EQ(calls, "c");
    }
  }
}

TEST_F(Tweening, RotatesByWholeTurnsButToAnAngleTheShortestWay) {
  // The turn ends at 710, the same direction as 350. The shortest way to 30 is then 40 forward,
  // and its middle is 370, or 10; hence the comparison by DeltaAngle.
  Tweens::RotateBy(target, 710, 1).SetEase(Ease::Linear);
  StepTenths(5);
  EXPECT_FLOAT_EQ(target.localRotation(), 355);
  StepTenths(5);
  Tweens::RotateTo(target, 30, 1).SetEase(Ease::Linear);
  StepTenths(5);
  EXPECT_NEAR(DeltaAngle(target.localRotation(), 10), 0, 1e-3);
  StepTenths(5);
  EXPECT_EQ(target.localRotation(), 30);
}

TEST_F(Tweening, AFadeLeavesTheHueAloneAndDiesWithJustItsComponent) {
  Image& image = GameObject::Create<RectTransform>("icon").AddComponent<Image>();
  const Tween fade = Tweens::Fade(image, 0, 1).SetEase(Ease::Linear);
  const Tween move = Tweens::AnchoredPosition(image.rectTransform(), {10, 10}, 1);
  StepTenths(1);
  // Written while the fade runs: the fade may change alpha only, or the red would come back.
  image.color.r = 0;
  StepTenths(4);
  EXPECT_EQ(image.color, (Color{0, 1, 1, 0.5f}));
  Destroy(&image);
  StepTenths(2);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_TRUE(move.IsActive());
}

TEST_F(Tweening, KillAndComplete) {
  const Tween killed = MoveX(10, 1).OnComplete(Note('k'));
  StepTenths(2);
  killed.Kill();
  StepTenths(10);
  EXPECT_FLOAT_EQ(x(), 2);

  const Tween completed = MoveX(10, 1).SetDelay(5).OnComplete(Note('c'));
  // Skips the remaining delay as well. The second call finds the tween finished and must not note
  // another 'c'.
  completed.Complete();
  completed.Complete();
  EXPECT_EQ(x(), 10);

  MoveX(20, 1).SetLoops(Tween::Forever, LoopType::Incremental).OnComplete(Note('e'));
  const Tween elsewhere = Tweens::Scale(GameObject::Create("child", &object).transform(), 2, 9);
  StepTenths(25);
  // After 2.5 rounds x is 35. Completing an endless tween ends its current round, which gives 40.
  // Tweens on child objects are left running.
  Tweens::KillAll(object, true);
  EXPECT_EQ(x(), 40);
  EXPECT_EQ(calls, "ce");
  EXPECT_TRUE(elsewhere.IsActive());
}

TEST_F(Tweening, SequenceLaysOutItsStepsAndSkipsNoCallInALongFrame) {
  // One round: 'a' at 0, 'b' at 0.1, the move from 0.2 to 0.4, the joined scaling from 0.2 to 0.6,
  // the move back from 0.6 to 1, then 'd'. What follows a join waits for the longer of the two.
  Tweens::NewSequence(target)
      .AppendCallback(Note('a'))
      .AppendInterval(0.2f)
      .Append(MoveX(10, 0.2f).OnComplete(Note('c')))
      .Join(Tweens::Scale(target, 5, 0.4f).SetEase(Ease::Linear))
      .Append(MoveX(0, 0.4f))
      .InsertCallback(0.1f, Note('b'))
      .AppendCallback(Note('d'))
      .SetLoops(3)
      .SetClock(Clock::Real)
      .OnComplete(Note('!'));
  StepTenths(3);
  EXPECT_FLOAT_EQ(x(), 5);
  EXPECT_FLOAT_EQ(target.localScale().x, 2);
  StepTenths(4);
  EXPECT_FLOAT_EQ(x(), 7.5f);
  EXPECT_EQ(calls, "abc");
  // One frame covers the rest of all three rounds, and each callback still runs once per round, in
  // order.
  host.Step(1, std::chrono::seconds(60));
  EXPECT_EQ(calls, "abcdabcdabcd!");
  EXPECT_THROW(Tweens::NewSequence(target).Append(MoveX(1, 1).SetLoops(Tween::Forever)), ArgumentError);
}

TEST_F(Tweening, CallbacksMayEndStartOrThrow) {
  const Sequence killed = Tweens::NewSequence(target);
  killed.AppendCallback([&] { killed.Kill(); }).AppendCallback(Note('x')).OnComplete(Note('x'));
  const Sequence completed = Tweens::NewSequence(target);
  // Completing from inside a callback still runs the later callback 'a' and then 'b', without
  // waiting out the 9 seconds.
  completed.AppendCallback([&] { completed.Complete(); })
      .AppendInterval(9)
      .AppendCallback(Note('a'))
      .OnComplete(Note('b'));
  MoveX(1, 0).OnComplete([] { throw InvalidStateError("boom"); });
  MoveX(2, 0).OnComplete([&] {
    // Tweens added while the others are being updated first move in the next frame, so x is 2 now
    // and 3 after it.
    for (int i = 0; i < 100; ++i) MoveX(3, 0);
    calls += 'c';
  });
  host.Step();
  EXPECT_EQ(calls, "abc");
  EXPECT_EQ(x(), 2);
  EXPECT_TRUE(host.log().Contains(LogLevel::Error, "boom"));
  host.Step();
  EXPECT_EQ(x(), 3);
}

}  // namespace
}  // namespace engine
