#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::FlappyBird {

// A score in digit pictures, up to 999. Nothing in the game writes Score: the run's score is the bird's label.
class ScoreManagerScript : public engine::Component {
 public:
  static int Score();
  static void SetScore(int score);

  int previousScore = -1;
  std::vector<engine::SpritePtr> numberSprites;
  engine::Handle<engine::SpriteRenderer> Units, Tens, Hundreds;

 protected:
  void Start() override;
  void Update() override;

 private:
  // A digit without a picture, or a place beyond the hundreds, leaves the place showing what it showed.
  void showDigit(engine::SpriteRenderer* place, int digit) const;
};

}  // namespace MiniGames::FlappyBird
