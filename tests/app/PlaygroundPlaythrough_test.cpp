/*
 * Drives one launched game with pointer input and stepped frames, then compares the live profile,
 * the saved JSON and the analytics log. The steps build on each other: the shaken-out silver must
 * land before the counter is read, the pan brings the locked sticker into view for the tap, and
 * pausing writes the profile that the last checks parse.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "framework/scenes/ScreenBuilder.h"
#include "hub/playground/Playground.h"
#include "platform/scene/SceneLoader.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/PlayerProfile.h"
#include "tests/support/Screens.h"

// The real game from a seeded data folder: a player shakes a sticker empty, pans, and asks about a locked one.
namespace {

using namespace engine;
using Action = PointerInput::Action;
using Gameplay::Components::Sticker;

// Reports Home's scene name and nothing more, which is enough to end the wait on the current
// scene.
struct HomeStandIn : Qx::Controller {
  std::string SceneName() const override { return C::Scenes::Home; }
};

TEST(PlaygroundPlaythrough, ShakeFiveFishOutPanGlideAndAskAboutALockedSticker) {
  HeadlessHost host;
  // Sticker 1 starts with 100 left to give. Five shakes of 20 empty it, so silver ends at 250 +
  // 100 = 350 and the saved fish list is empty.
  test_support::WriteProfile(R"({"TutorialStep":3,"Silver":250,"PlayTimes":4,
    "Stickers":[{"Id":1,"PlaygroundId":0},{"Id":11,"PlaygroundId":0}],
    "LastTimeResetStickerFish":"2024-05-15T11:59:00",
    "CurrentStickerFishIds":[{"Id":1,"CurrencyType":1,"RemainValue":100,"Enabled":true}]})");
  Game::Launch();
  // The start-up goes to the home screen, whose own issue may not have landed.
  if (!SceneLoader::IsRegistered(C::Scenes::Home)) {
    SceneLoader::Register(C::Scenes::Home, [] { Qx::BuildScreen<HomeStandIn>(); });
  }
  ASSERT_TRUE(host.StepUntil([] { return Qx::SceneManager::CurrentSceneName() == C::Scenes::Home; }));
  test_support::SettleScreens(host);

  // As the home screen's playground button does.
  Qx::SceneManager::Scene(C::Scenes::Playground, true, std::make_shared<Scenes::PlaygroundData>(0));
  test_support::SettleScreens(host);
  auto& screen = *static_cast<Scenes::Playground*>(Qx::SceneManager::Top());
  auto& world = *screen.PlaygroundController;
  // The search result is dereferenced unchecked, so the id must be one the playground holds;
  // locked stickers are found too.
  const auto sticker = [&](int id) -> Sticker& {
    return **std::ranges::find_if(world.stickers(), [id](const auto& s) { return s->data().Id == id; });
  };
  const auto onScreen = [](const Sticker& s) { return Camera::main()->WorldToScreenPoint(s.transform().position()); };

  // Back and forth, 90 pixels (1.8 units) a step: the first step starts the drag, each later one shakes.
  const Vec2 press = onScreen(sticker(1));
  host.Pointer(Action::Down, press);
  // Offsets count from the press point, not from the previous move. Six moves make one drag start
  // and five shakes.
  for (const float x : {10.0f, 100.0f, 10.0f, 100.0f, 10.0f, 100.0f}) host.Pointer(Action::Move, press + Vec2{x, 0});
  host.Pointer(Action::Up, press + Vec2{100, 0});
  host.Advance(3);  // the fish land
  EXPECT_EQ(G::ProfileService()->Silver(), 350);
  EXPECT_TRUE(screen.IsCompleteDrag());
  EXPECT_EQ(screen.PlaygroundController->FishPanel().SilverFishValue->Value(), "350");

  const auto cameraX = [&] { return world._cameraTarget->localPosition().x; };
  // The finger goes 200 pixels left, which is 4 units at 50 pixels a unit, so the bound of 3
  // leaves some slack.
  host.Drag({450, 700}, {250, 700}, 4);
  const float released = cameraX();
  EXPECT_GT(released, 3) << "the camera follows the finger";
  host.Advance(1);
  EXPECT_GT(cameraX(), released + 0.5f) << "and glides on";
  // Exact equality a second later demands that the glide has ended, not merely slowed.
  const float stopped = cameraX();
  host.Advance(1);
  EXPECT_EQ(cameraX(), stopped);

  // The hedgehog, now in view.
  const Sticker& locked = sticker(3);
  ASSERT_FALSE(locked.IsUnlocked());
  // The screen point is computed after the camera rests; one taken before the pan would miss the
  // sticker.
  host.Tap(onScreen(locked));
  ASSERT_NE(world.currentUnlockPanel(), nullptr);
  EXPECT_EQ(world.currentUnlockPanel()->Find("Name")->GetComponent<Text>()->text, "Hedgehog");
  host.Tap({270, 650});
  EXPECT_EQ(world.currentUnlockPanel(), nullptr);

  host.engine().SetPaused(true);  // the background save
  const auto saved = nlohmann::json::parse(test_support::ReadProfile());
  EXPECT_EQ(saved.at("Silver"), 350);
  EXPECT_TRUE(saved.at("CurrentStickerFishIds").empty());
  const auto& puppy = saved.at("Stickers").at(0);
  EXPECT_TRUE(puppy.at("IsUpdatePosition").get<bool>());
  EXPECT_NEAR(puppy.at("PositionX").get<float>(), sticker(1).GetCurrentPosition().x, 1e-4);
  EXPECT_NE(puppy.at("PositionX").get<float>(), -0.78f);

  std::vector<std::string> earned;
  for (const std::string& event : test_support::AnalyticsEvents()) {
    if (event.starts_with("RESOURCE_EARN")) earned.push_back(event);
  }
  // Each shake reports its own event of 20, rather than one event for the whole 100.
  ASSERT_EQ(earned.size(), 5u);
  for (const std::string& event : earned) {
    EXPECT_THAT(event, testing::HasSubstr("shake_kivo_sticker"));
    EXPECT_THAT(event, testing::HasSubstr("scr_playground"));
    EXPECT_THAT(event, testing::HasSubstr("=20"));
  }
  EXPECT_THAT(host.log().Errors(), testing::IsEmpty());
}

}  // namespace
