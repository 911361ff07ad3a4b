#include "hub/widgets/FishPanel.h"

#include <gmock/gmock.h>

#include "platform/ui/Builders.h"
#include "tests/support/PlayerProfile.h"
#include "tests/support/TestAudio.h"

namespace {

using namespace engine;
using testing::ElementsAre;

struct FishPanelTest : testing::Test {
  HeadlessHost host;
  AudioPlayer& audio = InstallAudioPlayer();
  Profile::ProfileService& profile = test_support::StartProfile(host, R"({"TutorialStep":3,"Gold":7,"Silver":1000})");
  EventSystem& events = MakeEventSystem();
  UI::FishPanel& panel = UI::FishPanel::Make(MakeCanvas(nullptr, "Canvas").gameObject(), {0, -200});

  std::vector<std::string> FiguresShown(int reward, int start) {
    std::vector<std::string> figures;
    panel.SilverFishValue->SetValue("");
    panel.IncreaseSilverFish(reward, start);
    for (int frame = 0; frame < 90; ++frame, host.Step()) {
      const std::string& shown = panel.SilverFishValue->Value();
      if (!shown.empty() && (figures.empty() || figures.back() != shown)) figures.push_back(shown);
    }
    return figures;
  }
};

TEST_F(FishPanelTest, CountsUpToTheBalanceEvenWhileTheGameIsPaused) {
  host.Step();
  EXPECT_EQ(panel.GoldFishValue->Value(), "7");
  Time::SetTimeScale(0);
  EXPECT_THAT(FiguresShown(100, 975), ElementsAre("985", "995", "1000"));
  EXPECT_THAT(FiguresShown(3, 997), ElementsAre("998", "999", "1000"));
  EXPECT_THAT(FiguresShown(100, 5000), ElementsAre("1000"));
  EXPECT_EQ(TimesPlayed("fish_raise"), 3);
}

TEST_F(FishPanelTest, LeadsToTheShopOnlyWhileShown) {
  int visits = 0;
  panel.OnGoShop = [&] { ++visits; };
  const Vec2 button = Canvas::LocalToScreen(panel.GoGoldShopBtn->transform());
  panel.OnShown();
  host.Tap(button);
  panel.OnHidden();
  host.Tap(button);
  EXPECT_EQ(visits, 1);
}

}  // namespace
