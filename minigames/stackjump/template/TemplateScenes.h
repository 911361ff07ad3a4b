#pragma once
#include "minigames/stackjump/template/TemplateKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Task.h"

namespace MiniGames::StackJump::Template {

class GameOver;

// "MainMenuScene": the start screen with its falling boxes and the hat shop (no hat, and three hats at 20 coins).
void BuildMainMenuScene();
// "GameScene": the stack world with a coin above the third box, straight into the countdown, and the result
// screen once the run is over. The hero has no second chance here: a side hit ends the run.
void BuildGameScene();
// Both, by their names, for the engine's own scene loading.
void RegisterScenes();

// The falling box of the start screen and the coin, built once.
engine::GameObject& MenuBoxTemplate();
engine::GameObject& CoinTemplate();

// Runs GameScene: starts the run on the first frame and opens the result screen a second after it ends.
class GameSceneFlow : public engine::Component {
 public:
  static constexpr float ResultDelay = 1;

  engine::Handle<PlayerMovement> hero;
  engine::Handle<GameOver> resultScreen;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Task StartRun();
  engine::Task ShowResult();

  bool _ended = false;
};

}  // namespace MiniGames::StackJump::Template
