/*
 * Runs skeleton animations on numbered tracks and checks which completions are reported and which
 * picture is drawn. The fixture's data has two animations, one with a picture of its own, and its
 * handler notes each completion by name. The same Skeleton sits in a world renderer and in a
 * canvas graphic, and both must show the same pictures. The last test looks at the motion curves
 * alone.
 */
#include <gmock/gmock.h>

#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/device/Screen.h"
#include "platform/render/SoftwareDisplay.h"
#include "platform/testing/HeadlessHost.h"
#include "platform/ui/Builders.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Skeletons : testing::Test {
  HeadlessHost host;
  SkeletonRenderer& figure = GameObject::Create("figure").AddComponent<SkeletonRenderer>();
  Skeleton& skeleton = figure.skeleton;
  std::vector<std::string> completed;

  static SkeletonData Data() {
    // The length 3 is given because the zero bytes would otherwise end the string after the first
    // one.
    const auto red = Sprite::Create(Texture::FromRgb24(1, 1, {"\xff\0\0", 3}));
    return {Sprite::Square(), {{"idle", 1, Motion::Breathe}, {"open", 0.5f, Motion::Open, red}}};
  }
  Skeletons() {
    skeleton.SetData(Data());
    skeleton.Complete.Add([this](int, const std::string& name) { completed.push_back(name); });
  }
};

TEST_F(Skeletons, ALoopCompletesEachRoundUntilAQueuedAnimationFollowsIt) {
  // Doubled speed: 0.7 seconds play 1.4 of the one-second loop, which is one completion. At 0.9
  // seconds the loop stands at 1.8, so the queued animation still waits for the round to end at 2.
  skeleton.timeScale = 2;
  skeleton.SetAnimation(0, "idle", true);
  host.Advance(0.7);
  skeleton.AddAnimation(0, "open", false);
  host.Advance(0.2);
  EXPECT_EQ(skeleton.Current(0)->name, "idle");
  host.Advance(3);
  EXPECT_THAT(completed, ElementsAre("idle", "idle", "open"));

  skeleton.AddAnimation(0, "idle", true);
  // An unknown name throws and leaves the running animation in place.
  EXPECT_THROW(skeleton.SetAnimation(0, "typo", true), KeyNotFoundError);
  EXPECT_EQ(skeleton.Current(0)->name, "idle");
}

TEST_F(Skeletons, ACompletionHandlerMayReplaceEverything) {
  // Runs after the fixture's handler for the same completion. It drops all tracks and then still
  // uses `name`, which must outlive the old data. The two entries both come from track 0; track 1
  // is gone before it can report.
  skeleton.Complete.Add([this](int, const std::string& name) {
    skeleton.SetData({});
    completed.push_back(name);
  });
  skeleton.SetAnimation(0, "open", false);
  skeleton.SetAnimation(1, "open", false);
  host.Advance(1);
  EXPECT_THAT(completed, ElementsAre("open", "open"));
  EXPECT_EQ(skeleton.Current(1), nullptr);
}

TEST_F(Skeletons, AnAnimationShowsItsOwnPictureInTheWorldAndOnACanvas) {
  GameObject::Create("camera").AddComponent<Camera>();
  auto& graphic = MakeRect(MakeCanvas(nullptr, "canvas").gameObject(), "figure", Placement::At({0, 400}, {200, 200}))
                      .AddComponent<SkeletonGraphic>();
  graphic.skeleton.SetData(Data());
  host.Step();

  // The figure stands in the middle of the camera's view and the graphic 400 units above the
  // canvas centre, so neither covers the other.
  const std::pair<Skeleton*, Vec2> places[] = {{&skeleton, Screen::size() / 2},
                                               {&graphic.skeleton, Canvas::LocalToScreen(graphic.transform())}};
  for (const auto& [shown, at] : places) {
    EXPECT_EQ(SoftwareDisplay().Draw().Pixel(at), 0xFFFFFFu);
    // The new picture must show at once, without a step. After its 0.5 seconds nothing is left to
    // see, and clearing the tracks brings the default square back.
    shown->SetAnimation(0, "open", false);
    EXPECT_EQ(SoftwareDisplay().Draw().Pixel(at), 0xFF0000u);
    host.Advance(1);
    EXPECT_EQ(SoftwareDisplay().Draw().Pixel(at), 0u);
    shown->ClearTracks();
    EXPECT_EQ(SoftwareDisplay().Draw().Pixel(at), 0xFFFFFFu);
  }
}

TEST(Motions, TheLoopingOnesEndWhereTheyBegin) {
  for (const Motion motion : {Motion::Breathe, Motion::Sway, Motion::Hop, Motion::Tap, Motion::Shake}) {
    // A corner is followed, not the centre, because turning or scaling about the centre would
    // leave that point where it is.
    const auto corner = [motion](float t) { return PoseOf(motion, t).placement * Vec2{0.5f, 0.5f}; };
    EXPECT_LT(Vec2::Distance(corner(0), corner(1)), 1e-4) << static_cast<int>(motion);
    EXPECT_GT(Vec2::Distance(corner(0), corner(0.3f)), 0.02) << static_cast<int>(motion);
  }
}

}  // namespace
}  // namespace engine
