/*
 * Checks when components receive their callbacks as objects are created, switched on and off,
 * moved, cloned, destroyed or replaced by a scene load. Probe components write each callback with
 * their object's name into one list owned by the fixture. A test makes its probes, steps the host
 * and compares the list; taking the list empties it, so each comparison covers only what happened
 * since the last one.
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/assets/Templates.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/scene/SceneLoader.h"
#include "platform/testing/HeadlessHost.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

struct Probe : Component {
  Calls* calls = nullptr;
  std::function<void()> onUpdate, onDisable;
  int fixedSteps = 0;

  // Needs the list to be set, which is why Make holds back Awake.
  void Note(const char* what) { calls->push_back(name() + "." + what); }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void FixedUpdate() override { ++fixedSteps; }
  void Update() override {
    Note("update");
    // Runs after the note, so the list shows the callback even if the hook throws or destroys the
    // object.
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override {
    Note("disable");
    if (onDisable) onDisable();
  }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Note("quit"); }
};

struct Lifecycle : testing::Test {
  Probe& Make(const char* name, GameObject* parent = nullptr) {
    // Delays Awake and OnEnable until the return, when the probe has its list. Without it they
    // would run inside AddComponent and write through a null pointer.
    const DeferredWake scope;
    Probe& probe = GameObject::Create(name, parent).AddComponent<Probe>();
    probe.calls = &calls;
    return probe;
  }
  Calls Take() { return std::exchange(calls, {}); }

  // Declared before the host and so destroyed after it: probes may still write here while the host
  // is torn down.
  Calls calls;
  HeadlessHost host;
};

TEST_F(Lifecycle, CallbacksRunInOrderAndStartOnlyOnce) {
  Probe& a = Make("a");
  Make("b", &a.gameObject());
  EXPECT_THAT(Take(), ElementsAre("a.awake", "a.enable", "b.awake", "b.enable"));
  host.Step();
  EXPECT_THAT(Take(), ElementsAre("a.start", "b.start", "a.update", "b.update", "a.late", "b.late"));

  a.gameObject().SetActive(false);
  host.Step();
  a.gameObject().SetActive(true);
  // Disabled again before the next frame, so this component gets no update while its child does.
  // Neither gets a second start.
  a.SetEnabled(false);
  host.Step();
  EXPECT_THAT(Take(), ElementsAre("a.disable", "b.disable", "a.enable", "b.enable", "a.disable", "b.update", "b.late"));

  host.engine().SetPaused(true);
  // Pausing twice is told once. The disabled component hears of the pause and of quitting as well.
  host.engine().SetPaused(true);
  host.engine().Quit();
  EXPECT_THAT(Take(), ElementsAre("a.pause", "b.pause", "a.quit", "b.quit"));
}

TEST_F(Lifecycle, ACallbackMayChangeAnotherTreeWhileItsOwnIsBeingTold) {
  Probe& a = Make("a");
  Make("a2", &a.gameObject());
  Probe& b = Make("b");
  Make("b2", &b.gameObject());
  host.Step();
  Take();
  // The second tree is switched off in the middle of the first one's round, which must then go on
  // to a2.
  a.onDisable = [&b] { b.gameObject().SetActive(false); };
  a.gameObject().SetActive(false);
  EXPECT_THAT(Take(), ElementsAre("a.disable", "b.disable", "b2.disable", "a2.disable"));

  // Back in the order of enabling, as newly enabled components run.
  a.onDisable = nullptr;
  b.gameObject().SetActive(true);
  a.gameObject().SetActive(true);
  host.Step();
  EXPECT_THAT(Take(), ElementsAre("b.enable", "b2.enable", "a.enable", "a2.enable", "b.update", "b2.update", "a.update",
                                  "a2.update", "b.late", "b2.late", "a.late", "a2.late"));
}

TEST_F(Lifecycle, AnInactiveObjectWakesOnlyWhenActivated) {
  GameObject& parent = GameObject::Create("parent");
  parent.SetActive(false);
  Probe& woken = Make("woken", &parent);
  // An object that never woke gets no callback when destroyed, not even OnDestroy.
  DestroyImmediate(&Make("never", &parent).gameObject());
  EXPECT_THAT(Take(), IsEmpty());
  // Leaving the inactive parent makes the object active, and it wakes at once, without waiting for
  // a frame.
  woken.gameObject().SetParent(nullptr);
  EXPECT_THAT(Take(), ElementsAre("woken.awake", "woken.enable"));
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheFrameEndAndNullsHandles) {
  const Handle<Probe> a = &Make("a");
  const Handle<Probe> b = &Make("b", &a->gameObject());
  host.Step();
  Take();
  Destroy(&a->gameObject());
  // Already due to go with its parent, so it must still be disabled and destroyed just once.
  Destroy(b.get());
  EXPECT_TRUE(a && b);
  host.Step();
  // The whole tree is disabled before the first OnDestroy runs.
  EXPECT_THAT(Take(), ElementsAre("a.update", "b.update", "a.late", "b.late", "a.disable", "b.disable", "a.destroy",
                                  "b.destroy"));
  EXPECT_FALSE(a || b);
  EXPECT_THROW(a->enabled(), MissingReferenceError);
}

TEST_F(Lifecycle, ACallbackMayThrowOrDestroyItsOwnObject) {
  Make("thrower").onUpdate = [] { throw InvalidStateError("boom"); };
  Probe& suicidal = Make("suicidal");
  suicidal.onUpdate = [&] { DestroyImmediate(&suicidal.gameObject()); };
  Make("last");
  host.Step();
  EXPECT_THAT(calls, testing::Contains("last.late"));
  EXPECT_THAT(calls, testing::Not(testing::Contains("suicidal.late")));
  // The log names the object whose callback threw; the rest of the frame goes on.
  EXPECT_THAT(host.log().Errors(), ElementsAre("thrower: boom"));
}

TEST_F(Lifecycle, AnObjectDestroyedWhileItsTreeIsBeingDeactivatedIsStillDisabled) {
  struct Cleaner : Component {
    // Removes the child before the deactivation has reached it. The child must still be disabled,
    // once, and before its OnDestroy.
    void OnDisable() override { DestroyImmediate(gameObject().Find("child")); }
  };
  GameObject& parent = GameObject::Create("parent").AddComponent<Cleaner>().gameObject();
  Make("child", &parent);
  host.Step();
  Take();
  parent.SetActive(false);
  host.Step(2);
  EXPECT_THAT(Take(), ElementsAre("child.disable", "child.destroy"));
}

TEST_F(Lifecycle, FixedStepsFollowGameTimeAndAreCapped) {
  Probe& probe = Make("a");
  host.Step(60);
  // 60 frames are one second, so a fixed step lasts 0.02 s.
  EXPECT_EQ(std::exchange(probe.fixedSteps, 0), 50);
  host.Step(1, std::chrono::seconds(10));
  // Uncapped, 10 seconds would need 500 steps.
  EXPECT_EQ(std::exchange(probe.fixedSteps, 0), 16);
  Time::SetTimeScale(0);
  host.Step(60);
  EXPECT_EQ(probe.fixedSteps, 0);
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPoseWhenAsked) {
  GameObject& parent = GameObject::Create("parent");
  parent.transform().SetLocalPosition({10, 0});
  parent.transform().SetLocalRotation(90);
  parent.transform().SetLocalScale({2, 2, 2});
  GameObject& child = GameObject::Create("child", &parent);
  child.transform().SetLocalPosition({1, 0});
  child.SetParent(nullptr);
  // (1, 0) scaled by 2 is (2, 0), turned by 90 degrees (0, 2), and moved by (10, 0) it is (10, 2).
  EXPECT_LT(Vec3::Distance(child.transform().localPosition(), {10, 2}), 1e-4);
  child.SetParent(&parent);
  EXPECT_LT(Vec3::Distance(child.transform().localPosition(), {1, 0}), 1e-4);
  EXPECT_EQ(child.transform().localScale(), Vec3::One());
  // A parent below its own child would close a cycle.
  EXPECT_THROW(parent.SetParent(&child), InvalidStateError);
}

// Has one member for each way of cloning: handles are redirected or kept, event handlers dropped,
// and transient values reset.
struct Linked : Component {
  std::vector<Handle<GameObject>> links;
  Event<> changed;
  Transient<int> cache;
  bool awoke = false;
  void Awake() override { awoke = true; }
};

TEST_F(Lifecycle, ACloneRefersToItsOwnTreeAndStartsWithoutRunTimeState) {
  GameObject& outside = GameObject::Create("outside");
  Templates::Register("Thing", [&]() -> GameObject& {
    GameObject& root = GameObject::Create("root");
    Linked& linked = root.AddComponent<Linked>();
    // One link inside the template's tree and one outside it: the clone's first must point to its
    // own child, the second still to the same object.
    linked.links = {&GameObject::Create("child", &root), &outside};
    linked.changed.Add([] {});
    *linked.cache = 7;
    return root;
  });
  Linked& source = *Templates::Find("Thing")->GetComponent<Linked>();
  Linked& copy = Instantiate(source, &outside);

  // The template itself stays asleep; only its copy wakes.
  EXPECT_FALSE(source.awoke);
  EXPECT_TRUE(copy.awoke);
  EXPECT_EQ(copy.links[0], outside.Find("root/child"));
  EXPECT_EQ(copy.links[1], &outside);
  EXPECT_EQ(copy.changed.Count(), 0u);
  EXPECT_EQ(*copy.cache, 0);
}

TEST_F(Lifecycle, ASingleLoadCompletesLaterAndSparesOnlySurvivors) {
  const Handle<GameObject> old = &GameObject::Create("old"), kept = &GameObject::Create("kept");
  DontDestroyOnLoad(*kept);
  SceneLoader::Register("Main", [&] { Make("main"); });
  SceneLoader::Register("Overlay", [&] { Make("overlay"); });
  SceneLoader::Load("Main", LoadMode::Single);
  SceneLoader::Load("Overlay", LoadMode::Additive);
  // Load only queues the request, so the old scene lives until the frame is stepped.
  EXPECT_TRUE(old);
  host.Step();
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  EXPECT_THAT(SceneLoader::Loaded(), ElementsAre("Main", "Overlay"));
  // The additive scene joins the loaded ones without becoming the active one.
  EXPECT_EQ(SceneLoader::Active(), "Main");
  EXPECT_EQ(Time::timeSinceLevelLoad(), 0);
}

TEST_F(Lifecycle, AFailedLoadLeavesTheWorldAsItWas) {
  const Handle<GameObject> old = &GameObject::Create("old");
  SceneLoader::Register("Broken", [&] {
    // This probe must never wake: what a loader creates stays asleep until the loader has
    // succeeded.
    Make("half");
    throw IoError("no art");
  });
  std::vector<bool> results;
  for (const char* name : {"Broken", "Unknown"}) {
    SceneLoader::Load(name, LoadMode::Single, [&](bool loaded) { results.push_back(loaded); });
  }
  host.Step();
  EXPECT_THAT(results, ElementsAre(false, false));
  EXPECT_TRUE(old);
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_EQ(host.log().Errors().size(), 2u);
}

TEST_F(Lifecycle, WorkFromAnotherThreadRunsFirstInTheNextFrame) {
  Make("a");
  Take();
  // Get runs here, on the main thread, as the capture is initialized. The join makes sure the work
  // is queued before the list is checked.
  std::thread([this, queue = MainThreadQueue::Get()] { queue->Post([this] { calls.push_back("posted"); }); }).join();
  EXPECT_THAT(calls, IsEmpty());
  host.Step();
  // Ahead even of the Start call that the new probe is waiting for.
  EXPECT_EQ(calls.front(), "posted");
}

}  // namespace
}  // namespace engine
