/*
 * Exercises the object pool and the asset cache behind Assets. Each test takes copies of one
 * registered template, returns them through Assets::Destroy, and tells a reused copy from a new
 * one by its address or by the calls its listener has recorded. Returned copies are checked after
 * a host step.
 */
#include <gmock/gmock.h>

#include "framework/pool/Assets.h"
#include "framework/pool/IPoolListener.h"
#include "framework/pool/ObjectPool.h"
#include "platform/assets/TextAsset.h"
#include "platform/testing/HeadlessHost.h"

namespace QPool {
namespace {

using namespace engine;

struct Listener : Component, IPoolListener {
  std::string calls;
  void OnSpawn() override { calls += 'S'; }
  void OnRecycle() override { calls += 'R'; }
};

struct Pool : testing::Test {
  HeadlessHost host;

  Pool() {
    // The template needs Poolable to be pooled at all, and the Listener shows when a copy is
    // handed out or taken back.
    Templates::Register("Effects/Coin", []() -> GameObject& {
      GameObject& coin = GameObject::Create("Coin");
      coin.AddComponent<Poolable>();
      coin.AddComponent<Listener>();
      return coin;
    });
  }
  static GameObject& Coin() { return Assets::Instantiate("Effects/Coin"); }
};

TEST_F(Pool, TheLastCopyReturnedIsReusedFirstAndASecondReturnIsIgnored) {
  GameObject &a = Coin(), &b = Coin();
  a.SetParent(&GameObject::Create("screen"));
  // The second return of a has to be ignored. Were it stored twice, the third Coin() below would
  // hand out a while it is in use, and its calls would show another R.
  for (GameObject* copy : {&a, &b, &a}) Assets::Destroy(copy);
  host.Step();
  EXPECT_FALSE(a.activeSelf());
  EXPECT_EQ(a.parent(), ObjectPool::Pools().Find("Coin Pool"));
  EXPECT_EQ(a.scene(), PersistentScene);

  EXPECT_EQ(&Coin(), &b);
  EXPECT_EQ(&Coin(), &a);
  EXPECT_NE(&Coin(), &a);
  EXPECT_TRUE(a.activeInHierarchy());
  EXPECT_EQ(a.GetComponent<Listener>()->calls, "SRS");
}

TEST_F(Pool, ACopyLeftUnderItsParentIsNotHandedOutOnceThatIsDestroyed) {
  GameObject &screen = GameObject::Create("screen"), &copy = Coin();
  // With this flag the returned copy stays under the screen and dies with it. A plain "S" below
  // proves that the pool made a new one.
  copy.GetComponent<Poolable>()->DontReparent = true;
  copy.SetParent(&screen);
  Assets::Destroy(&copy);
  EXPECT_EQ(copy.parent(), &screen);

  Destroy(&screen);
  host.Step();
  EXPECT_EQ(Coin().GetComponent<Listener>()->calls, "S");
}

TEST_F(Pool, ACopyWithoutAPoolIsDestroyedWithAWarning) {
  // Cloning directly bypasses the pool, so the clone has none to return to even though it carries
  // Poolable.
  const Handle<GameObject> stray = &Instantiate(Coin());
  Assets::Destroy(stray.get());
  host.Step();
  EXPECT_FALSE(stray);
  EXPECT_TRUE(host.log().Contains(LogLevel::Warning, "cannot pool Coin"));
}

TEST_F(Pool, TheCacheKeepsMissesAndTheTypeOfTheFirstLoad) {
  EXPECT_FALSE(Assets::GetAsset<TextAsset>("Late"));
  AssetStore::Override("Late.txt", "here");
  // The earlier miss is remembered, so the file added since is not seen until the cache is
  // cleared.
  EXPECT_FALSE(Assets::GetAsset<TextAsset>("Late"));
  EXPECT_FALSE(Assets::GetAsset<GameObject>("Late"));

  Assets::ClearAllCacheAssets();
  const auto text = Assets::GetAsset<TextAsset>("Late");
  ASSERT_TRUE(text);
  EXPECT_EQ(Assets::GetAsset<TextAsset>("Late"), text);
  // The cached object is a TextAsset. Asking for another type throws, whereas a remembered miss
  // gives an empty result for any type.
  EXPECT_THROW(Assets::GetAsset<GameObject>("Late"), InvalidCastError);
}

}  // namespace
}  // namespace QPool
