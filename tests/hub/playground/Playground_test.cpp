/*
 * Plays the playground scene headlessly against the real game services and checks what stickers
 * pay, where they may stand and what is saved. Drags are mostly raised straight on the camera's
 * events, so distances are exact world units, while hint panels are reached by real taps at
 * projected screen points. Both ways end in the same world and profile, which the tests read back
 * as fish, positions, panels and analytics events. A scene has to be opened before a sticker can
 * be looked up. Other saves come from derived fixtures that hand their JSON to the base.
 */
#include <gmock/gmock.h>

#include "data/DataService.h"
#include "hub/playground/PlaygroundWorld.h"
#include "hub/playground/StickerTemplates.h"
#include "platform/ui/Text.h"
#include "tests/hub/playground/PlaygroundScreen.h"

namespace Gameplay {
namespace {

using namespace engine;
using Components::Sticker;
using Controllers::CameraManager;
using testing::ElementsAre;
using testing::IsEmpty;

// The save is a constructor argument, so a derived fixture changes the player's state before the
// services start; loading another profile afterwards would be too late for them.
struct PlaygroundTest : testing::Test {
  explicit PlaygroundTest(const std::string& json = test_support::PlaygroundProfile) : playground(host, json) {}

  CameraManager& Camera() const { return *CameraManager::instance(); }
  // One drag through the camera's events, as the camera raises them: ground points, from the sticker's place.
  void DragBy(Sticker& sticker, std::initializer_list<float> offsets, bool release = true) {
    // Offsets count from this fixed start and not from the previous point: {3} is one jump of 3
    // units, {1, 2} would be two moves of 1.
    const Vec3 start = sticker.transform().position() + Vec3(0, 0, 1);
    Camera().OnItemDragStart.Raise({start, &sticker});
    for (const float offset : offsets) Camera().OnItemDrag.Raise({start + Vec3(offset, 0, 0), &sticker});
    if (release) Camera().OnItemDragStop.Raise({});
  }
  // Adding both currencies lets one difference catch a payment in silver or in gold.
  static int Fish() { return G::ProfileService()->Silver() + G::ProfileService()->Gold(); }
  // Back and forth, each step far enough to shake; what each step paid, leaving out those that paid nothing.
  std::vector<int> Shake(Sticker& sticker, int times, bool release = true) {
    const Vec3 start = sticker.transform().position() + Vec3(0, 0, 1);
    Camera().OnItemDragStart.Raise({start, &sticker});
    std::vector<int> paid;
    for (int i = 0; i < times; ++i) {
      const int before = Fish();
      // Even steps go out to 1.5 and odd ones return to 0, so each move is 1.5 long, beyond the
      // 1.2 that does not yet shake.
      Camera().OnItemDrag.Raise({start + Vec3(i % 2 ? 0.0f : 1.5f, 0, 0), &sticker});
      if (Fish() != before) paid.push_back(Fish() - before);
    }
    // Without the release the drag stays open, for tests that add moves of their own or stop the
    // game in the middle of it.
    if (release) Camera().OnItemDragStop.Raise({});
    return paid;
  }
  // A missing record gives -99, which can't be confused with the -1 that the tutorial test reads
  // from a record whose fish are not rolled yet.
  int StoredFish(int id) const {
    const auto fish = G::ProfileService()->GetStickerFishById(id);
    return fish ? fish->RemainValue : -99;
  }

  // The host must stay declared before the playground: members are built in declaration order, and
  // the playground's constructor already uses the host.
  HeadlessHost host;
  test_support::PlaygroundScreen playground;
};

TEST_F(PlaygroundTest, EveryStickerHasATemplateThatTheCameraCanReach) {
  const auto& table = G::DataService()->StickerData();
  ASSERT_EQ(table.size(), 45u);
  playground.Open(0);
  const float limit = Camera().LimitCameraPositionX;
  // Half the view's width in world units, so limit + halfView is the furthest x a player can see
  // with the camera at its limit.
  const float halfView = Camera().MainCamera->orthographicSize * Camera().MainCamera->aspect();
  EXPECT_LE(limit + halfView, Scenes::PlaygroundWorld::BackgroundSize / 2) << "the view stays on the picture";
  for (const Data::Sticker& data : table) {
    Sticker* sticker = StickerTemplates::Find(data.Id);
    ASSERT_NE(sticker, nullptr) << data.Id;
    EXPECT_EQ(sticker->gameObject().layer, "Sticker");
    // The 1.1 is room beside the sticker's centre, so its side and not just its middle has to fall
    // inside the furthest view.
    EXPECT_LE(std::abs(data.Position.x) + 1.1f, limit + halfView) << data.Id << " is seen whole";
    EXPECT_LE(std::abs(data.Position.x), Sticker::DragRange) << data.Id;
  }
  EXPECT_EQ(playground.World().stickers().size(), 15u);
  EXPECT_THAT(host.log().Errors(), IsEmpty());
}

TEST_F(PlaygroundTest, ShakesPayAFifthOfWhatTheDragBeganWith) {
  playground.Open(0);
  Sticker& puppy = playground.StickerOf(1);
  ASSERT_EQ(puppy.StickerFish()->RemainValue, 100);
  // The share is fixed when a drag starts: 100 / 5 = 20 for both shakes, leaving 60. The next drag
  // starts from 60 and pays 60 / 5 = 12 five times, which empties the record.
  EXPECT_THAT(Shake(puppy, 2), ElementsAre(20, 20));
  EXPECT_EQ(StoredFish(1), 60);
  EXPECT_THAT(Shake(puppy, 6), ElementsAre(12, 12, 12, 12, 12)) << "the sixth shake pays nothing";
  EXPECT_EQ(playground.profile.Silver(), 600);
  EXPECT_EQ(playground.profile.GetStickerFishById(1), nullptr) << "the emptied record goes at once";
  DragBy(puppy, {3});
  EXPECT_TRUE(playground.profile.GetUnlockStickerById(1)->IsUpdatePosition) << "still dragged and its place kept";

  auto events = test_support::AnalyticsEvents();
  std::erase_if(events, [](const std::string& event) { return !event.starts_with("RESOURCE_EARN"); });
  // Two paid shakes and then five give 7 events. The sound count below is also 7, so neither the
  // unpaid sixth shake nor the later drag of 3 units plays it.
  EXPECT_EQ(events.size(), 7u);
  EXPECT_THAT(events.front(), testing::HasSubstr("shake_kivo_sticker"));
  EXPECT_EQ(TimesPlayed(C::AudioIds::Sound::StickerShakePlayground), 7);
}

TEST_F(PlaygroundTest, AMoveOfExactlyTheShakeDistanceDoesNotShake) {
  playground.Open(0);
  Sticker& puppy = playground.StickerOf(1);
  puppy.transform().SetPosition({0.5f, -5, 0});
  // Zero shakes only raise the drag start and leave the drag open, so the moves below are measured
  // from a known place.
  EXPECT_THAT(Shake(puppy, 0, false), IsEmpty());
  const Vec3 start(0.5f, -5, 1);
  Camera().OnItemDrag.Raise({start + Vec3(1.2f, 0, 0), &puppy});
  EXPECT_EQ(Fish(), 504);
  // The distance counts from the drag's start and not from the last move, which was only 0.01
  // away: 1.2 pays nothing, 1.21 pays 20, and 504 becomes 524.
  Camera().OnItemDrag.Raise({start + Vec3(1.21f, 0, 0), &puppy});
  EXPECT_EQ(Fish(), 524);
  // This would put the sticker at 0.5 + 12 = 12.5; it stays at 0.5 + 1.21 = 1.71, the last place
  // inside the range.
  Camera().OnItemDrag.Raise({start + Vec3(12, 0, 0), &puppy});
  EXPECT_EQ(puppy.transform().position().x, 1.71f) << "a step past the range leaves it where it is";
}

// A save with seven gold fish on sticker 1 and no currency entries, so the gold read at the end is
// just what the shakes paid.
struct GoldFishTest : PlaygroundTest {
  GoldFishTest()
      : PlaygroundTest(R"({"TutorialStep":3,"Stickers":[{"Id":1,"PlaygroundId":0}],
          "LastTimeResetStickerFish":"2024-05-15T11:59:00",
          "CurrentStickerFishIds":[{"Id":1,"CurrencyType":2,"RemainValue":7,"Enabled":true}]})") {}
};

TEST_F(GoldFishTest, GoldIsPaidWholeAtTheFirstShakeWithoutAnEvent) {
  playground.Open(0);
  // Three shakes give one payment: gold is not split into fifths, and the later shakes find
  // nothing left.
  EXPECT_THAT(Shake(playground.StickerOf(1), 3), ElementsAre(7));
  EXPECT_EQ(playground.profile.Gold(), 7);
  EXPECT_THAT(test_support::AnalyticsEvents(), testing::Not(testing::Contains(testing::HasSubstr("RESOURCE_EARN"))));
}

TEST_F(PlaygroundTest, TheHintPanelShowsOnALockedStickerAndClosesOnTheGroundOrAPan) {
  playground.Open(0);
  auto& world = playground.World();
  const Sticker& frog = playground.StickerOf(6);
  host.Tap(playground.OnScreen(frog));
  GameObject* panel = world.currentUnlockPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetSiblingIndex(), 0);
  EXPECT_EQ(panel->Find("Name")->GetComponent<Text>()->text, "Frog");
  const Vec2 viewport = Camera().MainCamera->WorldToViewportPoint(frog.transform().position());
  // The viewport runs from 0 to 1, so subtracting 0.5 centres it and 1080 by 1920 scales it to
  // canvas units. A sticker at viewport x 0.75 puts the panel at 270 + 70 = 340.
  EXPECT_NEAR(panel->transform().localPosition().x, (viewport.x - 0.5f) * 1080 + 70, 0.01);
  EXPECT_NEAR(panel->transform().localPosition().y, (viewport.y - 0.5f) * 1920 + 200, 0.01);

  host.Tap({270, 150});
  EXPECT_EQ(world.currentUnlockPanel(), nullptr) << "a ground tap";
  // The panel is opened again before each way of closing it, or the next check for null would pass
  // without testing anything.
  host.Tap(playground.OnScreen(frog));
  host.Drag({270, 150}, {170, 150});
  EXPECT_EQ(world.currentUnlockPanel(), nullptr) << "a pan";
  host.Tap(playground.OnScreen(frog));
  host.Tap(playground.OnScreen(playground.StickerOf(1)));
  EXPECT_EQ(world.currentUnlockPanel(), nullptr) << "a tap on an owned sticker";

  host.Tap(playground.OnScreen(playground.StickerOf(15)));
  const Vec3 edge = world.currentUnlockPanel()->transform().localPosition();
  // The canvas reaches 540 to the right of its centre, so the panel's x may be at most 540 - 230 =
  // 310.
  EXPECT_LE(edge.x + 230, 540) << "kept on the screen";
}

// Sticker 11 has a saved place of (1, 2) here, so the test can tell that step 2 ignores it.
struct TutorialTest : PlaygroundTest {
  TutorialTest()
      : PlaygroundTest(R"({"TutorialStep":2,"Stickers":[{"Id":1,"PlaygroundId":0},
          {"Id":11,"PlaygroundId":0,"PositionX":1,"PositionY":2,"IsUpdatePosition":true}]})") {}
};

TEST_F(TutorialTest, StickersAreLaidOutAndTheTutorialMovesTheCamera) {
  auto& screen = playground.Open(0);
  auto& world = playground.World();
  Sticker& kivo = playground.StickerOf(11);
  EXPECT_EQ(screen.GetTutorialSticker(), &kivo);
  EXPECT_EQ(kivo.GetCurrentPosition(), Vec3(-4.34f, -5.2f, 0)) << "at step 2 sticker 11 stands at its default";
  EXPECT_EQ(kivo.transform().localScale(), Vec3::One() * 0.9f);
  EXPECT_TRUE(kivo.UnlockState().activeSelf());
  const Sticker& snail = playground.StickerOf(5);
  EXPECT_EQ(snail.GetCurrentPosition(), Vec3(-3.2f, -2.0f, 0.1f));
  EXPECT_FALSE(snail.UnlockState().activeSelf());

  host.Tap(playground.OnScreen(snail));
  EXPECT_EQ(world.currentUnlockPanel(), nullptr) << "no hint during the tutorial";

  // The tutorial's fish: an unrolled one is rolled at every visit and stored only by a drag of an owned sticker.
  const int rolled = kivo.StickerFish()->RemainValue;
  EXPECT_THAT(rolled, testing::AllOf(testing::Ge(80), testing::Le(150)));
  EXPECT_EQ(StoredFish(11), -1);
  // A move of 0.5 is too short to shake, so the drag stores the rolled amount before any of it is
  // paid.
  DragBy(kivo, {0.5f});
  EXPECT_EQ(StoredFish(11), rolled);
  EXPECT_FALSE(screen.IsCompleteDrag()) << "no fish collected yet";
  Shake(kivo, 1);
  host.Advance(1);
  EXPECT_FALSE(screen.IsCompleteDrag()) << "the fish is still flying";
  host.Advance(1.2);
  EXPECT_TRUE(screen.IsCompleteDrag());

  screen.BlockCameraMove();
  EXPECT_TRUE(Camera().BlockPan);
  screen.UnlockCameraMove();
  EXPECT_FALSE(Camera().BlockPan);
  screen.MoveCameraToSticker();
  host.Advance(1.75);
  // Only the target's x follows a sticker. The second move ends at -4.34, the x of sticker 11's
  // default place, with y still 0.
  EXPECT_EQ(world._cameraTarget->localPosition(), Vec3(-0.78f, 0, 0));
  screen.MoveCameraToSecondSticker();
  host.Advance(1.25);
  EXPECT_EQ(world._cameraTarget->localPosition(), Vec3(-4.34f, 0, 0));
}

TEST_F(PlaygroundTest, ASavedPlaceIsKeptAndALockedStickersFishAreNeverStored) {
  playground.Open(0);
  Sticker& puppy = playground.StickerOf(1);
  DragBy(puppy, {2});
  const Vec3 moved = puppy.GetCurrentPosition();
  const auto profile = playground.profile.GetUnlockStickerById(1);
  EXPECT_EQ((Vec2{profile->PositionX, profile->PositionY}), moved.xy());

  playground.Open(1);
  playground.Open(0);
  // The sticker is looked up again because puppy refers to the earlier visit; the place has to
  // survive leaving the playground.
  EXPECT_EQ(playground.StickerOf(1).GetCurrentPosition(), moved);
  Sticker& snail = playground.StickerOf(5);
  const Vec3 still = snail.GetCurrentPosition();
  DragBy(snail, {3});
  EXPECT_EQ(snail.GetCurrentPosition(), still) << "a locked sticker does not move";
}

// A save made while the player is still shaking must not leave fish in the file that were already paid.
TEST_F(PlaygroundTest, FishPaidBeforeTheGameIsKilledMidDragAreNotPaidAgain) {
  playground.Open(0);
  // Two shakes pay 40 of the 100 and the drag is never released, so a save that waited for the
  // release would still hold 100.
  Shake(playground.StickerOf(1), 2, false);
  ASSERT_EQ(playground.profile.Silver(), 540);
  host.engine().SetPaused(true);  // to the background, where the game may be killed without a word
  host.Restart();

  test_support::PlaygroundScreen again(host, "");
  ASSERT_EQ(again.profile.Silver(), 540);
  again.Open(0);
  EXPECT_EQ(again.StickerOf(1).StickerFish()->RemainValue, 60);
  // The new drag starts from the stored 60 and pays 5 x 12, which brings 540 to 600.
  Shake(again.StickerOf(1), 5);
  EXPECT_EQ(again.profile.Silver(), 600) << "100 fish in all";
}

}  // namespace
}  // namespace Gameplay
