// How a Sudoku ends: the bonus and the payment, the best time, the closing wave, the second chances and the latch
// that keeps a finished puzzle from ending twice.
#include <gmock/gmock.h>

#include "minigames/sudoku/GameOverUI.h"
#include "minigames/sudoku/SecondChance.h"
#include "platform/sdk/ads/AdScript.h"
#include "platform/settings/Config.h"
#include "services/analytics/TrackingManager.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/Shot.h"
#include "tests/support/SudokuBoard.h"

namespace MiniGames::Sudoku {
namespace {

using namespace testing;
using test_support::Answer;
using test_support::GridWithHoles;
using Mode = GameManager::GameModeType;

// A search from position 0 backwards can match only at the start, so this counts the events whose
// text begins with the prefix. The comparison adds 1 or 0.
int CountEvents(const std::string& prefix) {
  int count = 0;
  for (const auto& event : test_support::AnalyticsEvents()) count += event.rfind(prefix, 0) == 0;
  return count;
}

// Where a control stands on the screen, in pixels.
engine::Rect ScreenArea(const engine::Component& control) {
  // The two corners are converted from the control's own space to pixels, so areas of controls
  // with different parents can be compared.
  const engine::Rect local = engine::RectTransform::Of(control.gameObject()).rect();
  return engine::Rect::FromCorners(engine::Canvas::LocalToScreen(control.transform(), local.min()),
                                   engine::Canvas::LocalToScreen(control.transform(), local.max()));
}
engine::Rect ScreenArea(const engine::GameObject& object) { return ScreenArea(object.transform()); }

struct SudokuEnd : Test {
  // The rewarded fill is set before the scene asks for its first video.
  explicit SudokuEnd(const std::string& profileJson = R"({"TutorialStep":3,"Silver":1000})", int rewardedFill = 100)
      : rewardedFill((engine::Config::Set("ads.rewarded_fill_percent", std::to_string(rewardedFill)), rewardedFill)),
        play(host, profileJson) {}
  bool BoardShown() { return play.game.Find("Canvas/ResultBoard").activeSelf(); }
  bool PanelShown() { return play.game.Find("Canvas/SecondChance").activeSelf(); }
  // Waits out the closing wave and, if one is shown, closes the interstitial.
  void ToResultBoard() {
    // The wave takes nine steps of 0.05 s and then 0.7 s, 1.15 s in all, so 1.3 s is past its end.
    // If the board is not up by then, an interstitial must be in front of it, and failing to close
    // one fails the test.
    host.Advance(1.3);
    if (!BoardShown()) {
      ASSERT_TRUE(AdsTestKit::CloseAdvert(host));
      host.Advance(0.1);
    }
    ASSERT_TRUE(BoardShown());
  }
  // Enters the digit of a filled cell in the same row, which breaks the row rule. Peers that are
  // empty or hold the cell's present digit are passed over, so the entry is always a change. If no
  // peer qualifies, nothing is entered and no mistake arises.
  void Clash(int cell) {
    for (const auto& peer : play.cell(cell).rowList) {
      if (peer->num && peer->num != play.cell(cell).num) {
        play.Enter(cell, peer->num);
        return;
      }
    }
  }

  engine::HeadlessHost host;
  // Its place between host and play matters: members are initialised in declaration order, so the
  // ad setting in its initialiser is made after the host exists and before play is built.
  int rewardedFill;
  test_support::SudokuBoard play;
  // Both references reach into play and have to stay declared after it.
  SudokuManager& board = play.board();
  Profile::ProfileService& profile = play.game.profile;
};

TEST_F(SudokuEnd, TheBonusIsWorkedOutInSinglePrecisionAndPaidAsShown) {
  const struct {
    Mode mode;
    int silver;
    float seconds;
    int paid;
  } cases[] = {
      {Mode::Easy, 120, 250, 131},    {Mode::Easy, 120, 300, 128},   {Mode::Medium, 100, 1079, 116},
      {Mode::Medium, 100, 1080, 112}, {Mode::Hard, 104, 2000, 130},  {Mode::Hard, 104, 2100, 124},
      {Mode::Expert, 0, 10, 0},       {Mode::Easy, 0, 10, 0},
  };
  // Rows in pairs show a faster and a slower time. Easy with 120 silver gets 11 on top at 250 s
  // but 8 at 300 s. The medium pair sits right on the limit: 1079 s still gives 16 on 100, while
  // 1080 s gives 12. With no silver there is nothing to raise, so the payment is 0.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.paid);
    GameManager::SetGameMode(row.mode);
    GameManager::SetGameTime(row.seconds);
    // The earnings are set by hand because calcFishes starts from this field and leaves the total
    // with the bonus in it.
    board._silver = row.silver;
    // Taken afresh in each row, since the payments add up in the one profile.
    const int before = profile.Silver();
    board.calcFishes(row.mode, false);
    // The same amount has to appear in four places: the board's count, the profile, the result
    // board's figure and the last analytics event.
    EXPECT_EQ(board._silver, row.paid);
    EXPECT_EQ(profile.Silver() - before, row.paid);
    EXPECT_EQ(GameOverUI::fish(), row.paid);
    EXPECT_THAT(test_support::AnalyticsEvents().back(), HasSubstr("AMOUNT_SILVER:int32=" + std::to_string(row.paid)));
  }
}

TEST_F(SudokuEnd, ASolvedPuzzlePaysItsCompletingDigitTooAndEndsOnce) {
  play.Play(GridWithHoles({0, 1, 40}));
  play.Enter(0, Answer(0));
  play.Enter(1, Answer(1));
  // Two right digits at 12 silver each.
  ASSERT_EQ(board._silver, 24);
  // Read after two digits have been earned, yet the profile later grows by the full 37 from here:
  // earnings stay with the board during play and reach the profile at the end.
  const int before = profile.Silver();
  play.Enter(40, Answer(40));
  EXPECT_TRUE(board.IsEnded());
  // 24 with its bonus (7 % and 3 %, both under 1) is 25, then the completing digit's 12.
  EXPECT_EQ(board._silver, 37);
  EXPECT_EQ(GameOverUI::fish(), 37);
  EXPECT_EQ(profile.Silver() - before, 37) << "what the board counts to";

  // Taps, the pencil, a pause and a resume in the closing wave: nothing is paid or reported again.
  play.Tool("Pencil");
  play.game.menu().PauseGame();
  play.game.menu().ResumeGame();
  play.Enter(40, 5);
  play.Tool("Undo");
  ToResultBoard();
  play.game.menu().ResumeGame();
  board.UpdateAllBlockUI();
  // Two seconds are longer than a whole closing wave, so if the resume or the repaint had started
  // a second ending, its payment and its event would show in the counts below.
  host.Advance(2);
  EXPECT_EQ(profile.Silver() - before, 37);
  EXPECT_EQ(CountEvents("GAMEOVER_MINI_GAME"), 1);
  EXPECT_EQ(CountEvents("RESOURCE_EARN"), 1);
  EXPECT_EQ(play.cell(40).num, Answer(40));
  EXPECT_EQ(play.game.menu().gameOver->SilverGameOver->Value(), "x37");
}

TEST_F(SudokuEnd, ASavedGridThatIsCompleteCompletesAtItsResume) {
  // With no holes there is no digit left to enter, so completion has to be noticed by the load
  // itself.
  play.Play(GridWithHoles({}));
  EXPECT_TRUE(board.IsEnded()) << "completes during the load";
  ToResultBoard();
  // The event log carries on over the restart, which is why the count below is 2: one game over
  // before it and one after it.
  host.Restart();
  test_support::SudokuGame again(host);
  again.Open();
  EXPECT_TRUE(again.board().IsEnded());
  EXPECT_EQ(CountEvents("GAMEOVER_MINI_GAME"), 2) << "once in each visit";
}

TEST_F(SudokuEnd, ASolvedTimeEqualToTheBestIsARecordAndShowsTheRecordLogo) {
  const struct {
    float best, time;
    bool record;
  } cases[] = {{GameManager::NoRecord, 500, true}, {200, 200, true}, {200, 201, false}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.time);
    play.Play(GridWithHoles({7}));
    // Both times are set after the puzzle is loaded and just before its last digit, so the
    // completion compares exactly these values. The middle row has 200 against 200, where a tie
    // counts as a record; 201 misses it and the old best stays.
    GameManager::SetHighScoreTime(row.best);
    GameManager::SetGameTime(row.time);
    play.Enter(7, Answer(7));
    ToResultBoard();
    EXPECT_EQ(GameManager::BreakBestTime(), row.record);
    EXPECT_EQ(GameManager::HighScoreTime(), row.record ? row.time : row.best);
    // Inside the loop this name is the result board and hides the fixture's reference of the same
    // name.
    const auto& board = *play.game.menu().gameOver;
    EXPECT_EQ(board.GameOverLogo->sprite, row.record ? board.BreakBestScoreLogo : board.NormalLogo);
    play.game.menu().ReplayGameClick();
  }
}

TEST_F(SudokuEnd, TheClosingWaveRunsRingByRingFromTheSelectedCellOrTheCorner) {
  // From the centre cell 40 the farthest ring is 4; with nothing selected (-1) the wave starts at
  // cell 0 and the farthest ring is 8.
  for (const int origin : {40, -1}) {
    SCOPED_TRACE(origin);
    play.Play(GridWithHoles({40}));
    board.DeSelectAll();
    if (origin >= 0) play.cell(origin).selected = true;
    const int r = origin < 0 ? 0 : origin / 9, c = origin < 0 ? 0 : origin % 9;
    // The ending is started directly instead of by a last digit. Cell 40 stays empty, and the
    // selection set above is still there for the wave to start from.
    board.MarkEnded();
    board.StartCoroutine(board.ShowGameOverPopup(false));
    std::array<int, 81> firstFrame;
    // -1 marks a cell whose cover has not been seen fading. Only the first frame is kept for each
    // cell, as the fade goes on over later frames.
    firstFrame.fill(-1);
    int frame = 0;
    // Stops when the result board or an interstitial appears. The cap of 120 frames turns a wave
    // that never ends into a failed check instead of an endless loop.
    for (; frame < 120 && !BoardShown() && !engine::ads::AdLayer::Get().fullScreen(); ++frame) {
      for (int cell = 0; cell < 81; ++cell) {
        if (firstFrame[cell] < 0 && play.cell(cell).IsCoverFading()) firstFrame[cell] = frame;
      }
      host.Step();
    }
    // 1.15 s at 60 steps a second is 69 frames, and the bounds leave a little room for rounding.
    // The length is the same from the centre, although its rings run out after ring 4.
    EXPECT_THAT(frame, AllOf(Ge(68), Le(72))) << "nine steps of 0.05 s and 0.7 s, whatever the origin";
    for (int a = 0; a < 81; ++a) {
      ASSERT_GE(firstFrame[a], 0) << a;
      EXPECT_FALSE(play.cell(a).selected);
      for (int b = 0; b < 81; ++b) {
        // A cell's ring is the larger of its row and column distances. From cell 40 (row 4, column
        // 4), cell 0 is max(4, 4) = 4 and cell 37 (row 4, column 1) is max(0, 3) = 3. Comparing
        // all pairs proves both the order of the rings and that a ring starts as one.
        const int ringA = std::max(std::abs(a / 9 - r), std::abs(a % 9 - c));
        const int ringB = std::max(std::abs(b / 9 - r), std::abs(b % 9 - c));
        if (ringA < ringB) {
          EXPECT_LT(firstFrame[a], firstFrame[b]) << a << " before " << b;
        } else if (ringA == ringB) {
          EXPECT_EQ(firstFrame[a], firstFrame[b]) << a << " with " << b;
        }
      }
    }
    if (origin < 0) {
      // A step of 0.05 s is 3 frames, so ring 8 starts 24 frames after the corner.
      EXPECT_EQ(firstFrame[80], firstFrame[0] + 8 * 3) << "the far corner is ring 8";
    }
    if (!BoardShown()) AdsTestKit::CloseAdvert(host);
    host.Advance(0.2);
    play.game.menu().ReplayGameClick();
  }
  EXPECT_EQ(CountEvents("GAMEOVER_MINI_GAME"), 2);
}

TEST_F(SudokuEnd, TheEndConfirmPaysWhatWasEarnedWithoutBonusOrReport) {
  play.Play(GridWithHoles({0, 1}));
  play.Enter(0, Answer(0));
  // Taken after the right digit was entered, so the 12 below are paid by the ending and not by the
  // entry.
  const int before = profile.Silver();
  play.game.menu().OpenEnd();
  EXPECT_EQ(play.game.menu().endTimeText->text, GameManager::GetTimeString(GameManager::GameTime()));
  play.game.Tap("Canvas/EndConfirm/Card/Yes");
  play.game.menu().ShowGOfromEnd();  // a second end changes nothing
  if (!BoardShown()) AdsTestKit::CloseAdvert(host);
  host.Advance(0.2);
  EXPECT_TRUE(BoardShown());
  EXPECT_EQ(profile.Silver() - before, 12);
  EXPECT_EQ(CountEvents("GAMEOVER_MINI_GAME"), 0);
  EXPECT_EQ(CountEvents("RESOURCE_EARN"), 0);
  EXPECT_TRUE(play.game.menu().IsGameplayShown()) << "the board stays under the result board";
  // Cell 1 is still a hole and this is its right digit, so only the ended state can keep it empty.
  play.Enter(1, Answer(1));
  EXPECT_EQ(play.cell(1).num, 0) << "no input under the result board";
}

// Starts with two doublings and 1000 silver, to follow the balance on the result board while
// several payments count up on it.
struct SudokuBalance : SudokuEnd {
  SudokuBalance() : SudokuEnd(R"({"TutorialStep":3,"Silver":1000,"DoubleCoin":2})") {}
  Frame::ResultBoard& result() { return *play.game.menu().gameOver; }
  // A puzzle with one right digit (12 silver), ended from the end confirm.
  void EndAPayingGame() {
    play.Play(GridWithHoles({0, 1}));
    play.Enter(0, Answer(0));
    play.game.menu().OpenEnd();
    play.game.Tap("Canvas/EndConfirm/Card/Yes");
    if (!BoardShown()) AdsTestKit::CloseAdvert(host);
    host.Advance(0.1);
    ASSERT_TRUE(BoardShown());
  }
  void WatchFreeFish() {
    // The video has to be loaded before the offers are refreshed, so that the refresh finds it and
    // the free-fish control can be tapped.
    ASSERT_TRUE(AdsTestKit::PreLoad(host));
    result().RefreshOffers();
    play.game.Tap(result().FreeCoinBt->gameObject());
    ASSERT_TRUE(AdsTestKit::WatchVideo(host));
    host.Step();
    // The helper returns while the balance is still counting, since its callers act in the middle
    // of that count.
    ASSERT_TRUE(result().BalanceCount->IsRunning());
  }
  // Waits for the counter of the earnings and that of the balance to stand still, and gives false
  // if one is still running after 600 steps.
  bool Counted() {
    return host.StepUntil([this] { return !result().SilverCount->IsRunning() && !result().BalanceCount->IsRunning(); },
                          600);
  }
  // What the board displays, against what the profile holds in the next helper. The two may differ
  // during a count but have to agree at its end.
  std::string Balance() { return result().TotalSilversOnBoard->Value(); }
  std::string Silver() { return std::to_string(profile.Silver()); }
};

TEST_F(SudokuBalance, TheBoardsBalanceEndsAtTheProfilesAfterADoubleTakenDuringTheFreeFishAndAReplay) {
  EndAPayingGame();
  ASSERT_TRUE(Counted());
  // 1000 at the start and 12 for the one right digit.
  EXPECT_EQ(Balance(), "1012");
  WatchFreeFish();
  // Doubled while the free fish are still counting.
  play.game.Tap(result().DoubleCoinBt->gameObject());
  // One of the two doublings is spent, which shows that the tap was taken although a count was
  // under way.
  ASSERT_EQ(profile.DoubleCoin(), 1);
  ASSERT_TRUE(Counted());
  EXPECT_EQ(Balance(), Silver());

  // Replayed while they count: the next board starts from the profile and nothing left over counts on it.
  WatchFreeFish();
  play.game.Tap(result().ReplayBt->gameObject());
  ASSERT_FALSE(BoardShown());
  EndAPayingGame();
  // Compared at once, after half a second and after the counters stop. A count left over from the
  // previous board would move the figure away from the profile's at one of these points.
  EXPECT_EQ(Balance(), Silver());
  host.Advance(0.5);
  EXPECT_EQ(Balance(), Silver());
  ASSERT_TRUE(Counted());
  EXPECT_EQ(Balance(), Silver());
}

struct SudokuSecondChance : SudokuEnd {
  SudokuSecondChance() : SudokuEnd(R"({"TutorialStep":3,"ExtraLife":2})") {}
  // Three different cells, because a second clash in the same cell is not counted as a new
  // mistake.
  void ThreeClashes() {
    for (int cell : {0, 1, 2}) Clash(cell);
  }
};

TEST_F(SudokuSecondChance, TwoLivesOfferTheLifeThenTheVideoThenTheEnd) {
  AdsTestKit::PreLoad(host);
  // Three groups of three holes, one for each round of clashes below. A round needs cells that
  // have not clashed yet to bring the mistakes from 0 to 3 again.
  play.Play(GridWithHoles({0, 1, 2, 9, 10, 11, 18, 19, 20}));
  ThreeClashes();
  ASSERT_TRUE(PanelShown());
  auto& menu = play.game.menu();
  EXPECT_TRUE(menu.secondChanceGroup->boardExtralife->activeSelf());
  EXPECT_EQ(menu.secondChanceGroup->lbExtraLife->Value(), "x2");
  EXPECT_EQ(menu.secondChanceGroup->titleOMC->transform().localPosition().y, Frame::SecondChancePanel::TitleHeightWithLife);
  EXPECT_TRUE(GameManager::IsGamePause());
  play.game.Tap("Canvas/SecondChance/Panel/ButtonUseExtraLifeOMC");
  EXPECT_FALSE(PanelShown());
  // Using the life takes one of the two from the profile, sets the mistakes back to 0 and lets the
  // game run on.
  EXPECT_EQ(profile.ExtraLife(), 1);
  EXPECT_EQ(GameManager::Mistakes(), 0);
  EXPECT_FALSE(GameManager::IsGamePause());
  EXPECT_EQ(CountEvents("OMC_MINI_GAME"), 1);

  for (int cell : {9, 10, 11}) Clash(cell);
  // One life is still owned here, but a puzzle takes a life only once, so the panel comes back
  // without the life's controls.
  ASSERT_TRUE(PanelShown()) << "the life chance is spent: the video form";
  EXPECT_FALSE(menu.secondChanceGroup->boardExtralife->activeSelf());
  EXPECT_FALSE(menu.secondChanceGroup->ButtonUseExtraLifeOMC->gameObject().activeSelf());
  EXPECT_EQ(menu.secondChanceGroup->titleOMC->transform().localPosition().y,
            Frame::SecondChancePanel::TitleHeightWithoutLife);
  play.game.Tap("Canvas/SecondChance/Panel/ButtonVideoAdsOMC");
  ASSERT_TRUE(AdsTestKit::WatchVideo(host));
  host.Advance(0.1);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(GameManager::Mistakes(), 0);
  EXPECT_EQ(profile.ExtraLife(), 1);

  for (int cell : {18, 19, 20}) Clash(cell);
  // With both chances used, the third mistake goes straight to the ending even though a life is
  // left in the profile.
  EXPECT_FALSE(PanelShown()) << "both chances are spent";
  EXPECT_TRUE(board.IsEnded());
  ToResultBoard();
  EXPECT_EQ(CountEvents("GAMEOVER_MINI_GAME"), 1);
}

// The life and a loaded video side by side, both on the panel, apart; the video is the player's to choose.
TEST_F(SudokuSecondChance, TheLifeFormOffersALoadedVideoBesideTheLifeAndTheVideoContinues) {
  // The video control can be used only when a video is loaded, so this has to succeed before the
  // panel opens.
  ASSERT_TRUE(AdsTestKit::PreLoad(host));
  play.Play(GridWithHoles({0, 1, 2}));
  ThreeClashes();
  ASSERT_TRUE(PanelShown());
  auto& panel = *play.game.menu().secondChanceGroup;
  const engine::Button& life = *panel.ButtonUseExtraLifeOMC;
  const engine::Button& video = *panel.ButtonVideoAdsOMC;
  EXPECT_TRUE(panel.boardExtralife->activeSelf());
  ASSERT_TRUE(life.gameObject().activeInHierarchy());
  ASSERT_TRUE(video.gameObject().activeInHierarchy());
  EXPECT_TRUE(video.interactable);
  const engine::Rect lifeArea = ScreenArea(life), videoArea = ScreenArea(video), paper = ScreenArea(*panel.Panel);
  // An intersection of width 0 means that the two controls do not overlap. In the next check, an
  // area equal to its intersection with the panel lies wholly inside it.
  EXPECT_EQ(lifeArea.Intersection(videoArea).width, 0) << "side by side";
  for (const auto& area : {lifeArea, videoArea}) EXPECT_EQ(area.Intersection(paper), area) << "on the panel";
  host.Advance(0.3);
  test_support::Shot("sudoku-life-panel");

  play.game.Tap(video.gameObject());
  EXPECT_EQ(Utils::TrackingManager::RewardedAdAction(), "watchads_omc_sudoku");
  ASSERT_TRUE(AdsTestKit::WatchVideo(host));
  host.Advance(0.1);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(profile.ExtraLife(), 2) << "the life is kept";
  // Each chance has its own mark. Taking the video leaves the life chance open for a later round
  // in the same puzzle.
  EXPECT_TRUE(board.chances.VideoUsed);
  EXPECT_FALSE(board.chances.LifeUsed);
  EXPECT_EQ(GameManager::Mistakes(), 0);
  EXPECT_FALSE(GameManager::IsGamePause());
  EXPECT_EQ(CountEvents("OMC_MINI_GAME"), 1);
}

TEST_F(SudokuSecondChance, TheCountdownTurnsBoredUnderASecondAndEndsWithoutTheWave) {
  play.Play(GridWithHoles({0, 1, 2}));
  ThreeClashes();
  ASSERT_TRUE(PanelShown());
  auto& countdown = *play.game.menu().secondChance;
  host.Advance(3.9);
  EXPECT_EQ(countdown.kivo->sprite, countdown.kivoHappy);
  host.Advance(0.2);
  EXPECT_EQ(countdown.kivo->sprite, countdown.kivoBoring);
  // The countdown lasts 5 s: after 3.9 + 0.2 = 4.1 s there are 0.9 s left, and 0.9 / 5 = 0.18 of
  // the circle. The picture changes between the two checks, where the time left falls under 1 s.
  EXPECT_NEAR(countdown.ProgressCircle->fillAmount, 0.18f, 0.02f);
  // Brings the total to 5.1 s, past the end of the countdown, which counts as a refusal.
  host.Advance(1.0);
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(play.game.menu().IsGameplayShown());
  if (!BoardShown()) AdsTestKit::CloseAdvert(host);
  // A short wait is enough here, as no 1.15 s wave comes before the result board.
  host.Advance(0.2);
  EXPECT_TRUE(BoardShown());
  EXPECT_EQ(CountEvents("GAMEOVER_MINI_GAME"), 0) << "a skip sends no game-over event";
  EXPECT_EQ(profile.ExtraLife(), 2);
}

TEST_F(SudokuSecondChance, AVideoThatDoesNotPayEndsTheGame) {
  AdsTestKit::PreLoad(host);
  play.Play(GridWithHoles({0, 1, 2}));
  // Marked by hand so that the panel opens in its video form while both lives are still owned. The
  // life count at the end then shows that none was spent.
  board.chances.LifeUsed = true;
  ThreeClashes();
  ASSERT_TRUE(PanelShown());
  play.game.Tap("Canvas/SecondChance/Panel/ButtonVideoAdsOMC");
  // Closing the video early earns no reward, and the game treats that like a refused chance.
  ASSERT_TRUE(AdsTestKit::CloseAdvert(host)) << "closed before its end";
  host.Advance(0.2);
  EXPECT_FALSE(PanelShown());
  if (!BoardShown()) AdsTestKit::CloseAdvert(host);
  host.Advance(0.2);
  EXPECT_TRUE(BoardShown());
  EXPECT_EQ(profile.ExtraLife(), 2) << "the life chance was marked used";
}

// A fill of 0 percent means that no video ever loads, while two lives are owned.
struct SudokuLifeButNoVideo : SudokuEnd {
  SudokuLifeButNoVideo() : SudokuEnd(R"({"TutorialStep":3,"ExtraLife":2})", 0) {}
};

TEST_F(SudokuLifeButNoVideo, TheVideoControlWithNoVideoSpendsAnOwnedLife) {
  play.Play(GridWithHoles({0, 1, 2}));
  for (int cell : {0, 1, 2}) Clash(cell);
  ASSERT_TRUE(PanelShown());
  // The video stays on the panel beside the life, not usable until one is loaded.
  const auto& panel = *play.game.menu().secondChanceGroup;
  EXPECT_TRUE(panel.ButtonUseExtraLifeOMC->gameObject().activeInHierarchy());
  EXPECT_TRUE(panel.ButtonVideoAdsOMC->gameObject().activeInHierarchy());
  EXPECT_FALSE(panel.ButtonVideoAdsOMC->interactable);
  host.Advance(0.3);
  test_support::Shot("sudoku-life-panel-no-video");
  // Called directly because the control cannot be tapped while it is not interactable. With no
  // video to show, the call falls back on the life: 2 becomes 1, the mistakes are cleared and the
  // life chance is marked as used.
  play.game.menu().Watch();
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(profile.ExtraLife(), 1);
  EXPECT_EQ(GameManager::Mistakes(), 0);
  EXPECT_TRUE(board.chances.LifeUsed);
}

// Neither chance can be offered at first: no life is owned and no video loads.
struct SudokuNoLife : SudokuEnd {
  SudokuNoLife() : SudokuEnd(R"({"TutorialStep":3,"ExtraLife":0})", 0) {}
};

TEST_F(SudokuNoLife, WithoutAVideoTheThirdClashEndsTheGameAndWithOneOffersIt) {
  play.Play(GridWithHoles({0, 1, 2, 9}));
  for (int cell : {0, 1, 2}) Clash(cell);
  // With nothing to offer, the panel is left out and the third mistake ends the puzzle at once.
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(board.IsEnded());
  Clash(9);
  EXPECT_EQ(play.cell(9).num, 0) << "a lost puzzle takes no more input";
  ToResultBoard();
  EXPECT_EQ(CountEvents("GAMEOVER_MINI_GAME"), 1);

  // The fill is raised within the test, and the video has to be loaded before the third clash,
  // when it is decided whether there is a chance to offer.
  engine::Config::Set("ads.rewarded_fill_percent", "100");
  play.game.menu().ReplayGameClick();
  AdsTestKit::PreLoad(host);
  play.Play(GridWithHoles({0, 1, 2}));
  for (int cell : {0, 1, 2}) Clash(cell);
  ASSERT_TRUE(PanelShown());
  EXPECT_FALSE(play.game.menu().secondChanceGroup->boardExtralife->activeSelf());
  EXPECT_TRUE(play.game.menu().secondChanceGroup->ButtonVideoAdsOMC->gameObject().activeSelf());
}

}  // namespace
}  // namespace MiniGames::Sudoku
