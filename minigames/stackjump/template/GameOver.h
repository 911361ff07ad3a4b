#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace MiniGames::StackJump {
class Spawner;
}

namespace MiniGames::StackJump::Template {

// The front end's result screen: the run's score, the best and the coins picked up, which join the balance; play
// again, the start screen, the shop and the platform's leaderboard.
class GameOver : public engine::Component {
 public:
  static constexpr float LoadDelay = 0.3f;

  engine::Handle<engine::Text> scoreText, highScoreText, collectedText;
  engine::Handle<Spawner> spawner;
  engine::Handle<engine::AudioSource> audioSource;

  void ShowGameOver();
  void PlayAgain();
  void HomePressed();
  void ShopPressed();
  void LeaderboardPressed();
};

}  // namespace MiniGames::StackJump::Template
