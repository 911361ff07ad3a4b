// A player's road through the gacha on the game's real scenes: Home, the first playground and its gacha button,
// two spins, the result closed, and Back to the playground with the won stickers; then what was saved and reported.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "app/Game.h"
#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "framework/utils/XRandom.h"
#include "hub/effects/GenerateFishEffect.h"
#include "hub/gacha/GachaMachine.h"
#include "hub/playground/Playground.h"
#include "platform/sdk/ads/view/AdLayer.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/PlayerProfile.h"
#include "tests/support/Screens.h"
#include "tests/support/ShownEffects.h"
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
std::string SeededProfile(int owned, int silver, int gold) {
  // Owning eight or more, the player has the second playground already.
  return R"({"TutorialStep":3,"PlayTimes":5,"Silver":)" + std::to_string(silver) + R"(,"Gold":)" +
         std::to_string(gold) + R"(,"Stickers":)" + OwnedOfFirstPlayground(owned) + R"(,"UnlockPlaygroundCount":)" +
         (owned >= 8 ? "2" : "1") +
         R"(,"LastTimeClaimDailyReward":"2024-05-15T08:00:00","LastTimeResetDailyReward":"2024-05-01T09:00:00"})";
}

struct GachaPlaythrough : testing::Test {
  // Home, its first playground page, and the playground's gacha button.
  void StartOnTheGacha(int owned, int silver, int gold = 0) {
    test_support::WriteProfile(SeededProfile(owned, silver, gold));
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
    machine = dynamic_cast<Gacha::GachaMachine*>(Screens::Top());
  }
  void Tap(const char* name) {
    ASSERT_TRUE(host.WaitFor(name)) << name;
    ASSERT_TRUE(host.TapOn(name)) << name;
  }
  // Also while the shop covers it.
  Gacha::GachaMachine& Machine() { return *machine; }
  void SpinToTheResult() {
    Tap("ButtonSpin");
    host.Advance(13);
  }
  std::vector<GameObject*> ShownEffects() { return test_support::ShownEffects(*Machine().EffectController); }

  HeadlessHost host;
  bool bannerOnThePlayground = false;
  Handle<Gacha::GachaMachine> machine;
};

TEST_F(GachaPlaythrough, TwoSpinsFromThePlaygroundAreSavedReportedAndLaidOut) {
  StartOnTheGacha(4, 2500);
  EXPECT_TRUE(bannerOnThePlayground);
  EXPECT_EQ(ads::AdLayer::Get().banner(), nullptr) << "no banner over the machine";
  const auto* record =
      dynamic_cast<const Gacha::GachaMachine::GachaMachineData*>(Screens::Top()->SceneData().Data.get());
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

// Seed 4 draws a new sticker and then an owned one. Back is tapped as soon as it shows, before the first result's
// message; the second result has no "new" badge, and the owned sticker's gold fish reaches the counter.
TEST_F(GachaPlaythrough, BackAtOnceLeavesNoNewBadgeOnTheNextResult) {
  Game::SeedRandom(4);
  StartOnTheGacha(4, 2500);
  Tap("ButtonSpin");
  ASSERT_TRUE(host.WaitFor("ButtonBack", 900));
  ASSERT_TRUE(host.TapOn("ButtonBack"));
  host.Advance(3);
  EXPECT_FALSE(Machine().BoardGetSticker->activeInHierarchy());
  EXPECT_THAT(ShownEffects(), testing::IsEmpty());
  SpinToTheResult();
  ASSERT_EQ(Machine().lbMessage->Value(), "You get a\nKivo sticker");
  test_support::Shot("gacha-owned-after-new");
  EXPECT_FALSE(Machine().NewIconSticker->activeInHierarchy());
  EXPECT_EQ(G::ProfileService()->Gold(), 1);
  EXPECT_EQ(Machine().lbGoldrFish->Value(), "1");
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

// Every sticker of the first playground is owned, so a spin pays one gold and sends a fish to the gold counter.
// The shop covers the machine at one of two moments of that fish: before it is made, or while it waits between its
// hop and its flight. Once the shop is closed the fish lands and goes, the counter shows the profile's gold, and
// the gold was paid once.
enum class ShopOpens { BeforeTheFish, BetweenItsArcs };

struct GachaUnderTheShop : GachaPlaythrough, testing::WithParamInterface<ShopOpens> {
  bool TimeToOpenTheShop() {
    if (GetParam() == ShopOpens::BeforeTheFish) return Machine().IsSpinFinish;
    const auto shown = ShownEffects();
    if (shown.empty()) return false;
    const auto& mover = *shown.front()->GetComponent<Gameplay::Components::GenerateFishEffect>()->BezierJump;
    // Landed from its hop and set for its flight to the counter, which has not begun.
    return mover._velocity == 8 * 130 && !mover._doMove && mover._movedTime == 0;
  }
};

TEST_P(GachaUnderTheShop, TheOwnedStickersGoldFishLandsOnceTheShopCloses) {
  const std::string when = GetParam() == ShopOpens::BeforeTheFish ? "before-the-fish" : "between-its-arcs";
  StartOnTheGacha(15, 1500, 7);
  Tap("ButtonSpin");
  ASSERT_TRUE(host.StepUntil([&] { return TimeToOpenTheShop(); }, 900));
  Tap("ShopBt");
  test_support::SettleScreens(host);
  ASSERT_EQ(Screens::Top()->SceneName(), C::Scenes::Shop);
  ASSERT_FALSE(Machine().gameObject().activeInHierarchy()) << "the shop hides the machine";
  host.Advance(3);  // past the fish's making, when the shop came first
  Tap("CloseBt");
  test_support::SettleScreens(host);
  ASSERT_EQ(Screens::Top()->SceneName(), C::Scenes::GachaMachine);
  test_support::Shot("gacha-after-the-shop-" + when);

  host.Advance(6);
  EXPECT_THAT(ShownEffects(), testing::IsEmpty()) << "no fish left over the machine";
  EXPECT_EQ(G::ProfileService()->Gold(), 8) << "one gold for the owned sticker, once";
  EXPECT_EQ(Machine().lbGoldrFish->Value(), "8");
  EXPECT_EQ(Machine().lbSliverFish->Value(), "500");
  EXPECT_EQ(Machine().lbMessage->Value(), "You get a\nKivo sticker");
  test_support::Shot("gacha-after-the-fish-" + when);

  host.engine().Quit();
  const auto saved = nlohmann::json::parse(test_support::ReadProfile());
  EXPECT_EQ(saved.at("Gold"), 8);
  EXPECT_EQ(saved.at("Silver"), 500);
  std::vector<std::string> screens;
  for (const auto& event : test_support::AnalyticsEvents("event_logging")) {
    if (event.starts_with("SCREEN_VIEW")) screens.push_back(event);
  }
  EXPECT_THAT(screens,
              testing::ElementsAre("SCREEN_VIEW(SCREEN_ID:text=scr_home)", "SCREEN_VIEW(SCREEN_ID:text=scr_playground)",
                                   "SCREEN_VIEW(SCREEN_ID:text=scr_gacha)", "SCREEN_VIEW(SCREEN_ID:text=scr_shop)",
                                   "SCREEN_VIEW(SCREEN_ID:text=scr_gacha)"));
  EXPECT_THAT(host.log().Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Moments, GachaUnderTheShop,
                         testing::Values(ShopOpens::BeforeTheFish, ShopOpens::BetweenItsArcs), [](const auto& info) {
                           return info.param == ShopOpens::BeforeTheFish ? "BeforeTheFish" : "BetweenItsArcs";
                         });

}  // namespace
