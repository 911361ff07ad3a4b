// A player's road through the gacha on the game's real scenes: the machine opened for playground 0 as the
// playground's button opens it, two spins, the result closed, and Back; then what was saved and reported.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "framework/scenes/SceneManager.h"
#include "framework/utils/XRandom.h"
#include "hub/gacha/GachaMachine.h"
#include "framework/scenes/ScreenBuilder.h"
#include "hub/scenes/PlaygroundData.h"
#include "platform/scene/SceneLoader.h"
#include "platform/sdk/ads/view/AdLayer.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/PlayerProfile.h"
#include "tests/support/Screens.h"
#include "tests/support/Shot.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::HasSubstr;
using Screens = Qx::SceneManager;

std::string OwnedOfFirstPlayground(int owned) {
  std::string list;
  for (int id = 1; id <= owned; ++id)
    list += (list.empty() ? "" : ",") + std::string(R"({"Id":)") + std::to_string(id) + R"(,"PlaygroundId":0})";
  return "[" + list + "]";
}

// Stands for a screen while the game has none of that name.
struct StandIn : Qx::Controller {
  std::string SceneName() const override { return "Playground"; }
};

struct GachaPlaythrough : testing::Test {
  void StartOnTheGacha(int owned, int silver) {
    test_support::WriteProfile(R"({"TutorialStep":3,"PlayTimes":5,"Silver":)" + std::to_string(silver) +
                               R"(,"Stickers":)" + OwnedOfFirstPlayground(owned) + "}");
    Game::Launch();
    if (!SceneLoader::IsRegistered("Playground")) SceneLoader::Register("Playground", [] { Qx::BuildScreen<StandIn>(); });
    ASSERT_TRUE(host.StepUntil([] { return Screens::Top() != nullptr; }, 600));
    test_support::SettleScreens(host);
    bannerBefore = host.StepUntil([] { return ads::AdLayer::Get().banner() != nullptr; }, 300);
    Screens::Scene("Gacha", true, std::make_shared<Gacha::GachaMachine::GachaMachineData>(0));
    test_support::SettleScreens(host);
    ASSERT_EQ(Screens::CurrentSceneName(), "Gacha");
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
  bool bannerBefore = false;
};

TEST_F(GachaPlaythrough, TwoSpinsAreSavedAndReported) {
  StartOnTheGacha(4, 2500);
  EXPECT_TRUE(bannerBefore) << "the home screen's banner";
  EXPECT_EQ(ads::AdLayer::Get().banner(), nullptr) << "no banner over the machine";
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
  ASSERT_EQ(Screens::CurrentSceneName(), "Playground");
  const auto* back = dynamic_cast<const Scenes::PlaygroundData*>(Screens::Top()->SceneData().Data.get());
  EXPECT_TRUE(back && back->PlaygroundId == 0);

  host.engine().Quit();
  const auto saved = nlohmann::json::parse(test_support::ReadProfile());
  EXPECT_EQ(saved.at("Silver"), 500);
  std::vector<int> stickers;
  for (const auto& sticker : saved.at("Stickers")) stickers.push_back(sticker.at("Id"));
  EXPECT_THAT(stickers, Contains(first));
  EXPECT_THAT(stickers, Contains(second));
  EXPECT_EQ(stickers.size(), first == second ? 5u : 6u);
  EXPECT_THAT(test_support::AnalyticsEvents("event_logging"), Contains("SCREEN_VIEW(SCREEN_ID:text=scr_gacha)"));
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
