/*
 * Checks particles and trails by counting what is alive and by drawing a frame and looking at
 * single pixels. The fixture supplies the host and a camera, and a pixel counts as lit when it
 * isn't black.
 */
#include <gtest/gtest.h>

#include "platform/anim/ParticleSystem.h"
#include "platform/anim/TrailRenderer.h"
#include "platform/anim/Tweens.h"
#include "platform/render/SoftwareDisplay.h"
#include "platform/testing/HeadlessHost.h"
#include "platform/ui/Builders.h"

namespace engine {
namespace {

struct Effects : testing::Test {
  HeadlessHost host;
  Camera& camera = GameObject::Create("camera").AddComponent<Camera>();

  bool IsLit(Vec2 screen) { return SoftwareDisplay().Draw().Pixel(screen) != 0; }
};

TEST_F(Effects, ParticlesComeAtTheirRateAndOutliveAStopButNotAClear) {
  auto& particles = GameObject::Create("sparks").AddComponent<ParticleSystem>();
  particles.rate = 20;
  particles.lifetime = 4;
  particles.maxParticles = 25;
  host.Step(61);
  EXPECT_EQ(particles.particleCount(), 20);
  // Another 30 steps at 20 a second would bring the count to 30, but maxParticles holds it at 25.
  host.Step(30);
  particles.Stop();
  host.Step();
  EXPECT_EQ(particles.particleCount(), 25);
  host.Advance(4);
  EXPECT_EQ(particles.particleCount(), 0);

  particles.loop = false;
  particles.duration = 0.26f;
  particles.burst = 3;
  particles.Play();
  host.Advance(1);
  // The burst of 3 plus 0.26 * 20 = 5.2, cut to 5. With a lifetime of 4 seconds none has died yet.
  EXPECT_EQ(particles.particleCount(), 8);
  EXPECT_FALSE(particles.isEmitting());
  particles.Clear();
  EXPECT_EQ(particles.particleCount(), 0);
}

TEST_F(Effects, ACopyBurstsWhereItIsPutAndItsParticlesStayBehind) {
  auto& original = MakeRect(MakeCanvas(nullptr, "canvas").gameObject(), "sparks", {}).AddComponent<ParticleSystem>();
  original.burst = 1;
  // Without rate and speed only the single burst particle exists, and it stays where it was born.
  original.rate = original.speed = 0;
  original.startSize = 40;
  auto& copy = Instantiate(original, original.gameObject().parent());
  // Moved before the first step, since the burst happens there; the second move must not carry the
  // particle along.
  copy.transform().SetLocalPosition({200, 300});
  host.Step();
  const Vec2 birthplace = Canvas::LocalToScreen(copy.transform());
  copy.transform().SetLocalPosition({-200, 0});
  host.Step();
  EXPECT_TRUE(IsLit(birthplace));
  EXPECT_FALSE(IsLit(Canvas::LocalToScreen(copy.transform())));
}

TEST_F(Effects, ATrailCoversOnlyTheRecentWay) {
  auto& trail = GameObject::Create("coin").AddComponent<TrailRenderer>();
  Tweens::Move(trail.transform(), {0, 4}, 1).SetEase(Ease::Linear);
  host.Advance(1);
  // At 4 units a second the coin passed 3.7 only 0.075 seconds ago, but 2 half a second ago, by
  // when the trail has faded.
  EXPECT_TRUE(IsLit(camera.WorldToScreenPoint({0, 3.7f})));
  EXPECT_FALSE(IsLit(camera.WorldToScreenPoint({0, 2})));
  trail.Clear();
  EXPECT_FALSE(IsLit(camera.WorldToScreenPoint({0, 3.7f})));
}

}  // namespace
}  // namespace engine
