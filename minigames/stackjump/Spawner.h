#pragma once
#include <array>
#include <string>
#include <vector>

#include "framework/ui/XText.h"
#include "minigames/stackjump/BoxMovement.h"
#include "platform/render/Sprite.h"

namespace MiniGames::StackJump {

class PlayerMovement;

// On "Ground": the run's score, level and best, the side each box comes from, and the boxes themselves.
class Spawner : public engine::Component {
 public:
  static constexpr const char* BestScoreKey = "vezir.bestscore";

  struct SpawnData {
    int Left = 0, Right = 0;
    SpawnData(int left, int right) : Left(left), Right(right) {}
    int Total() const { return Left + Right; }
  };

  int currentScore = 0;
  int currentLevel = 0;
  int highScore = 0;
  int collected = 0;
  int difficulty = 0;
  bool stopSpawner = false;
  engine::Handle<UI::XText> scoreText;
  engine::Handle<engine::GameObject> coinPrefab;
  engine::Handle<engine::GameObject> SpawnVezir;
  std::vector<engine::SpritePtr> VezirSprites;
  BoxMovement::SpawnSide spawnDir = BoxMovement::SpawnSide::left;
  engine::Handle<engine::GameObject> playerTransform;
  int orderLayer = 1;

  // Taken only while playing; each taken request places one box, once the hero stands.
  void SpawnItem(bool alsoSpawnCoin);
  void SpawnCoin(float cubeYPos);
  BoxMovement::SpawnSide getSpawnDirection();

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Task CheckForStopSpawner(bool alsoSpawnCoin);
  engine::Task AnimateScore();
  SpawnData drawPattern() const;

  std::vector<SpawnData> _spawnDataList;
  SpawnData _currentSpawnData{0, 0};
  engine::Handle<PlayerMovement> _player;
};

}  // namespace MiniGames::StackJump
