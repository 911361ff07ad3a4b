#pragma once
#include <string>

#include "framework/ui/XText.h"
#include "hub/challenges/DailyChallengeProcess.h"
#include "minigames/frame/CountUp.h"
#include "minigames/frame/MiniGameInfo.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace MiniGames::Frame {

// The result board: its parts, made by Make and placed by the game, and what all six boards do alike (the pop-in,
// the paid silver counted up, the double and the free-fish video). The game wires the controls' onClick in its
// OnShown to its own handlers, which call Double() and WatchFreeFish() or replay and leave, and clears them in
// its OnHidden. The objects carry the flying game's field names. The board's object is inactive until Open.
//
// The balance follows the profile: whichever of the two counts ends last shows the profile's balance, and hiding
// the board ends both counts there, so that a replay or a covering screen never leaves a count frozen half way
// or one that would go on from where it stood on the next board. OnBalanceShown carries every balance the board
// shows to the game's other balance labels.
class ResultBoard : public engine::Component {
 public:
  struct Options {
    bool ClickSound = false;  // as for SecondChancePanel
    // What the leaving control says: "Menu" where it goes back to the game's own start board.
    const char* CloseCaption = "Home";
  };
  static ResultBoard& Make(engine::GameObject& canvas, const MiniGameInfo& game, const Options& options);
  static ResultBoard& Make(engine::GameObject& canvas, const MiniGameInfo& game) {
    return Make(canvas, game, Options{});
  }

  const MiniGameInfo* Game = nullptr;
  engine::Handle<engine::GameObject> DeathGUI;  // the panel that pops in
  engine::Handle<engine::Image> GameOverLogo;
  engine::SpritePtr NormalLogo, BreakBestScoreLogo;
  engine::Handle<UI::XText> Title, ScoreTextGameOver, BestScoreTextGameOver;
  engine::Handle<UI::XText> SilverGameOver;  // the run's silver, "x" and the count
  engine::Handle<CountUp> SilverCount;
  engine::Handle<engine::GameObject> boardFish;  // the balance; the floating "+" label goes under it
  engine::Handle<UI::XText> TotalSilversOnBoard;
  engine::Handle<CountUp> BalanceCount;
  engine::Handle<UI::XText> TotalDoubleCoinGameOver;
  engine::Handle<engine::Button> DoubleCoinBt, FreeCoinBt, ReplayBt, CloseBt;
  engine::Handle<UI::DailyChallengeProcess> dailyChallengeGO;
  // Each balance the board shows, as it shows it.
  engine::Delegate<int> OnBalanceShown;

  // Shows the board at once with its texts, the logo, the balance, the doublers owned, the offers and the
  // challenge; the panel then pops in after `leadDelay` seconds. The silver is counted by CountSilver.
  void Open(const std::string& score, const std::string& best, bool isRecord, float leadDelay = 0);
  // The run's paid silver, counted from what the label shows, a tenth (at least 1) every `interval` seconds.
  // Nothing counts for 0, yet a double then pays 0.
  void CountSilver(int silver, float delay = 1, engine::Clock clock = engine::Clock::Real, float interval = 0.05f);
  // The double control shown and usable with a doubler owned; the free-fish control usable with a video loaded.
  void RefreshOffers();
  // The challenge box with the game's entry of the day (findAvailableProfileChallenge); it hides itself when that
  // is not the current challenge.
  void ShowChallenge();
  void ShowBalance(int silver);
  // The profile's balance.
  void RefreshBalance();
  void ShowDoublers();

  // With a doubler owned: spends it, pays the silver again and counts on to twice the silver, from what the label
  // shows, after `delay` and then a tenth (at least 1) every `interval` seconds, on CountSilver's clock. False
  // otherwise.
  bool Double(float delay = 0.1f, float interval = 0.05f);
  // The free-fish video. Its reward is paid and counted on the balance, then floats up as "+N".
  void WatchFreeFish();
  int Silver() const { return _silver; }
  // What a double counts to: twice the silver, at most the int maximum.
  int DoubledSilver() const;
  // The last free-fish reward, 0 before one.
  int FreeFishAmount() const { return _freeFish; }

  // The pop-in's steps.
  static constexpr float Overshoot = 1.1f, GrowSeconds = 0.2f, SettleSeconds = 0.3f;

 protected:
  void OnDisable() override;

 private:
  void onSilverCounted();
  void onBalanceCounted();
  void onFreeFishSuccess();
  void onFreeFishFailed() {}
  void showFreeFishLabel();

  int _silver = 0;
  engine::Clock _silverClock = engine::Clock::Real;
  int _freeFish = 0;
};

}  // namespace MiniGames::Frame
