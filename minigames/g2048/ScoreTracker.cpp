/*
 * Keeps the current score, writes a new best to settings as soon as it is passed, and arms the
 * new-best banner. Awake publishes the tracker through a shared handle that the end-of-game code
 * reads.
 */
#include "minigames/g2048/ScoreTracker.h"

#include <string>

#include "framework/userdata/StoredCount.h"
#include "platform/core/Shared.h"
#include "platform/settings/SettingsStore.h"

namespace MiniGames::G2048 {
namespace {

engine::Handle<ScoreTracker>& current() { return engine::Shared<engine::Handle<ScoreTracker>>(); }

}  // namespace

engine::Handle<ScoreTracker> ScoreTracker::instance() { return current(); }

int ScoreTracker::StoredBest() { return QUserData::StoredCount(HighScoreKey); }

void ScoreTracker::Awake() {
  BreakBestScore = false;
  current() = this;
  if (!engine::Settings().HasKey(HighScoreKey)) {
    engine::Settings().SetInt(HighScoreKey, 0);
    if (scoreText) scoreText->text = "0";
  }
  if (highScoreText) highScoreText->text = "BEST " + std::to_string(StoredBest());
}

void ScoreTracker::SetScore(int value) {
  score = value;
  if (scoreText) scoreText->text = std::to_string(value);
  // Equalling the best is not a new best: with 500 stored, 500 stops here and 501 is saved.
  if (value <= StoredBest()) return;
  engine::Settings().SetInt(HighScoreKey, value);
  if (highScoreText) highScoreText->text = "BEST " + std::to_string(value);
  // isShowAnimBestScore stays set, so later games cannot arm the banner again.
  if (!isShowAnimBestScore && !isShowBestScore) isShowBestScore = isShowAnimBestScore = true;
  BreakBestScore = true;
}

void ScoreTracker::NewGame() {
  SetScore(0);
  BreakBestScore = false;
  isShowBestScore = false;
  isFirstGame = StoredBest() == 0;
}

bool ScoreTracker::CheckPassHighScore() {
  // A first game has no earlier best to beat, so it shows no banner.
  if (isFirstGame || !isShowBestScore || !BreakBestScore) return false;
  isShowBestScore = false;
  return true;
}

}  // namespace MiniGames::G2048
