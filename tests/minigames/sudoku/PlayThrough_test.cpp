// The Sudoku as a player meets it, from the mini-game collection and back, with the profile, the day's challenge
// and the analytics looked at afterwards.
#include <gmock/gmock.h>

#include "hub/challenges/ChallengeManager.h"
#include "hub/collection/MiniGameCollection.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/DailyChallenges.h"
#include "tests/support/Shot.h"
#include "tests/support/SudokuGame.h"

namespace MiniGames::Sudoku {
namespace {

using namespace testing;
using test_support::Answer;
using test_support::GridWithHoles;

// The challenge table is fixed and the real collection registered before the services start.
bool Prepare() {
  test_support::UseFixedChallengeTable();
  engine::SceneLoader::Register(C::Scenes::MiniGameCollection, Scenes::MiniGameCollection::Build);
  // The value has no meaning of its own; it lets the fixture call this as a member initialiser.
  return true;
}

struct SudokuPlayThrough : Test {
  engine::HeadlessHost host;
  // Declared between host and game, so the preparation runs once the host exists and before the
  // game's services start.
  bool prepared = Prepare();
  test_support::SudokuGame game{host, R"({"TutorialStep":3,"ExtraLife":1,"Silver":500})"};
  Profile::ProfileService& profile = game.profile;

  void FromTheCollection() {
    // Enters the Sudoku through the button that a player taps. The screens have to settle before
    // the button is looked up and again before the current scene is checked.
    Qx::SceneManager::Scene(C::Scenes::MiniGameCollection, true);
    test_support::SettleScreens(host);
    const auto* button = engine::GameObject::FindInWorld("SudokuGameBt");
    ASSERT_TRUE(button);
    host.Tap(engine::Canvas::LocalToScreen(button->transform()));
    test_support::SettleScreens(host);
    ASSERT_EQ(Qx::SceneManager::CurrentSceneName(), C::Scenes::MiniGames::Sudoku);
    host.Advance(0.5);
  }
  // Makes a mistake with real taps on the cell and the key, using a digit that a filled cell of
  // the row already holds. If there is none, nothing is tapped.
  void Clash(int cell) {
    for (const auto& peer : game.cell(cell).rowList) {
      if (peer->num && peer->num != game.cell(cell).num) {
        game.TapCell(cell);
        game.TapKey(peer->num);
        return;
      }
    }
  }
  // The interstitial, when one is up, is closed as a player closes it.
  void PastTheInterstitial() {
    // With no interstitial up, the close reports false and no time passes.
    if (AdsTestKit::CloseAdvert(host)) host.Advance(0.1);
  }
  std::string Text(const std::string& path) { return game.Find(path).GetComponent<engine::Text>()->text; }
};

TEST_F(SudokuPlayThrough, ALostEasyGameDeclinedAtThePanelPaysItsDigitsAndASolvedMediumOneCompletesTheChallenge) {
  test_support::MakeChallengeCurrent(profile, 3);  // solve an intermediate Sudoku within 5 minutes
  // A copy of the challenge as it stands before play, kept to show afterwards that the lost game
  // did not move it.
  const auto challenge = *Gameplay::Controllers::ChallengeManager::findAvailableProfileChallenge(3);
  // Levels 0 and 1 get the same grid, so the holes used below are right for either.
  for (int level : {0, 1}) test_support::OverrideLevel("Easy", level, GridWithHoles({0, 1, 2, 9, 10, 11}));
  test_support::OverrideLevel("Medium", 0, GridWithHoles({40}));

  FromTheCollection();
  EXPECT_EQ(Text("Canvas/StartMenu/Balance/TotalFish"), "x500");
  EXPECT_EQ(Text("Canvas/StartMenu/BestTime"), "00:00");
  game.Tap("Canvas/StartMenu/Play");
  game.Tap("Canvas/SelectMode/Easy");
  game.Tap("Canvas/Tutorial/Card/CloseTutorial", 1);
  EXPECT_EQ(Text("Canvas/Gameplay/Mode"), "BEGINNER");

  for (int cell : {0, 1}) {
    game.TapCell(cell);
    game.TapKey(Answer(cell));
  }
  // Two right digits at 12 each.
  EXPECT_EQ(Text("Canvas/Gameplay/Silver"), "x24");
  game.Tap("Canvas/Gameplay/Pencil");
  game.TapCell(11);
  game.TapKey(2), game.TapKey(6), game.TapKey(8);
  // The pencil is switched off again. Left on, the clashes below would write notes and no mistakes
  // would be counted.
  game.Tap("Canvas/Gameplay/Pencil");
  Clash(2);
  Clash(9);
  game.TapCell(10);
  test_support::Shot("sudoku-board");
  EXPECT_EQ(Text("Canvas/Gameplay/Mistakes"), "Mistake 2/3");
  // The third mistake after cells 2 and 9. Each clash uses a new cell, since a repeated one would
  // not count.
  Clash(10);
  ASSERT_TRUE(game.Find("Canvas/SecondChance").activeSelf());
  EXPECT_TRUE(game.menu().secondChanceGroup->boardExtralife->activeSelf()) << "the life form";
  test_support::Shot("sudoku-second-chance");
  game.Tap("Canvas/SecondChance/Panel/SkipBtn");
  PastTheInterstitial();
  host.Advance(2);
  ASSERT_TRUE(game.Find("Canvas/ResultBoard").activeSelf());
  EXPECT_EQ(game.menu().gameOver->SilverGameOver->Value(), "x24");
  // The 500 of the profile and the 24 earned: refusing the second chance still pays for the
  // digits.
  EXPECT_EQ(game.menu().gameOver->TotalSilversOnBoard->Value(), "524");
  test_support::Shot("sudoku-result-board");
  game.Tap("Canvas/ResultBoard/DeathGUI/CloseBt");
  test_support::SettleScreens(host);
  ASSERT_EQ(Qx::SceneManager::CurrentSceneName(), C::Scenes::MiniGameCollection);
  EXPECT_EQ(profile.Silver(), 524);
  // The life was offered on the panel but not taken, so it is still owned.
  EXPECT_EQ(profile.ExtraLife(), 1);
  const auto after = *Gameplay::Controllers::ChallengeManager::findAvailableProfileChallenge(3);
  // Identity, completion, percentage and value are compared together: losing an easy game brings
  // no progress.
  EXPECT_EQ(std::tie(after.Id, after.IsCompleted, after.CompletePercent, after.CompleteValue),
            std::tie(challenge.Id, challenge.IsCompleted, challenge.CompletePercent, challenge.CompleteValue));
  EXPECT_FALSE(after.IsCompleted);

  // Again, in the intermediate mode the day's challenge asks for, on a puzzle one digit short.
  FromTheCollection();
  EXPECT_TRUE(game.Find("Canvas/StartMenu/Continue").activeSelf());
  test_support::Shot("sudoku-start-menu");
  game.Tap("Canvas/StartMenu/Play");
  game.Tap("Canvas/SelectMode/Medium", 1);
  game.TapCell(40);
  game.TapKey(Answer(40));
  // Covers the 1.15 s closing wave, after which an interstitial may stand in front of the result
  // board. The longer wait that follows lets the counters on the board run out.
  host.Advance(1.3);
  PastTheInterstitial();
  host.Advance(1.5);
  ASSERT_TRUE(game.Find("Canvas/ResultBoard").activeSelf());
  EXPECT_EQ(game.menu().gameOver->SilverGameOver->Value(), "x33") << "the completing digit, paid too";
  // 524 from the first game and 33 from this one. A single digit was entered, so the whole amount
  // comes from that entry.
  EXPECT_EQ(profile.Silver(), 557);
  EXPECT_TRUE(GameManager::BreakBestTime());
  // The puzzle was solved within seconds in the mode the challenge names, well inside its five
  // minutes.
  EXPECT_TRUE(Gameplay::Controllers::ChallengeManager::findAvailableProfileChallenge(3)->IsCompleted);
  EXPECT_THAT(test_support::AnalyticsEvents(),
              Contains(AllOf(StartsWith("GAMEOVER_MINI_GAME"), HasSubstr("sudoku"))));
  game.Tap("Canvas/ResultBoard/DeathGUI/CloseBt");
  test_support::SettleScreens(host);
  EXPECT_EQ(Qx::SceneManager::CurrentSceneName(), C::Scenes::MiniGameCollection);
  // Holds for the whole run: both games and each change of scene.
  EXPECT_THAT(host.log().Errors(), IsEmpty());
}

}  // namespace
}  // namespace MiniGames::Sudoku
