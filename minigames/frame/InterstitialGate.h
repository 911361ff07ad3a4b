#pragma once
#include <string>

#include "minigames/frame/MiniGameInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Delegate.h"
#include "platform/core/Time.h"

namespace MiniGames::Frame {

// The interstitial before a result board. Put one on the game's root object and set Game and OnClosed.
//
//   if (!gate.TryShow()) openBoard();   // else OnClosed opens it, in a frame update after the close
//
// The advert's close may come at any moment, so its handler only raises a flag, which Update reads once a frame.
// An advert that never reports its close (the advert service drops the close of one shown while another is up)
// would leave the run without its board: after "ads.interstitial_close_timeout_seconds" of real time, counted only
// while the game runs, the gate stops listening and calls OnClosed itself. A late close then does nothing.
class InterstitialGate : public engine::Component {
 public:
  static constexpr const char* TimeoutKey = "ads.interstitial_close_timeout_seconds";
  static constexpr double DefaultTimeoutSeconds = 60;

  const MiniGameInfo* Game = nullptr;
  engine::Delegate<> OnClosed;

  // The game's counter test, a loaded interstitial and the advert gate (and, for the flying game, a tutorial
  // past step 0). Passing, the interstitial is shown and true returned. Failing, a new interstitial is asked for
  // where the game does so, and false returned: the board opens at once.
  bool TryShow();
  bool IsWaiting() const { return _isWaiting; }

  // The stored play counter (0 for a game that has none) and its test.
  static int PlayCounter(const MiniGameInfo& game);
  static bool CounterPasses(const MiniGameInfo& game);
  // +1 to the game's counter, then the settings store is written.
  static void CountPlay(const MiniGameInfo& game);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void onInterstitialClosed(const std::string& adapter);
  void stopListening();

  bool _isInterstitialClosed = false;
  bool _isWaiting = false;
  engine::Ticks _waited{};
  engine::Ticks _limit{};
};

}  // namespace MiniGames::Frame
