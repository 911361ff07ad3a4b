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

  // What the counter shows over a reward's count, from `shownBefore` (nothing, by default).
  std::vector<std::string> FiguresShown(int reward, int start, const std::string& shownBefore = "") {
    std::vector<std::string> figures;
    panel.SilverFishValue->SetValue(shownBefore);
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

// The panel read the new balance before the reward's coin landed (a shop covered the screen and it refreshed
// when shown again): the count goes on from what it shows and never takes the figure down. A figure above the
// balance shows a spend, and comes down to it.
TEST_F(FishPanelTest, ACountStartsFromTheFigureShownWhenThatIsHigher) {
  host.Step();
  EXPECT_THAT(FiguresShown(100, 900, "1000"), ElementsAre("1000"));
  EXPECT_THAT(FiguresShown(100, 900, "950"), ElementsAre("950", "960", "970", "980", "990", "1000"));
  EXPECT_THAT(FiguresShown(100, 900, "880"),
              ElementsAre("880", "910", "920", "930", "940", "950", "960", "970", "980", "990", "1000"));
  EXPECT_THAT(FiguresShown(100, 900, "1200"), ElementsAre("1200", "1000"));
}

// A reward paid with its challenge's mark, ahead of its coin: the counter leaves it out until the coin's count
// brings it, or until the panel is hidden, as the screen that covers it shows the whole balance.
TEST_F(FishPanelTest, SilverOnItsWayIsLeftOutUntilItsCountOrUntilThePanelIsHidden) {
  host.Step();
  profile.AddSilver(100);
  panel.HoldSilver(100);
  EXPECT_EQ(panel.SilverFishValue->Value(), "1000");
  panel.RefreshData();
  EXPECT_EQ(panel.SilverFishValue->Value(), "1000") << "a screen's refresh";
  host.Advance(1);
  panel.IncreaseSilverFish(100, 1000);
  host.Advance(0.1);
  panel.RefreshData();
  EXPECT_EQ(panel.SilverFishValue->Value(), "1000") << "held until the count begins";
  host.Advance(1);
  EXPECT_EQ(panel.SilverFishValue->Value(), "1100");
  panel.RefreshData();
  EXPECT_EQ(panel.SilverFishValue->Value(), "1100") << "nothing is held once counted";

  profile.AddSilver(100);
  panel.HoldSilver(100);
  EXPECT_EQ(panel.SilverFishValue->Value(), "1100");
  panel.gameObject().SetActive(false);
  panel.gameObject().SetActive(true);
  EXPECT_EQ(panel.SilverFishValue->Value(), "1200") << "shown again after a cover";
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
