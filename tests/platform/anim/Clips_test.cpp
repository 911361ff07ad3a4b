/*
 * Steps a headless host frame by frame and compares the poses that clips and state machines leave
 * on their objects. The first fixture plays clips directly through a player, with a small
 * component that takes the animated value and counts end events. The second builds a three-state
 * machine that is driven by a trigger, a bool and the end of a clip. A step is 1/60 of a second,
 * which the expected numbers rely on.
 */
#include <gmock/gmock.h>

#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/testing/HeadlessHost.h"

namespace engine {
namespace {

using Property = AnimationClip::Property;

struct Fader : Component {
  // Starts outside the 0 to 1 that the clips write, so a pose that was never applied stands out.
  float alpha = -1;
  int ends = 0;
  Delegate<> onEnd;
  void OnEnd() {
    ++ends;
    onEnd();
  }
};

struct Clips : testing::Test {
  HeadlessHost host;
  GameObject& object = GameObject::Create("shield");
  Fader& fader = object.AddComponent<Fader>();
  ClipPlayer& player = object.AddComponent<ClipPlayer>();

  Clips() {
    player.AddClip(AnimationClip("Out").Animate(&Fader::alpha, {{0, 0}, {1, 1}}).AddEvent(1, &Fader::OnEnd));
    player.AddClip(AnimationClip("In").Animate(&Fader::alpha, {{0, 1}, {1, 0}}));
  }
};

TEST_F(Clips, PlaysOnceAtItsSpeedAndItsEndEventMayStartAnother) {
  // Starts the second clip from inside the first one's event, while the player is still in its
  // update.
  fader.onEnd = [&] { player.Play("In"); };
  player.State("Out").speed = 4;
  player.Play("Out");
  // At speed 4 a step moves the clip by 4/60 = 1/15 second, so 14 steps stop just short of the end
  // and the 15th raises the event.
  host.Step(14);
  EXPECT_NEAR(fader.alpha, 14 / 15.0f, 1e-4);
  EXPECT_EQ(fader.ends, 0);
  host.Step();
  EXPECT_EQ(fader.alpha, 1);
  EXPECT_EQ(fader.ends, 1);
  host.Step(60);
  EXPECT_EQ(fader.alpha, 0);
  EXPECT_EQ(fader.ends, 1);
  EXPECT_FALSE(player.isPlaying());
}

TEST_F(Clips, SamplingPosesAtOnceAndStoppingKeepsThePose) {
  player.Play("Out");
  // A quarter of the one-second clip gives alpha 0.25. Sample writes it without waiting for a
  // step, and after Stop neither the pose nor the event count changes.
  player.State("Out").SetNormalizedTime(0.25f);
  player.Sample();
  player.Stop();
  host.Advance(2);
  EXPECT_EQ(fader.alpha, 0.25f);
  EXPECT_EQ(fader.ends, 0);
  EXPECT_THROW(player.Play("Missing"), KeyNotFoundError);
}

TEST_F(Clips, ALoopRaisesItsEventsEachRoundUntilDeactivated) {
  player.State("Out").wrapMode = WrapMode::Loop;
  player.Play("Out");
  host.Advance(3.5);
  // Three full rounds and a half: three events, and alpha near 0.5 within about one frame (1/60).
  EXPECT_EQ(fader.ends, 3);
  EXPECT_NEAR(fader.alpha, 0.5f, 0.02f);
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_FALSE(player.isPlaying());
}

TEST_F(Clips, ACloneMovesItsOwnChildren) {
  GameObject& child = GameObject::Create("child", &object);
  player.AddClip(AnimationClip("Rise").Animate(Property::Y, {{0, 0}, {0.5f, 8, Ease::OutBack}}, "child"));
  // Set when the original is already active, so only the clone starts the clip, on being enabled.
  // The path "child" is looked up below the object that plays it.
  player.playOnEnable = "Rise";
  const GameObject& clone = Instantiate(object);
  host.Advance(1);
  EXPECT_EQ(clone.Find("child")->transform().localPosition().y, 8);
  EXPECT_EQ(child.transform().localPosition().y, 0);
}

struct Animators : testing::Test {
  HeadlessHost host;
  GameObject& object = GameObject::Create("tile");
  Animator& animator = object.AddComponent<Animator>();

  // The machine starts in Idle. Spin can be entered from any state, but the pop trigger is only
  // heeded in Idle.
  Animators() {
    animator.AddState(AnimationClip("Idle", 2))
        .AddState(AnimationClip("Pop").Animate(Property::Scale, {{0, 2}, {0.5f, 1}}))
        .AddState(AnimationClip("Spin").Animate(Property::Rotation, {{0, 0}, {1, 360}}).SetLooping())
        .AddTriggerTransition("Idle", "Pop", "pop")
        .AddEndTransition("Pop", "Idle")
        .AddBoolTransition(Animator::AnyState, "Spin", "spinning", true)
        .AddBoolTransition("Spin", "Idle", "spinning", false);
  }
  const std::string& state() const { return animator.currentState().name(); }
};

TEST_F(Animators, ATriggerIsUsedOnceAndTheClipEndLeadsBack) {
  animator.SetTrigger("pop");
  // A length of 2 shows that the machine is still in Idle: setting a trigger changes nothing until
  // the next step.
  EXPECT_EQ(animator.currentState().length(), 2);
  host.Step();
  EXPECT_EQ(state(), "Pop");
  EXPECT_EQ(object.transform().localScale().x, 2);
  // Pop lasts 0.5 seconds or 30 steps, so 35 lead back to Idle. A trigger that was not used up
  // would start Pop again.
  host.Step(35);
  EXPECT_EQ(state(), "Idle");
  EXPECT_EQ(object.transform().localScale().x, 1);
  EXPECT_THROW(animator.SetTrigger("typo"), KeyNotFoundError);
}

TEST_F(Animators, ABoolHoldsItsStateAndATriggerWaitsItsTurn) {
  animator.SetBool("spinning", true);
  // One step enters Spin and 75 turn it: 75/60 * 360 = 450 degrees, which is 90 after a full turn.
  host.Step(76);
  EXPECT_NEAR(object.transform().localRotation(), 90, 0.1);
  animator.SetTrigger("pop");
  host.Step(5);
  EXPECT_EQ(state(), "Spin");
  animator.SetBool("spinning", false);
  // The waiting trigger needs two steps, one from Spin to Idle and one from Idle to Pop.
  host.Step(2);
  EXPECT_EQ(state(), "Pop");
}

TEST_F(Animators, PlayRestartsAndReactivatingResets) {
  animator.Play("Pop");
  host.Step(20);
  animator.Play("Pop");
  // 40 steps in all would have ended the 30-step clip, had the second Play not restarted it.
  host.Step(20);
  EXPECT_EQ(state(), "Pop");
  animator.SetTrigger("pop");
  object.SetActive(false);
  object.SetActive(true);
  // The trigger set before the deactivation must be gone, or this step would lead to Pop.
  host.Step();
  EXPECT_EQ(state(), "Idle");
}

}  // namespace
}  // namespace engine
