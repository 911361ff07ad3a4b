/*
 * Checks on which frame coroutines, delayed calls and events run. Tasks record the frame number
 * whenever they get past a wait, and the tests compare those numbers after stepping the host at 60
 * frames a second. Coroutines belong to the runner component, so changes to it or its object show
 * what ends them.
 */
#include <gmock/gmock.h>

#include "platform/core/GameObject.h"
#include "platform/testing/HeadlessHost.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Tasks : testing::Test {
  // Outlives the host, which is declared later and destroyed first.
  std::vector<std::int64_t> frames;
  HeadlessHost host;
  Component& runner = GameObject::Create("runner").AddComponent<Component>();

  void Mark() { frames.push_back(Time::frameCount()); }
  Task MarkAfter(float seconds, Clock clock) {
    co_await WaitForSeconds(seconds, clock);
    Mark();
  }
  Task EveryKindOfWait() {
    Mark();
    co_await NextFrame();
    Mark();
    co_await EndOfFrame();
    Mark();
    co_await EndOfFrame();
    Mark();
    co_await MarkAfter(0.3f, Clock::Game);
    co_await WaitUntil([] { return Time::frameCount() == 25; });
    Mark();
    co_yield 1;
    Mark();
  }
  Task Forever() {
    // The local lives in the coroutine's own frame across the waits, so it is freed only if a
    // stopped task is really destroyed.
    for (const auto local = std::make_unique<int>();; Mark()) co_await NextFrame();
  }
  Task Fail() {
    co_await NextFrame();
    throw InvalidStateError("boom");
  }
  Task CatchFailures() {
    try {
      co_await Fail();
    } catch (const InvalidStateError&) {
      Mark();
    }
    // Not caught here: the failure ends this task too, and the mark below is never reached.
    co_await runner.StartCoroutine(Fail());
    Mark();
  }
  Task DestroyOwnHost() {
    DestroyImmediate(&runner.gameObject());
    Mark();
    co_await NextFrame();
    Mark();
  }
};

TEST_F(Tasks, EachWaitEndsOnItsFrame) {
  const TaskHandle task = runner.StartCoroutine(EveryKindOfWait());
  host.Step(30);
  // The first part runs at once, in frame 0. A second EndOfFrame waits for the end of the next
  // frame, 2; 0.3 s are 18 frames, which gives 20; yielding a value waits one frame, from 25 to
  // 26.
  EXPECT_THAT(frames, ElementsAre(0, 1, 1, 2, 20, 25, 26));
  EXPECT_FALSE(task.IsRunning());
}

TEST_F(Tasks, GameTimeAndRealTimeAreIndependent) {
  Time::SetTimeScale(0);
  runner.StartCoroutine(MarkAfter(1, Clock::Game));
  runner.StartCoroutine(MarkAfter(1, Clock::Real));
  host.Step(120);
  EXPECT_THAT(frames, ElementsAre(60));
  Time::SetTimeScale(4);
  runner.StartCoroutine(MarkAfter(1, Clock::Real));
  host.Step(60);
  // The game-time wait stood still for 120 frames; at four times the speed its second takes 15
  // more, hence 135.
  EXPECT_THAT(frames, ElementsAre(60, 135, 180));
}

TEST_F(Tasks, SurvivesDisablingButDiesWithDeactivation) {
  const TaskHandle task = runner.StartCoroutine(Forever());
  runner.SetEnabled(false);
  host.Step();
  runner.gameObject().SetActive(false);
  // On an inactive object a coroutine does not even start, and activating it again revives
  // nothing.
  EXPECT_FALSE(runner.StartCoroutine(Forever()).IsRunning());
  runner.gameObject().SetActive(true);
  host.Step();
  EXPECT_THAT(frames, ElementsAre(1));
  EXPECT_FALSE(task.IsRunning());
}

TEST_F(Tasks, ATaskThatDestroysItsHostRunsToItsNextWaitOnly) {
  runner.StartCoroutine(DestroyOwnHost());
  host.Step(2);
  // The mark after the destruction still runs, the one after the wait does not.
  EXPECT_THAT(frames, ElementsAre(0));
}

TEST_F(Tasks, AnExceptionReachesTheWaiterAndIsKeptAndLogged) {
  const TaskHandle task = runner.StartCoroutine(CatchFailures());
  host.Step(5);
  EXPECT_THAT(frames, ElementsAre(1));
  EXPECT_EQ(Describe(task.Exception()), "boom");
  EXPECT_TRUE(host.log().Contains(LogLevel::Error, "boom"));
}

TEST_F(Tasks, ADelayedCallOutlivesDeactivationButNotItsReceiver) {
  const Delegate<> mark(&runner, [this] { Mark(); });
  CallAfter(0.5f, mark);
  CallAfter(0.6f, mark).Stop();
  CallAfter(2, mark);
  runner.gameObject().SetActive(false);
  Destroy(&runner.gameObject(), 1);
  host.Advance(3);
  // Only the call after 0.5 s arrives, in frame 30, although the object is inactive. The second
  // was stopped, and the third is due after its receiver is gone.
  EXPECT_THAT(frames, ElementsAre(30));
}

struct Listener {
  Event<int>* event;
  std::vector<int> heard;
  void Hear(int value) { heard.push_back(value); }
  void HearOnce(int value) {
    Hear(-value);
    // Removes itself during the raise. A newly built handler works, since equality is decided by
    // object and method.
    event->Remove({this, &Listener::HearOnce});
  }
};

TEST_F(Tasks, EventsRemoveByEqualHandlerAndRaiseOverASnapshot) {
  Event<int> event;
  Listener a{&event, {}}, b{&event, {}};
  event.Add({&a, &Listener::HearOnce});
  event.Add([](int) { throw InvalidStateError("boom"); });
  event.Add({&a, &Listener::Hear});
  event.Add({&b, &Listener::Hear});
  // Neither the removal nor the exception keeps the later handlers from hearing the 1.
  event.Raise(1);
  event.Remove({&b, &Listener::Hear});
  event.Raise(2);
  EXPECT_THAT(a.heard, ElementsAre(-1, 1, 2));
  EXPECT_THAT(b.heard, ElementsAre(1));
  EXPECT_EQ(host.log().Errors().size(), 2u);
}

}  // namespace
}  // namespace engine
