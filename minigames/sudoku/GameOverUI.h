#pragma once
#include "framework/ui/XButton.h"
#include "framework/ui/XNumberLabel.h"
#include "framework/ui/XText.h"
#include "minigames/frame/CountUp.h"
#include "platform/core/Component.h"

namespace MiniGames::Sudoku {

// The result board: the game's silver counted up, the double and the free-fish video.
class GameOverUI : public engine::Component {
 public:
  // The game's silver as the heads-up display last showed it.
  static int fish();
  static void SetFish(int fish);

  engine::Handle<UI::XNumberLabel> fishP;
  engine::Handle<UI::XButton> doubleFish, freeFish;
  engine::Handle<UI::XText> TotalFish2, TotalDoubleCoinGameOver;
  engine::Handle<engine::GameObject> boardFish;  // the floating "+" label goes under it
  engine::Handle<Frame::CountUp> balanceCount;   // the balance, counted up to a free-fish reward

  void DoubleFish();
  void watchAdsFreeCoin();
  void onRewarFreeFishAdSuccess();
  void onRewarFreeFishAdFailed();
  void FreeFish();
  void updateTotalSilverFish(int value);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void showFreeFishLabel();
  int _freeFish = 0;
};

}  // namespace MiniGames::Sudoku
