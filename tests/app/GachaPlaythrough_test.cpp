// A player's road through the gacha on the game's real scenes: Home, the first playground and its gacha button,
// two spins, the result closed, and Back to the playground with the won stickers; then what was saved and reported.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "app/Game.h"
#include "framework/scenes/SceneManager.h"
#include "framework/utils/XRandom.h"
#include "hub/gacha/GachaMachine.h"
#include "hub/playground/Playground.h"
#include "framework/startup/C.h"
#include "platform/sdk/ads/view/AdLayer.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/PlayerProfile.h"
#include "tests/support/Screens.h"
#include "tests/support/Shot.h"

namespace {

using namespace engine;
using testing::Contains;
using Screens = Qx::SceneManager;

std::string OwnedOfFirstPlayground(int owned) {
  std::string list;
  for (int id = 1; id <= owned; ++id)
    list += (list.empty() ? "" : ",") + std::string(R"({"Id":)") + std::to_string(id) + R"(,"PlaygroundId":0})";
  return "[" + list + "]";
}

// The calendar was claimed this morning, so Home opens no popup over its playground pages.
std::string SeededProfile(int owned, int silver) {
  return R"({"TutorialStep":3,"PlayTimes":5,"Silver":)" + std::to_string(silver) + R"(,"Stickers":)" +
         OwnedOfFirstPlayground(owned) +
         R"(,"LastTimeClaimDailyReward":"2024-05-15T08:00:00","LastTimeResetDailyReward":"2024-05-01T09:00:00"})";
}

struct GachaPlaythrough : testing::Test {
  // Home, its first playground page, and the playground's gacha button.
  void StartOnTheGacha(int owned, int silver) {
    test_support::WriteProfile(SeededProfile(owned, silver));
    Game::Launch();
    ASSERT_TRUE(host.StepUntil([] { return Screens::CurrentSceneName() == C::Scenes::Home; }, 600));
    test_support::SettleScreens(host);
    Tap("PlaygroundBtn0");
    test_support::SettleScreens(host);
    ASSERT_EQ(Screens::CurrentSceneName(), C::Scenes::Playground);
    bannerOnThePlayground = ads::AdLayer::Get().banner() != nullptr ||
                            host.StepUntil([] { return ads::AdLayer::Get().banner() != nullptr; }, 300);
    Tap("MoreStickerBtn");
    test_support::SettleScreens(host);
    ASSERT_EQ(Screens::CurrentSceneName(), C::Scenes::GachaMachine);
  }
  void Tap(const char* name) {
    ASSERT_TRUE(host.WaitFor(name)) << name;
    ASSERT_TRUE(host.TapOn(name)) << name;
  }
  Gacha::GachaMachine& Machine() { return *dynamic_cast<Gacha::GachaMachine*>(Screens::Top()); }
  void SpinToTheResult() {
    Tap("ButtonSpin");
    host.Advance(13);
  }

  HeadlessHost host;
  bool bannerOnThePlayground = false;
};

TEST_F(GachaPlaythrough, TwoSpinsFromThePlaygroundAreSavedReportedAndLaidOut) {
  StartOnTheGacha(4, 2500);
  EXPECT_TRUE(bannerOnThePlayground);
  EXPECT_EQ(ads::AdLayer::Get().banner(), nullptr) << "no banner over the machine";
  const auto* record = dynamic_cast<const Gacha::GachaMachine::GachaMachineData*>(Screens::Top()->SceneData().Data.get());
  ASSERT_TRUE(record);
  EXPECT_EQ(record->PlaygroundId, 0);

  SpinToTheResult();
  EXPECT_EQ(Machine().lbMessage->Value(), "You get a new\nKivo sticker");
  const int first = Machine().CurrentStickerId();
  Tap("ButtonBack");
  host.Step();
  SpinToTheResult();
  const int second = Machine().CurrentStickerId();
  Tap("ButtonBack");
  host.Step();
  EXPECT_EQ(Machine().lbSliverFish->Value(), "500");
  Tap("ButtonBack");
  test_support::SettleScreens(host);
  ASSERT_EQ(Screens::CurrentSceneName(), C::Scenes::Playground);
  auto& playground = *dynamic_cast<Scenes::Playground*>(Screens::Top());
  EXPECT_EQ(playground.data().PlaygroundId, 0);
  host.StepUntil([] { return ads::AdLayer::Get().banner() != nullptr; }, 300);
  EXPECT_NE(ads::AdLayer::Get().banner(), nullptr) << "the banner back over the playground";

  // The won stickers stand on the ground where the table puts them, as figures, beside the four owned before.
  std::vector<int> standing;
  for (const auto& sticker : playground.PlaygroundController->stickers()) {
    if (!sticker->IsUnlocked()) continue;
    standing.push_back(sticker->data().Id);
    EXPECT_TRUE(sticker->UnlockState().activeInHierarchy()) << sticker->data().Id;
    const Vec3 at = sticker->GetCurrentPosition();
    EXPECT_EQ(Vec2(at.x, at.y), sticker->data().Position) << sticker->data().Id;
  }
  const std::set<int> owned{1, 2, 3, 4, first, second};
  EXPECT_THAT(standing, testing::UnorderedElementsAreArray(owned));
  test_support::Shot("gacha-playthrough-back-on-the-playground");

  host.engine().Quit();
  const auto saved = nlohmann::json::parse(test_support::ReadProfile());
  EXPECT_EQ(saved.at("Silver"), 500);
  std::vector<int> stickers;
  for (const auto& sticker : saved.at("Stickers")) stickers.push_back(sticker.at("Id"));
  EXPECT_THAT(stickers, testing::UnorderedElementsAreArray(standing));
  const auto events = test_support::AnalyticsEvents("event_logging");
  EXPECT_THAT(events, Contains("BUTTON_TAP(BUTTON_ID:text=btn_gacha_playground)"));
  EXPECT_THAT(events, Contains("SCREEN_VIEW(SCREEN_ID:text=scr_gacha)"));
  EXPECT_THAT(events, Contains("SCREEN_VIEW(SCREEN_ID:text=scr_playground)"));
  EXPECT_THAT(host.log().Errors(), testing::IsEmpty());
}

TEST_F(GachaPlaythrough, TheEighthStickerUnlocksTheNextPlayground) {
  StartOnTheGacha(7, 1000);
  // A seed whose first draw is a new sticker's.
  std::uint32_t seed = 1;
  for (Utils::XRandom::Seed(seed); Utils::XRandom::Range(0, 100) >= 60; Utils::XRandom::Seed(++seed)) {
  }
  ASSERT_TRUE(host.WaitFor("ButtonSpin"));
  Utils::XRandom::Seed(seed);
  SpinToTheResult();
  ASSERT_TRUE(host.WaitFor("You have unlocked Sandy Beach!"));
  test_support::Shot("gacha-playthrough-unlocked");
  Tap("OKBt");
  test_support::SettleScreens(host);
  EXPECT_EQ(Screens::Top()->SceneName(), "Gacha");
}

}  // namespace
