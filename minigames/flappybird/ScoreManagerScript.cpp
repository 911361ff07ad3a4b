/*
 * Draws an engine-shared score as up to three digit pictures. Start hides the tens and hundreds,
 * and Update splits the score into decimal places and reveals the higher ones as they are needed.
 */
#include "minigames/flappybird/ScoreManagerScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/Shared.h"

namespace MiniGames::FlappyBird {
namespace {
struct DisplayedScore {
  int score = 0;
};

void Show(engine::SpriteRenderer* place, bool shown) {
  if (place) place->gameObject().SetActive(shown);
}
}  // namespace

int ScoreManagerScript::Score() { return engine::Shared<DisplayedScore>().score; }
void ScoreManagerScript::SetScore(int score) { engine::Shared<DisplayedScore>().score = score; }

void ScoreManagerScript::Start() {
  Show(Tens.get(), false);
  Show(Hundreds.get(), false);
}

void ScoreManagerScript::Update() {
  const int score = Score();
  if (score == previousScore) return;
  if (score < 10) {
    showDigit(Units.get(), score);
  } else if (score < 100) {
    Show(Tens.get(), true);
    showDigit(Tens.get(), score / 10);
    showDigit(Units.get(), score % 10);
  } else {
    Show(Hundreds.get(), true);
    showDigit(Hundreds.get(), score / 100);
    // For 123, the remainder 23 / 10 gives the tens digit 2, and 123 % 10 gives the units digit 3.
    showDigit(Tens.get(), score % 100 / 10);
    showDigit(Units.get(), score % 10);
  }
}

void ScoreManagerScript::showDigit(engine::SpriteRenderer* place, int digit) const {
  // With no pictures loaded, the size test turns away every digit.
  if (!place || digit < 0 || digit >= static_cast<int>(numberSprites.size())) return;
  place->sprite = numberSprites[static_cast<std::size_t>(digit)];
}

}  // namespace MiniGames::FlappyBird
