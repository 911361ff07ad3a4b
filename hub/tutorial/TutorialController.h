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

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Handle<Qx::Controller> _flappyBirdController;
};

}  // namespace Gameplay::Controllers
