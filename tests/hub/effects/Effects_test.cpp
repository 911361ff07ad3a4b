/*
 * Flies the hub's effects on a headless host and checks their paths, timing, completion events and
 * reuse. The fixture builds three controllers that differ in their template lists, so the same
 * effect type can yield a different component depending on which controller makes it. A test
 * usually creates an effect, starts its flight, then moves game time forward by stepping the host
 * and reads the state of the effect's mover. Completion events tell when a flight has ended, and a
 * further half second or so must pass before a landed effect is back in its pool. The last two
 * tests instantiate their templates directly instead of going through a controller.
 */
#include <gmock/gmock.h>

#include "framework/pool/Poolable.h"
#include "framework/utils/XRandom.h"
#include "hub/effects/EffectAddCoinFreeFish.h"
#include "hub/effects/EffectCoinBezierMove.h"
#include "hub/effects/EffectController.h"
#include "hub/effects/EffectTemplates.h"
#include "hub/effects/FlyingEffect.h"
#include "hub/effects/GenerateFishEffect.h"
#include "hub/effects/GenerateFishEffect2.h"
#include "hub/effects/MoneyCollectEffect.h"
#include "platform/render/Camera.h"
#include "platform/testing/HeadlessHost.h"
#include "platform/ui/Builders.h"
#include "platform/ui/RectTransform.h"

namespace Gameplay {
namespace {

using namespace engine;
using Components::BezierJump;
using Components::Effect;
using Components::GenerateFishEffect;
using Components::GenerateFishEffect2;
using Components::MoneyCollectEffect;
using Controllers::EffectController;
using Type = Effect::Type;
namespace Paths = EffectTemplates;

// Compares by distance rather than by component, so the errors on all three axes together must
// stay under 0.001.
MATCHER_P(Near, expected, "") { return Vec3::Distance(arg, expected) < 1e-3f; }

struct EffectsTest : testing::Test {
  EffectsTest() {
    GameObject::Create("Camera").AddComponent<Camera>().orthographicSize = 9.6f;
    // The order matters: PlaygroundFish and SilverFish both serve GENERATE_SILVER_FISH, and
    // creation takes the first match. In this controller that type therefore yields a
    // GenerateFishEffect2.
    for (const char* path : {Paths::PlaygroundFish, Paths::Heart, Paths::SilverFish, Paths::GachaGoldFish}) {
      world._effectPrefabs.emplace_back(&Paths::Get<Effect>(path));
    }
    // Without PlaygroundFish in the list, GENERATE_SILVER_FISH yields a GenerateFishEffect here.
    // Tests that need that component for this type must use shop, not world.
    shop._effectPrefabs = {&Paths::Get<Effect>(Paths::Heart), &Paths::Get<Effect>(Paths::SilverFish)};
    for (const char* path : {Paths::CollectSilver, Paths::CollectGold}) {
      ui._effectPrefabs.emplace_back(&Paths::Get<Effect>(path));
    }
  }
  // Steps until the effect's completion, or gives up; the seconds it took.
  float FlyUntilComplete(Component& effect, engine::Event<>& onComplete, float limit = 5) {
    // Time is game time, counted from this call, so any flight time before it is not included.
    // Call it right after starting the flight to get the full duration.
    bool done = false;
    onComplete.Add({&effect, [&] { done = true; }});
    const float start = Time::time();
    while (!done && Time::time() - start < limit) host.Step();
    // A flight that misses the limit gives -1, which fails both the "greater than 0" checks and
    // the lower bound of 0.4 s used by the callers.
    return done ? Time::time() - start : -1;
  }

  // Declared first, so it is constructed before the members below, whose initialisers already
  // create game objects, and destroyed after them.
  HeadlessHost host;
  EffectController& world = GameObject::Create("Effects").AddComponent<EffectController>();
  EffectController& shop = GameObject::Create("ShopEffects").AddComponent<EffectController>();
  // A reference member has to be bound at initialisation, so a lambda builds the canvas on the
  // spot. It must stay above ui, whose initialiser uses the canvas as its parent.
  Canvas& canvas = []() -> Canvas& {
    Canvas& made = MakeCanvas(nullptr, "Canvas");
    made.worldCamera = Camera::main();
    return made;
  }();
  EffectController& ui = MakeRect(canvas.gameObject(), "Effects", Placement::Fill()).AddComponent<EffectController>();
};

// The duration is the length of the two legs start-control and control-end divided by the speed.
// Both legs are sqrt(25 + 25 + 9), about 7.68, so at speed 10 the move takes about 1.54 s. The
// first advance of 0.5 s stops inside it and the further 1.5 s runs past its end.
TEST_F(EffectsTest, ABezierMoveTakesItsTimeAlongTheControlPolygonAndEndsExactly) {
  auto& mover = GameObject::Create("Mover").AddComponent<BezierJump>();
  int completions = 0, steps = 0;
  mover.OnComplete.Add([&] { ++completions; });
  mover.OnJump.Add([&] { ++steps; });
  mover.Init(10);
  const Vec3 start(0, 0, 5), control(5, 5, 2), end(10, 0, 5);
  mover.Jump(start, end, control);
  EXPECT_FLOAT_EQ(mover.MovingTime(), 2 * Vec3::Distance(start, control) / 10);

  host.Advance(0.5);
  // Taken from the mover's own clock, so the expected point does not depend on how many frames the
  // half second was split into.
  const float t = mover._movedTime / mover._movingTime;
  Vec3 expected = BezierJump::getPositionWithBezier(start, control, end, t);
  // In flight the mover keeps depth 0 although the curve itself has a depth. Only the final
  // position takes the z of the end point, which is 5 here.
  expected.z = 0;
  EXPECT_THAT(mover.transform().position(), Near(expected));
  // At t = 0.5 the weights are 1/4, 1/2 and 1/4: x = 2.5 + 2.5 = 5, y = 2.5, z = 1.25 + 1 + 1.25 =
  // 3.5.
  EXPECT_THAT(BezierJump::getPositionWithBezier(start, control, end, 0.5f), Near(Vec3(5, 2.5f, 3.5f)));

  host.Advance(1.5);
  EXPECT_EQ(mover.transform().position(), end) << "the end point exactly, with its depth";
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(mover._doMove);
  // OnJump fires once per frame of movement, and the last, partly used frame counts as well, hence
  // the rounding up.
  EXPECT_EQ(steps, static_cast<int>(std::ceil(mover.MovingTime() / ToSeconds(HeadlessHost::FrameTime))));
}

TEST_F(EffectsTest, OneStepStartsFromWhereItStandsAfterHalfASecond) {
  auto& fish = world.CreateEffect<GenerateFishEffect>(Type::GENERATE_HEART);
  fish.transform().SetPosition({3, 3, 0});
  // The start argument (100, 100) deliberately differs from where the fish stands, (3, 3). The
  // recorded start position shows that this form ignores the argument. The control point lies 1.5
  // to the left of the start at the same height.
  fish.JumpToTarget(10, {100, 100, 0}, {3, -7, 0}, 0.1f, 0, false, true);
  // 0.45 s and then 0.55 s in total bracket the half-second wait. The fish is still at rest long
  // after the 0.1 s passed in the call, so that value does not set the start of this form.
  host.Advance(0.45);
  EXPECT_FALSE(fish.BezierJump->_doMove);
  host.Advance(0.1);
  EXPECT_TRUE(fish.BezierJump->_doMove);
  EXPECT_EQ(fish.BezierJump->_startPosition, Vec3(3, 3, 0));
  EXPECT_EQ(fish.BezierJump->_controlPosition, Vec3(1.5f, 3, 0));
  EXPECT_EQ(fish.BezierJump->_velocity, 10);
}

// The flight is a short hop to one side, a wait and a second arc to the target. Direction 0 goes
// left and 1 goes right, and a canvas multiplies distances and speeds by 130. For direction 1 on a
// canvas the hop from (2, 1) aims at (132, -64) around the control point (2, 105) at speed 780,
// and the second arc flies at 8 * 130 = 1040.
TEST_F(EffectsTest, TwoStepsHopToTheSideOfTheirDirectionAndBendThatWay) {
  const struct {
    int direction;
    bool useCanvas;
  } cases[] = {{0, false}, {1, false}, {0, true}, {1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "direction " << c.direction << (c.useCanvas ? " on a canvas" : ""));
    auto& fish = world.CreateEffect<GenerateFishEffect>(Type::GENERATE_GOLD_FISH);
    const float m = c.useCanvas ? 130 : 1, side = c.direction ? 1 : -1;
    const Vec3 from(2, 1, 0), target(4 * m, 9 * m, 0);
    fish.JumpToTarget(8, from, target, 0.1f, c.direction, c.useCanvas, false);
    // Just past the 0.1 s delay, so the hop has begun and its points can be read before the second
    // arc overwrites them.
    host.Advance(0.12);
    const BezierJump& mover = *fish.BezierJump;
    EXPECT_EQ(mover._targetPosition, from + Vec3(side * m, -0.5f * m));
    EXPECT_EQ(mover._controlPosition, Vec3(from.x, from.y + 0.8f * m));
    EXPECT_EQ(mover._velocity, 6 * m);
    host.StepUntil([&] { return !mover._doMove; });
    // The landing point must be read before the wait ends, because the second arc starts from it
    // and moves the fish away.
    const Vec3 landing = fish.transform().position();
    // Slightly longer than the half-second wait between the arcs. A start position equal to the
    // landing proves that the second arc has been set up, since during the hop it was still the
    // original start.
    host.Advance(0.52);
    EXPECT_EQ(mover._startPosition, landing);
    EXPECT_EQ(mover._controlPosition, landing + Vec3(side * 1.5f * m, 0));
    EXPECT_EQ(mover._targetPosition, target);
    EXPECT_EQ(mover._velocity, 8 * m);
    EXPECT_GT(FlyUntilComplete(fish, fish.OnComplete), 0);
  }
}

// The first flight uses the two-step form and the second the plain one on the same object. A
// second target left over from the first use would send the fish on an extra arc.
TEST_F(EffectsTest, APooledFishServesTheOtherFormWithoutItsOldTarget) {
  auto& fish = shop.CreateEffect<GenerateFishEffect>(Type::GENERATE_SILVER_FISH);
  fish.JumpToTarget(8, {0, 0, 0}, {5, 5, 0}, 0, 1, false, false);
  ASSERT_GT(FlyUntilComplete(fish, fish.OnComplete), 0);
  host.Advance(0.6);
  ASSERT_FALSE(fish.gameObject().activeSelf()) << "back in its pool half a second after arriving";

  auto& again = shop.CreateEffect<GenerateFishEffect>(Type::GENERATE_SILVER_FISH);
  // Everything below depends on getting the very same object back. With a new one the checks would
  // say nothing about reuse.
  ASSERT_EQ(&again, &fish);
  EXPECT_EQ(again.Icon->color, Color::White()) << "the pool undid the fade";
  again.JumpToTarget(12, {1, 1, 0}, {-3, -6, 0}, 0.1f);
  // Counts the mover's arcs, not the effect's completion. One arc is right for this form, while a
  // leftover second step would make it two.
  int arcs = 0;
  again.BezierJump->OnComplete.Add({&again, [&] { ++arcs; }});
  ASSERT_GT(FlyUntilComplete(again, again.OnComplete), 0);
  EXPECT_EQ(arcs, 1);
  EXPECT_EQ(again.transform().position(), Vec3(-3, -6, 0));
  EXPECT_EQ(again.BezierJump->_velocity, 12) << "its own speed, not the old one times anything";
  const Vec3 control = again.BezierJump->_controlPosition;
  // This form draws its control point at random, so only ranges can be checked. From the start (1,
  // 1) they allow x to shift by up to 1.5 either way and y to drop by 0.2 to 1.
  EXPECT_THAT((std::array{control.x, control.y}),
              testing::ElementsAre(testing::AllOf(testing::Ge(-0.5f), testing::Le(2.5f)),
                                   testing::AllOf(testing::Ge(0.0f), testing::Le(0.8f))));
}

TEST_F(EffectsTest, ARecycledEffectForgetsItsCallersHandler) {
  int called = 0;
  auto& coin = ui.CreateEffect<MoneyCollectEffect>(Type::COLLECT_SILVER);
  coin.OnComplete.Add([&] { ++called; });
  coin.Play(12, {0, 0, 0}, {3, 8, 0}, 0.5f);
  // Cuts the flight short: the handler has not been called yet when the coin is destroyed. If it
  // survived the pool, the second flight would raise its count.
  host.Advance(0.7);
  coin.DoDestroy();
  auto& again = ui.CreateEffect<MoneyCollectEffect>(Type::COLLECT_SILVER);
  ASSERT_EQ(&again, &coin);
  EXPECT_EQ(again.Icon->transform().localRotation(), 0) << "the spin was undone";
  again.Play(12, {0, 0, 0}, {3, 8, 0}, 0.5f);
  int fresh = 0;
  again.OnComplete.Add([&] { ++fresh; });
  host.Advance(3);
  EXPECT_EQ(called, 0);
  EXPECT_EQ(fresh, 1);
}

// Both coins start at x = 0 and differ only in the side of their control point, -1.5 for silver
// and 1.5 for gold. The counter is moved after the calls but before the first step, which shows
// that the target position is taken at the call and not followed.
TEST_F(EffectsTest, CoinsBendAwayBySilverOrGold) {
  auto& silver = ui.CreateEffect<MoneyCollectEffect>(Type::COLLECT_SILVER);
  auto& gold = ui.CreateEffect<MoneyCollectEffect>(Type::COLLECT_GOLD);
  GameObject& counter = GameObject::Create("Counter");
  counter.transform().SetPosition({2, 7, 0});
  silver.JumpToTarget(12, {0, 0, 0}, counter, 0);
  gold.JumpToTarget(12, {0, 0, 0}, counter, 0);
  counter.transform().SetPosition({-5, -5, 0});
  host.Step();
  EXPECT_EQ(silver.BezierJump->_controlPosition.x, -1.5f);
  EXPECT_EQ(gold.BezierJump->_controlPosition.x, 1.5f);
  EXPECT_EQ(gold.BezierJump->_targetPosition, Vec3(2, 7, 0)) << "where the target stood at the call";
  EXPECT_TRUE(gold.Particle->isEmitting());
}

// The world list holds two templates for the silver fish, so the component found tells which one
// was taken. The ui list has no heart, and creation then throws instead of returning an empty
// effect.
TEST_F(EffectsTest, CreatingTakesTheFirstTemplateOfTheTypeAndRefusesAMissingOne) {
  auto& fish = world.CreateEffect(Type::GENERATE_SILVER_FISH);
  EXPECT_NE(fish.GetComponent<GenerateFishEffect2>(), nullptr) << "the playground's comes first in the list";
  EXPECT_EQ(fish.gameObject().parent(), &world.gameObject());
  EXPECT_EQ(fish.transform().localPosition(), Vec3());
  EXPECT_THROW(ui.CreateEffect(Type::GENERATE_HEART), InvalidStateError);
}

// The game's templates never count from creation: a long flight still arrives and tells its caller.
TEST_F(EffectsTest, EveryTemplateWaitsForItsArrivalAndEachCallerFlightLandsInTime) {
  for (const char* path : {Paths::PlaygroundFish, Paths::Heart, Paths::SilverFish, Paths::GachaGoldFish,
                           Paths::CollectSilver, Paths::CollectGold}) {
    EXPECT_FALSE(Paths::Get<Effect>(path).AutoDestroy) << path;
    EXPECT_NE(Paths::Find(path).GetComponent<QPool::Poolable>(), nullptr) << path;
  }
  // The callers' forms over the distances of their screens: world units under a camera of half-height 9.6, and
  // pixels of the 540x960 screen for the gacha.
  GameObject& counter = GameObject::Create("Counter");
  counter.transform().SetPosition({3, 8.5f, 0});
  // Each entry makes its effect, starts it and returns the seconds to completion, or -1 when it
  // never completes. The lambdas run later, in the loop, and capture locals of this test by
  // reference.
  const struct {
    const char* caller;
    std::function<float()> fly;
  } flights[] = {
      {"shop heart",
       [&] {
         auto& e = world.CreateEffect<GenerateFishEffect>(Type::GENERATE_HEART);
         e.JumpToTarget(10, {0, -2, 0}, {3, 8.5f, 0}, 0.1f, 0, false, true);
         return FlyUntilComplete(e, e.OnComplete);
       }},
      {"shop silver",
       [&] {
         auto& e = shop.CreateEffect<GenerateFishEffect>(Type::GENERATE_SILVER_FISH);
         e.JumpToTarget(12, {0, -2, 0}, {3, 8.5f, 0}, 0.1f);
         return FlyUntilComplete(e, e.OnComplete);
       }},
      {"gacha gold",
       [&] {
         auto& e = world.CreateEffect<GenerateFishEffect>(Type::GENERATE_GOLD_FISH);
         // By the rules of the two-step test, the hop takes about 317 / 780 = 0.41 s and the
         // second arc about 761 / 1040 = 0.73 s. With the 0.1 s delay and the 0.5 s wait this
         // comes to roughly 1.74 s.
         e.JumpToTarget(8, {270, 430, 0}, {410, 900, 0}, 0.1f, 1, true, false);
         return FlyUntilComplete(e, e.OnComplete);
       }},
      {"playground fish",
       [&] {
         auto& e = world.CreateEffect<GenerateFishEffect2>(Type::GENERATE_SILVER_FISH);
         e.Play(12, {-6, -5.2f, 0}, {-1, -15, 0}, 0.1f);
         return FlyUntilComplete(e, e.OnComplete);
       }},
      {"card coin",
       [&] {
         auto& e = ui.CreateEffect<MoneyCollectEffect>(Type::COLLECT_SILVER);
         e.JumpToTarget(12, {0, -3, 0}, counter, 0.5f);
         return FlyUntilComplete(e, e.OnComplete);
       }},
      {"gacha coin",
       [&] {
         auto& coin = Instantiate(Paths::Get<EffectCoinBezierMove>(Paths::CoinBezierMove));
         GameObject& end = GameObject::Create("End");
         end.transform().SetPosition({270, 700, 0});
         coin.JumpToTarget(1000, {400, 250, 0}, end, 0);
         // For this coin the completion event is that of its mover, so the mover is passed as the
         // owner too.
         return FlyUntilComplete(*coin.BezierJump, coin.BezierJump->OnComplete);
       }},
  };
  for (const auto& flight : flights) {
    const float seconds = flight.fly();
    EXPECT_THAT(seconds, testing::AllOf(testing::Ge(0.4f), testing::Le(2.5f))) << flight.caller;
  }
}

// A screen that covers the effect's (the shop over the gacha or Home) deactivates it at any moment of its flight,
// or before it is even made. The flight holds while hidden and, once shown again, lands, tells its caller once and
// goes back to its pool, a cover's length later than it would have.
TEST_F(EffectsTest, EachCallersFlightHoldsUnderACoverAndLandsOnceShownAgain) {
  GameObject& counter = GameObject::Create("Counter");
  counter.transform().SetPosition({3, 8.5f, 0});
  // Unlike the table of the previous test, these entries only start the flight and hand back the
  // effect, so that the loop can cover the screen at a chosen moment. The controller is listed to
  // find out which object to hide.
  const struct {
    const char* caller;
    EffectController& controller;
    std::function<Components::FlyingEffect&()> start;
  } flights[] = {
      {"shop heart", world,
       [&]() -> Components::FlyingEffect& {
         auto& e = world.CreateEffect<GenerateFishEffect>(Type::GENERATE_HEART);
         e.JumpToTarget(10, {0, -2, 0}, {3, 8.5f, 0}, 0.1f, 0, false, true);
         return e;
       }},
      {"shop silver", shop,
       [&]() -> Components::FlyingEffect& {
         auto& e = shop.CreateEffect<GenerateFishEffect>(Type::GENERATE_SILVER_FISH);
         e.JumpToTarget(12, {0, -2, 0}, {3, 8.5f, 0}, 0.1f);
         return e;
       }},
      {"gacha gold", world,
       [&]() -> Components::FlyingEffect& {
         auto& e = world.CreateEffect<GenerateFishEffect>(Type::GENERATE_GOLD_FISH);
         e.JumpToTarget(8, {270, 430, 0}, {410, 900, 0}, 0.1f, 1, true, false);
         return e;
       }},
      {"playground fish", world,
       [&]() -> Components::FlyingEffect& {
         auto& e = world.CreateEffect<GenerateFishEffect2>(Type::GENERATE_SILVER_FISH);
         e.Play(12, {-6, -5.2f, 0}, {-1, -15, 0}, 0.1f);
         return e;
       }},
      {"card coin", ui,
       [&]() -> Components::FlyingEffect& {
         auto& e = ui.CreateEffect<MoneyCollectEffect>(Type::COLLECT_SILVER);
         e.JumpToTarget(12, {0, -3, 0}, counter, 0.5f);
         return e;
       }},
  };
  // Longer than the 2.5 s allowed to a flight in the test above. One that kept running under the
  // cover would complete within this time and fail the zero check.
  constexpr double Cover = 3;
  for (const auto& flight : flights) {
    // Its time uncovered, from the start to the completion. Every use draws the same bend.
    Utils::XRandom::Seed(7);
    Components::FlyingEffect& first = flight.start();
    const float alone = FlyUntilComplete(first, first.OnComplete);
    ASSERT_GT(alone, 0) << flight.caller;
    // Lets the timed effect return to its pool before the next flight starts.
    host.Advance(0.6);
    // The ui controller sits under the canvas, so the canvas is hidden. The other two have no
    // parent and are hidden themselves.
    GameObject& screen = flight.controller.gameObject().parent() ? *flight.controller.gameObject().parent()
                                                                 : flight.controller.gameObject();
    // Covered before it is made, then at points of its way: the delay, the arcs, the wait between them, the fade.
    for (const double at : {-1.0, 0.05, 0.3, 0.5, 0.7, 0.9}) {
      SCOPED_TRACE(testing::Message() << flight.caller << " covered at " << at);
      if (at < 0) screen.SetActive(false);
      Utils::XRandom::Seed(7);
      Components::FlyingEffect& effect = flight.start();
      // The handle can tell whether the object still exists, so the checks after the flight can
      // tell a pooled object from a destroyed one.
      const Handle<GameObject> object(&effect.gameObject());
      int completions = 0;
      effect.OnComplete.Add({&effect, [&] { ++completions; }});
      if (at >= 0) {
        host.Advance(at * alone);
        screen.SetActive(false);
      }
      host.Advance(Cover);
      EXPECT_EQ(completions, 0) << "nothing moves while covered";
      screen.SetActive(true);
      // A flight covered before its creation still has its whole time to go, so the full uncovered
      // duration is needed here. The later cases need less.
      host.Advance(alone + 0.1);
      EXPECT_EQ(completions, 1);
      host.Advance(0.6);
      ASSERT_TRUE(object);
      EXPECT_NE(object->parent(), &flight.controller.gameObject()) << "back in its pool";
      EXPECT_FALSE(object->activeSelf());
    }
  }
  EXPECT_THAT(host.log().Errors(), testing::IsEmpty());
}

// The checks fall at 0.55 s, 1.85 s and 1.95 s after Init. At the first the label has risen to 74
// and is opaque, at the second it is fading but alive, and at the third it is destroyed, on either
// side of the 1.9 s lifetime.
TEST_F(EffectsTest, TheFreeFishLabelRisesFadesAndGoesAfterOnePointNineSeconds) {
  GameObject& board = MakeRect(canvas.gameObject(), "Board", Placement::Fill());
  auto& label = Instantiate(Paths::Get<EffectAddCoinFreeFish>(Paths::AddCoinFreeFish), &board);
  // Needed for the last check: once the label is destroyed, the reference to it must not be used,
  // while the handle simply turns false.
  const Handle<GameObject> object(&label.gameObject());
  label.Init(0);
  EXPECT_EQ(label.GetComponent<Text>()->text, "+0");
  host.Advance(0.55);
  EXPECT_NEAR(label.transform().localPosition().y, 74, 0.01);
  EXPECT_EQ(label.GetComponent<Text>()->color.a, 1);
  host.Advance(1.3);
  ASSERT_TRUE(object);
  EXPECT_LT(label.GetComponent<Text>()->color.a, 1);
  host.Advance(0.1);
  EXPECT_FALSE(object);
  EXPECT_EQ(EffectAddCoinFreeFish::Lifetime, 1.9f);
}

TEST_F(EffectsTest, TheGachaCoinLeavesFadingCopiesAndBurstsOnArrival) {
  auto& coin = Instantiate(Paths::Get<EffectCoinBezierMove>(Paths::CoinBezierMove), &canvas.gameObject());
  auto& label = MakeText(canvas.gameObject(), "Price", Placement::Fill(), "0", 40, Color::Black());
  auto& firework = MakeRect(canvas.gameObject(), "Firework", Placement::Fill()).AddComponent<SkeletonGraphic>();
  firework.skeleton.SetData({nullptr, {{"eff_get_item", 0.5f}}});
  coin.lb1000Sliver = &label;
  coin.AnimFirework = &firework;
  GameObject& end = GameObject::Create("End");
  end.transform().SetPosition({270, 700, 0});
  coin.JumpToTarget(1000, {400, 250, 0}, end, 0);
  host.Advance(0.1);
  // Four children are permanent: the fixture's Effects, the coin, Price and Firework. A fifth
  // means that at least one copy exists.
  EXPECT_GE(canvas.gameObject().childCount(), 5) << "copies every 0.02 s";
  host.StepUntil([&] { return !coin.isMove; });
  EXPECT_FALSE(coin.GetComponent<Image>()->enabled());
  EXPECT_EQ(label.text, "1000");
  EXPECT_EQ(firework.skeleton.Current(0)->name, "eff_get_item");
  host.Advance(0.3);
  // The coin itself remains as a child with its image disabled, so the count returns to four, not
  // three.
  EXPECT_EQ(canvas.gameObject().childCount(), 4) << "every copy gone";
}

}  // namespace
}  // namespace Gameplay
