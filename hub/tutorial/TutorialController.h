#pragma once
#include "framework/scenes/Controller.h"

namespace Gameplay::Controllers {

// The guided tutorial, on an object of the first scene that survives scene changes. Until its steps are built it
// only takes the flying game's screen, which drives the tutorial's first phase.
class TutorialController : public engine::Component {
 public:
  // The one that is running; null when there is none.
  static TutorialController* GetInstance();

  // The flying game's screen, a MiniGames::FlappyBird::FlappyBird.
  void SetFlappyBirdController(Qx::Controller* flappyBirdController) { _flappyBirdController = flappyBirdController; }
  void RemoveFlappyBirdController() { _flappyBirdController = nullptr; }
  Qx::Controller* FlappyBirdController() const { return _flappyBirdController.get(); }
  // The playground screen, a Scenes::Playground, and the gacha screen, a Gacha::GachaMachine, while shown.
  void SetPlaygroundController(Qx::Controller* playground) { _playgroundController = playground; }
  void RemovePlaygroundController() { _playgroundController = nullptr; }
  Qx::Controller* PlaygroundController() const { return _playgroundController.get(); }
  void SetGachaController(Qx::Controller* gachaMachineController) { _gachaMachineController = gachaMachineController; }
  void RemoveGachaController() { _gachaMachineController = nullptr; }
  Qx::Controller* GachaController() const { return _gachaMachineController.get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Handle<Qx::Controller> _flappyBirdController, _playgroundController, _gachaMachineController;
};

}  // namespace Gameplay::Controllers
