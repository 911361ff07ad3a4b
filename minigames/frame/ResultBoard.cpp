/*
 * Builds the end-of-run board in code and runs its two counts, the run's silver and the profile's
 * balance. Make creates the tree and wires the counts, Open fills in the texts and starts the
 * pop-in, and CountSilver has to come before Double, which pays again whatever figure CountSilver
 * stored. Double and the free-fish reward change the profile first and animate afterwards, so a
 * count cut short costs the player nothing. Once the counts end or the board is disabled, the
 * balance label is written again from the profile.
 */
#include "minigames/frame/ResultBoard.h"

#include <algorithm>
#include <climits>

#include "framework/startup/G.h"
#include "framework/ui/WidgetBuilders.h"
#include "hub/challenges/ChallengeManager.h"
#include "hub/effects/EffectAddCoinFreeFish.h"
#include "hub/effects/EffectTemplates.h"
#include "minigames/frame/FrameWidgets.h"
#include "minigames/frame/FreeFish.h"
#include "minigames/frame/RewardedVideo.h"
#include "platform/anim/Tweens.h"
#include "profile/ProfileService.h"
#include "services/ads/IAdsService.h"

namespace MiniGames::Frame {

using namespace engine;

namespace {
constexpr Vec2 PanelSize{920, 1240};
constexpr Color Earned = Color::Hex(0xFFE2B8);
}  // namespace

ResultBoard& ResultBoard::Make(GameObject& canvas, const MiniGameInfo& game, const Options& options) {
  const DeferredWake untilWired;
  GameObject& root = MakeRect(canvas, "ResultBoard", Placement::Fill());
  auto& board = root.AddComponent<ResultBoard>();
  // Only the address is kept, so the MiniGameInfo has to outlive the board: the challenge, the
  // video placement and the floating label read it long after Make returns.
  board.Game = &game;
  Widgets::MakeVeil(root);
  GameObject& panel = Widgets::MakePanel(root, "DeathGUI", {0, 80}, PanelSize);
  board.DeathGUI = &panel;

  board.NormalLogo = Sprite::Load("Images/MiniGames/GameOver");
  board.BreakBestScoreLogo = Sprite::Load("Images/MiniGames/Record");
  board.GameOverLogo = &MakeImage(panel, "GameOverLogo", Placement::At({0, 480}, {220, 220}), board.NormalLogo);
  board.GameOverLogo->preserveAspect = true;
  board.Title = &UI::MakeXText(panel, "Title", Placement::At({0, 320}, {800, 90}), "Game over", 68);
  board.ScoreTextGameOver = &UI::MakeXText(panel, "ScoreTextGameOver", Placement::At({0, 225}, {800, 70}), {}, 54);
  board.BestScoreTextGameOver =
      &UI::MakeXText(panel, "BestScoreTextGameOver", Placement::At({0, 160}, {800, 60}), {}, 42, Widgets::Quiet);

  board.SilverGameOver =
      &Widgets::MakeFigure(panel, "SilverBoard", "SilverGameOver", {-200, 40}, "Images/Icons/SilverFish", Earned);
  board.SilverGameOver->SetValue("x0");
  board.SilverCount = &board.SilverGameOver->gameObject().AddComponent<CountUp>();
  board.TotalSilversOnBoard = &Widgets::MakeFigure(panel, "boardFish", "TotalSilversOnBoard", {200, 40},
                                                   "Images/Icons/SilverFish", UI::Palette::Track);
  // MakeFigure hands back the number's text, so the figure's own object is reached as the text's
  // parent.
  board.boardFish = &board.TotalSilversOnBoard->transform().parent()->gameObject();
  board.BalanceCount = &board.TotalSilversOnBoard->gameObject().AddComponent<CountUp>();

  board.DoubleCoinBt = &Widgets::MakeControl(panel, "DoubleCoinBt", Placement::At({-90, -110}, {560, 120}), "Double it",
                                             "Images/Icons/DoubleCoin", UI::Palette::Accent, options.ClickSound);
  // The count of doublers rides on the double control, so that it goes with the offer when there is none to use.
  board.TotalDoubleCoinGameOver = &UI::MakeXText(board.DoubleCoinBt->gameObject(), "TotalDoubleCoinGameOver",
                                                 Placement::At({380, 0}, {160, 90}), {}, 52);
  board.FreeCoinBt = &Widgets::MakeControl(panel, "FreeCoinBt", Placement::At({0, -260}, {740, 120}), "Free fish",
                                           "Images/MiniGames/Video", Widgets::Video, options.ClickSound);
  board.ReplayBt = &Widgets::MakeControl(panel, "ReplayBt", Placement::At({-190, -460}, {340, 130}), "Replay",
                                         "Images/MiniGames/Replay", Widgets::Go, options.ClickSound);
  board.CloseBt = &Widgets::MakeControl(panel, "CloseBt", Placement::At({190, -460}, {340, 130}), options.CloseCaption,
                                        "Images/MiniGames/Home", Widgets::Quiet, options.ClickSound);
  // Hangs from the root, not the panel, so the pop-in's scaling doesn't touch it.
  board.dailyChallengeGO = &UI::DailyChallengeProcess::Make(root, {0, -680});
  board.dailyChallengeGO->gameObject().SetName("dailyChallengeGO");

  board.SilverCount->OnShow = {&board,
                               [&board](int value) { board.SilverGameOver->SetValue("x" + std::to_string(value)); }};
  board.SilverCount->OnFinished = {&board, &ResultBoard::onSilverCounted};
  // Each step goes through ShowBalance, so the game's other balance labels count along through
  // OnBalanceShown.
  board.BalanceCount->OnShow = {&board, [&board](int value) { board.ShowBalance(value); }};
  board.BalanceCount->OnFinished = {&board, &ResultBoard::onBalanceCounted};
  root.SetActive(false);
  return board;
}

void ResultBoard::Open(const std::string& score, const std::string& best, bool isRecord, float leadDelay) {
  ScoreTextGameOver->SetValue(score);
  BestScoreTextGameOver->SetValue(best);
  GameOverLogo->sprite = isRecord ? BreakBestScoreLogo : NormalLogo;
  Title->SetValue(isRecord ? "New record!" : "Game over");
  ShowBalance(G::ProfileService()->Silver());
  ShowDoublers();
  RefreshOffers();
  ShowChallenge();
  gameObject().SetActive(true);

  Transform& panel = DeathGUI->transform();
  Tweens::KillAll(*DeathGUI);
  // At scale 0 the panel stays unseen through leadDelay, while the veil and the challenge box are
  // already up. It then grows to 1.1 in 0.2 seconds and settles at 1 in 0.3, so with a leadDelay
  // of 1 it comes to rest after 1.5 seconds.
  panel.SetLocalScale(Vec3{});
  // In real time, so that a game that stops its clock at the end still shows its board.
  Tweens::NewSequence(*this)
      .AppendInterval(leadDelay)
      .Append(Tweens::Scale(panel, Overshoot, GrowSeconds).SetEase(Ease::Linear))
      .Append(Tweens::Scale(panel, 1, SettleSeconds).SetEase(Ease::Linear))
      .SetClock(Clock::Real);
}

// Animates only: nothing is added to the profile here, so paying the run's silver is the caller's
// part. The amount and the clock are kept for a later Double. With 50 silver the label climbs by 5
// every `interval` seconds; below 1 no count starts and the label stays as it was.
void ResultBoard::CountSilver(int silver, float delay, Clock clock, float interval) {
  _silver = silver;
  _silverClock = clock;
  if (silver >= 1) SilverCount->Start(delay, interval, TenthStep(silver), silver, clock);
}

// The double control disappears without a doubler, while the free-fish control stays in view and
// merely stops responding. Both states are worked out afresh, so a call after Double or after a
// paid video makes a control usable again if another doubler or video is there.
void ResultBoard::RefreshOffers() {
  const bool hasDoubler = G::ProfileService()->DoubleCoin() > 0;
  DoubleCoinBt->gameObject().SetActive(hasDoubler);
  DoubleCoinBt->interactable = hasDoubler;
  FreeCoinBt->interactable = G::AdsService()->IsRewardedAdLoaded();
}

void ResultBoard::ShowChallenge() {
  // Switched on before Init, because Init may hide the box again; the other order would undo that.
  dailyChallengeGO->gameObject().SetActive(true);
  dailyChallengeGO->Init(Gameplay::Controllers::ChallengeManager::findAvailableProfileChallenge(Game->id()));
}

void ResultBoard::ShowBalance(int silver) {
  TotalSilversOnBoard->SetValue(std::to_string(silver));
  OnBalanceShown(silver);
}

void ResultBoard::RefreshBalance() { ShowBalance(G::ProfileService()->Silver()); }

// The free fish count the balance themselves and end on the profile's.
void ResultBoard::onSilverCounted() {
  // While the balance is still counting, a write here would jump the label to the final figure and
  // the next step would pull it back.
  if (!BalanceCount->IsRunning()) RefreshBalance();
}

// The profile's rather than the count's own target, which a double during the count has left behind.
void ResultBoard::onBalanceCounted() {
  RefreshBalance();
  showFreeFishLabel();
}

void ResultBoard::OnDisable() {
  // Also called as the scene is taken down, when the services may be gone: nothing is left to show then.
  if (!G::ProfileService() || !BalanceCount || !SilverCount) return;
  BalanceCount->Stop();
  SilverCount->Finish();
  // Comes last, so that the profile's balance replaces whatever figure the counts left on the
  // label.
  RefreshBalance();
}

void ResultBoard::ShowDoublers() {
  TotalDoubleCoinGameOver->SetValue("x" + std::to_string(G::ProfileService()->DoubleCoin()));
}

// The 2LL makes the product 64 bits wide before the cap is applied: 1,500,000,000 doubles to
// 3,000,000,000 and comes back as 2,147,483,647 instead of overflowing.
int ResultBoard::DoubledSilver() const { return static_cast<int>(std::min<long long>(2LL * _silver, INT_MAX)); }

// The stock is read again here, so a control left usable by mistake can't spend a doubler that
// isn't there. With _silver at 30 the profile gains 30, the label counts on to 60 and _silver
// becomes 60. A second call with another doubler would therefore pay 60 and aim for 120, which is
// why the control is switched off at the end.
bool ResultBoard::Double(float delay, float interval) {
  auto& profile = *G::ProfileService();
  if (profile.DoubleCoin() <= 0) return false;
  profile.ConsumeDoubleCoin(1);
  // Has to run before _silver is replaced below, or the profile would be paid the doubled figure.
  profile.AddSilver(_silver);
  const int doubled = DoubledSilver();
  SilverCount->Start(delay, interval, TenthStep(doubled), doubled, _silverClock);
  _silver = doubled;
  ShowDoublers();
  // A running balance count is left alone; onBalanceCounted ends it on the profile's figure, which
  // by then includes this payment.
  if (!BalanceCount->IsRunning()) ShowBalance(profile.Silver());
  DoubleCoinBt->interactable = false;
  return true;
}

void ResultBoard::WatchFreeFish() {
  // The control is switched off only once the reward arrives. A failed video leaves the board as
  // it was, since its handler is empty.
  RewardedVideo::Watch(*this, Placement(PlacementAction::FreeFishVideo, *Game), {this, &ResultBoard::onFreeFishSuccess},
                       {this, &ResultBoard::onFreeFishFailed});
}

void ResultBoard::onFreeFishSuccess() {
  FreeCoinBt->interactable = false;
  auto& profile = *G::ProfileService();
  _freeFish = FreeFish::Draw();
  // Read before the reward is added, as the count needs the old balance to start from. With 200
  // silver and a draw of 30 the profile holds 230 at once, and the label climbs from 200 to 230 in
  // steps of 3.
  const int before = profile.Silver();
  profile.AddSilver(_freeFish);
  BalanceCount->StartFrom(before, 1, 0.05f, TenthStep(_freeFish), profile.Silver());
}

void ResultBoard::showFreeFishLabel() {
  auto& label =
      Instantiate(Gameplay::EffectTemplates::Get<EffectAddCoinFreeFish>(Gameplay::EffectTemplates::AddCoinFreeFish),
                  boardFish.get());
  // The position is local to boardFish, the parent given above, so the label follows that board
  // wherever a game moves it.
  label.transform().SetLocalPosition(Game->FreeFishLabelPosition);
  label.transform().SetLocalScale(Vec3::One());
  label.Init(_freeFish);
}

}  // namespace MiniGames::Frame
