/*
 * Checks which contact callbacks the colliders' objects get, in which order, and what happens when
 * objects change or vanish meanwhile. Listen puts an Ear on an object, and the Ears of a test
 * write into one shared list, so the order between the two sides shows. After runs some steps and
 * takes the list away, leaving it empty for the next stretch. Of two sides with the same
 * callbackOrder, the one enabled last hears first, and the expected lists depend on that.
 */
#include "tests/platform/physics/PhysicsTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

struct Ear : Component, ICollisionListener2D, ITriggerListener2D {
  // Set by Listen. An Ear added in another way would write through null at its first call.
  Calls* calls = nullptr;
  std::function<void(Collider2D&)> onEnter;
  int stays = 0;
  Vec2 normal;

  void Note(const char* what, const Collider2D* other) {
    // Exit callbacks get null when the other collider no longer exists.
    calls->push_back(name() + " " + what + " " + (other ? other->name() : "(destroyed)"));
  }
  void OnCollisionEnter2D(const Collision2D& collision) override {
    Note("hits", &collision.collider);
    normal = collision.normal;
    // Runs after the note is taken, so that a hook which destroys this object or throws still
    // leaves its line in the list.
    if (onEnter) onEnter(collision.collider);
  }
  // Stays are counted and not noted, otherwise each step would add lines to the list.
  void OnCollisionStay2D(const Collision2D&) override { ++stays; }
  void OnCollisionExit2D(Collider2D* other) override { Note("parts from", other); }
  void OnTriggerEnter2D(Collider2D& other) override {
    Note("enters", &other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay2D(Collider2D&) override { ++stays; }
  void OnTriggerExit2D(Collider2D* other) override { Note("leaves", other); }
};

struct Contacts : PhysicsTest {
  Ear& Listen(const Component& on) {
    Ear& ear = on.gameObject().AddComponent<Ear>();
    ear.calls = &calls;
    return ear;
  }
  static BoxCollider2D& MakeTrigger(const char* name, Vec3 position, GameObject* parent = nullptr) {
    BoxCollider2D& trigger = MakeCollider(name, position, parent);
    trigger.isTrigger = true;
    return trigger;
  }
  Calls After(int steps) {
    Steps(steps);
    // Hands over the calls and resets the list in one go, so a later After shows just what is new.
    return std::exchange(calls, {});
  }

  Calls calls;
};

TEST_F(Contacts, ACollisionEntersStaysAndExitsOnceOnBothSides) {
  const Ear& floor = Listen(MakeFloor());
  // Lying on its side, it touches with three fixtures.
  Rigidbody2D& body = MakeBody<CapsuleCollider2D>("pill", {0, 2});
  body.GetComponent<CapsuleCollider2D>()->size = {2, 1};
  Ear& pill = Listen(body);

  EXPECT_THAT(After(100), ElementsAre("pill hits floor", "floor hits pill"));
  // Each side gets the normal that points from the other towards itself: up for the pill, down for
  // the floor.
  EXPECT_NEAR(pill.normal.y, 1, 1e-3f);
  EXPECT_NEAR(floor.normal.y, -1, 1e-3f);
  pill.stays = 0;
  EXPECT_THAT(After(10), IsEmpty());
  // One stay a step for the pair, not one for each touching fixture.
  EXPECT_EQ(pill.stays, 10);

  body.AddForce({0, 10}, ForceMode2D::Impulse);
  EXPECT_THAT(After(10), ElementsAre("pill parts from floor", "floor parts from pill"));
}

TEST_F(Contacts, ATriggerLetsABodyThroughAndEntersAndExitsOnce) {
  Listen(MakeTrigger("gate", {}));
  const Ear& ball = Listen(MakeBody<CircleCollider2D>("ball", {0, 2}));
  EXPECT_THAT(After(100), ElementsAre("ball enters gate", "gate enters ball", "ball leaves gate", "gate leaves ball"));
  EXPECT_GT(ball.stays, 0);
}

TEST_F(Contacts, TriggersWorkBetweenBodiesThatOnlyGameCodeMoves) {
  GameObject& pivot = GameObject::Create("pivot");
  // Turning the pivot by 90 degrees carries the paddle from (0, -4) to (4, 0), right onto the
  // ball.
  MakeCollider("paddle", {0, -4}, &pivot);
  BoxCollider2D& ball = MakeTrigger("ball", {4, 0});
  Listen(ball);

  // The first pass has no Rigidbody2D on either side, the second a kinematic one on the ball. Both
  // have to report the same.
  for (const bool withBody : {false, true}) {
    if (withBody) ball.gameObject().AddComponent<Rigidbody2D>().SetKinematic(true);
    pivot.transform().SetRotation(90);
    EXPECT_THAT(After(3), ElementsAre("ball enters paddle"));
    pivot.transform().SetRotation(0);
    EXPECT_THAT(After(3), ElementsAre("ball leaves paddle"));
  }
}

TEST_F(Contacts, ABodyHearsOfItsChildCollidersButNotOfItself) {
  Rigidbody2D& box = MakeBody("box", {});
  box.SetKinematic(true);
  Listen(box);
  // The sensor reaches from 0.3 to 1.3 and the hero from 1 to 2, while the box ends at 0.5. So the
  // box hears of the hero through its child alone, and its own overlap with the sensor stays
  // silent.
  Listen(MakeTrigger("sensor", {0.8f, 0}, &box.gameObject()));
  Listen(MakeCollider("hero", {1.5f, 0}));
  EXPECT_THAT(After(2), ElementsAre("hero enters sensor", "sensor enters hero", "box enters hero"));
}

TEST_F(Contacts, CallbackOrderDecidesWhichSideHearsFirst) {
  BoxCollider2D& floor = MakeFloor();
  // The lower number goes first. Without it the hero, enabled later, would hear first.
  floor.callbackOrder = -1;
  const Ear& ear = Listen(floor);
  Listen(MakeBody("hero", {0, 1}));
  EXPECT_THAT(After(50), ElementsAre("floor hits hero", "hero hits floor"));
  EXPECT_NEAR(ear.normal.y, -1, 1e-3f);
}

TEST_F(Contacts, AColliderWokenFromRestCountsAsEnabledLater) {
  BoxCollider2D& zone = MakeTrigger("zone", {});
  Listen(zone);
  Listen(MakeCollider("hero", {}));
  EXPECT_THAT(After(1), ElementsAre("hero enters zone", "zone enters hero"));

  zone.gameObject().SetActive(false);
  // The zone is at rest by now and hears nothing of the parting.
  EXPECT_THAT(After(1), ElementsAre("hero leaves zone"));
  zone.gameObject().SetActive(true);
  // Waking made the zone the one enabled last, so the order of the first meeting is reversed.
  EXPECT_THAT(After(1), ElementsAre("zone enters hero", "hero enters zone"));
}

TEST_F(Contacts, ResizingAColliderDoesNotRestartItsContacts) {
  BoxCollider2D& floor = MakeFloor();
  BoxCollider2D& coin = MakeTrigger("coin", {0, 1});
  Listen(MakeBody("hero", {0, 0.5f}));
  EXPECT_THAT(After(20), ElementsAre("hero hits floor", "hero enters coin"));

  coin.transform().SetLocalScale({1.2f, 1.2f, 1});
  floor.size.x = 10;
  // A changed shape must not look like a parting and a new meeting, or whatever reacts to entering
  // would run twice.
  EXPECT_THAT(After(5), IsEmpty());
}

TEST_F(Contacts, DisablingOrDestroyingAColliderEndsItsContacts) {
  BoxCollider2D& zone = MakeTrigger("zone", {});
  Listen(MakeCollider("hero", {}));
  EXPECT_THAT(After(1), ElementsAre("hero enters zone"));

  zone.SetEnabled(false);
  EXPECT_THAT(After(2), ElementsAre("hero leaves zone"));
  zone.SetEnabled(true);
  EXPECT_THAT(After(2), ElementsAre("hero enters zone"));

  // As a pool does when it hands an object straight out again.
  zone.gameObject().SetActive(false);
  // Off and on again between two steps is still reported as an exit and an entry, not swallowed.
  zone.gameObject().SetActive(true);
  EXPECT_THAT(After(2), ElementsAre("hero leaves zone", "hero enters zone"));

  Destroy(&zone.gameObject());
  EXPECT_THAT(After(3), ElementsAre("hero leaves (destroyed)"));
}

TEST_F(Contacts, ACallbackMayDestroyWhatOtherContactsOfTheStepInvolve) {
  GameObject& pair = GameObject::Create("pair");
  pair.AddComponent<Rigidbody2D>().SetKinematic(true);
  MakeCollider("upper", {0, 0.7f}, &pair);
  MakeCollider("lower", {0, -0.7f}, &pair);
  // The remover spans -0.5 to 0.5 and so overlaps both children in the same step. The first call
  // destroys their parent and with it the other contact, so the lower one is never reported.
  Listen(MakeTrigger("remover", {})).onEnter = [](Collider2D& other) { DestroyImmediate(other.gameObject().parent()); };
  EXPECT_THAT(After(3), ElementsAre("remover enters upper", "remover leaves (destroyed)"));
}

TEST_F(Contacts, TheOtherSideStillHearsWhenTheFirstDestroysItselfOrThrows) {
  Listen(MakeBody("hero", {}));
  Ear& coin = Listen(MakeTrigger("coin", {}));
  coin.onEnter = [&coin](Collider2D&) {
    MakeBody("spark", {9, 9});
    // A body made inside a callback can be found by queries at once, before the next step.
    EXPECT_NE(Physics2D::OverlapPoint({9, 9}), nullptr);
    DestroyImmediate(&coin.gameObject());
    throw InvalidStateError("broken coin");
  };
  // The hero still hears of the coin by name, although the coin was destroyed and its callback
  // threw before the hero's turn.
  EXPECT_THAT(After(2), ElementsAre("coin enters hero", "hero enters coin", "hero leaves (destroyed)"));
  EXPECT_TRUE(host.log().Contains(LogLevel::Error, "broken coin"));
  // The logged error was expected. TearDown fails on errors left in the log.
  host.log().Clear();
}

}  // namespace
}  // namespace engine
