/*
 * Checks the in-game box that shows a challenge's progress, fed with what the challenge manager
 * returns. The box hides itself when there is nothing to show for the game, but does not switch
 * itself back on, so the test reactivates it between steps.
 */
#include "hub/challenges/DailyChallengeProcess.h"

#include <gmock/gmock.h>

#include "hub/challenges/ChallengeManager.h"
#include "platform/ui/Builders.h"
#include "tests/support/DailyChallenges.h"
#include "tests/support/PlayerProfile.h"

namespace UI {
namespace {

using namespace engine;
using Gameplay::Controllers::ChallengeManager;

TEST(DailyChallengeProcessTest, HidesForAnotherGamesChallengeAndTurnsGreenOnceComplete) {
  HeadlessHost host;
  test_support::UseFixedChallengeTable();
  test_support::StartProfile(host, R"({"TutorialStep":3})");
  auto& box = DailyChallengeProcess::Make(MakeCanvas(nullptr, "Canvas").gameObject(), {});
  host.Step();

  box.Init(ChallengeManager::findAvailableProfileChallenge(4));  // no challenge today
  EXPECT_FALSE(box.gameObject().activeSelf());
  // Made visible again, or the next check would pass merely because the box was still hidden.
  box.gameObject().SetActive(true);
  box.Init(ChallengeManager::findAvailableProfileChallenge(5));  // not the current one
  EXPECT_FALSE(box.gameObject().activeSelf());

  box.Init(ChallengeManager::UpdateChallenge(2, 400, -1, true, 0, false));
  EXPECT_FALSE(box.gameObject().activeSelf()) << "the box never shows itself";
  box.gameObject().SetActive(true);
  // The update runs with forceSave off, so repeating it gives 400 again and not 800.
  box.Init(ChallengeManager::UpdateChallenge(2, 400, -1, true, 0, false));
  EXPECT_EQ(box._progressBar->_progressText->Value(), "400/1000");
  EXPECT_EQ(box._rewardFishText->Value(), "100");
  EXPECT_TRUE(box._boardNomal->activeSelf());
  // 1200 points exceed the target of 1000, so the text is capped and the boards swap.
  box.Init(ChallengeManager::UpdateChallenge(2, 1200, -1, true, 0, false));
  EXPECT_EQ(box._progressBar->_progressText->Value(), "1000/1000");
  EXPECT_FALSE(box._boardNomal->activeSelf());
  EXPECT_TRUE(box._boardSuccess->activeSelf());
}

}  // namespace
}  // namespace UI
