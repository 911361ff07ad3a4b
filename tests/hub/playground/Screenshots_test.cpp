/*
 * Opens the three playgrounds in turn, brings up a locked sticker's hint in each and draws the
 * result, also checking that nothing logs an error. The pictures are written only when a folder is
 * given.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/render/SoftwareDisplay.h"
#include "tests/hub/playground/PlaygroundScreen.h"

// Each playground as a player sees it. To look: KIVO_SHOTS=/some/folder hub_tests --gtest_filter='PlaygroundShots.*'
namespace {

using namespace engine;

TEST(PlaygroundShots, EachPlaygroundWithItsStickersHintAndFish) {
  HeadlessHost host;
  test_support::PlaygroundScreen playground(host, R"({"TutorialStep":3,"Silver":500,"Gold":4,"UnlockPlaygroundCount":3,
    "Stickers":[{"Id":1,"PlaygroundId":0},{"Id":11,"PlaygroundId":0},{"Id":6,"PlaygroundId":0},
                {"Id":101,"PlaygroundId":1},{"Id":106,"PlaygroundId":1},{"Id":201,"PlaygroundId":2}],
    "LastTimeResetStickerFish":"2024-05-15T11:59:00",
    "CurrentStickerFishIds":[{"Id":1,"CurrencyType":1,"RemainValue":100,"Enabled":true}]})");
  // Null when the variable is unset: the scenes are still drawn, but no file is written.
  const char* folder = std::getenv("KIVO_SHOTS");
  SoftwareDisplay display;
  for (int id = 0; id < 3; ++id) {
    playground.Open(id);
    auto& world = playground.World();
    // A locked sticker's hint, then (on the first) a fish out of a shake.
    const auto& stickers = world.stickers();
    const auto locked = std::ranges::find_if(stickers, [](const auto& s) { return !s->IsUnlocked(); });
    // Has to stop the test here, since the next line dereferences the iterator.
    ASSERT_NE(locked, stickers.end());
    host.Tap(playground.OnScreen(**locked));
    host.Step();
    EXPECT_NE(world.currentUnlockPanel(), nullptr);
    if (id == 0) {
      const Vec2 start = playground.OnScreen(playground.StickerOf(1));
      // The steps between the pointer actions let each be handled as its own frame, and the last
      // twelve give the fish time to come out before the drawing.
      host.Pointer(PointerInput::Action::Down, start);
      host.Step(2);
      host.Pointer(PointerInput::Action::Move, start + Vec2{30, 0});
      host.Step(2);
      host.Pointer(PointerInput::Action::Move, start + Vec2{100, 0});
      host.Step(12);
    }
    display.Draw();
    if (folder) display.SavePng(std::string(folder) + "/playground-" + std::to_string(id) + ".png");
    // Ends the first playground's drag, which would otherwise still be held when the next one
    // opens.
    host.Pointer(PointerInput::Action::Up,
                 playground.OnScreen(playground.StickerOf(id == 0 ? 1 : stickers[0]->data().Id)));
    test_support::SettleScreens(host);
  }
  EXPECT_THAT(host.log().Errors(), testing::IsEmpty());
}

}  // namespace
