#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

namespace MiniGames::G2048 {

// The score of the game in play and the stored best ("HighScore"), with the once-a-visit new-best banner's marks.
class ScoreTracker : public engine::Component {
 public:
  static constexpr const char* HighScoreKey = "HighScore";
  static engine::Handle<ScoreTracker> instance();
  static int StoredBest();

  engine::Handle<engine::Text> scoreText, highScoreText;
  bool BreakBestScore = false;

  int Score() const { return score; }
  void SetScore(int value);
  void NewGame();
  // The banner test as one operation: true, and disarmed, when the banner should play now.
  bool CheckPassHighScore();

  bool isShowBestScore = false;
  bool isShowAnimBestScore = false;  // armed once this visit; never cleared
  bool isFirstGame = false;          // the game began with no stored best

 protected:
  void Awake() override;

 private:
  int score = 0;
};

}  // namespace MiniGames::G2048
