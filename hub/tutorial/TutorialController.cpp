#include "hub/tutorial/TutorialController.h"

#include "platform/core/Shared.h"

namespace Gameplay::Controllers {
namespace {
struct Instance {
  engine::Handle<TutorialController> controller;
};
}  // namespace

TutorialController* TutorialController::GetInstance() { return engine::Shared<Instance>().controller.get(); }

void TutorialController::Awake() { engine::Shared<Instance>().controller = this; }

void TutorialController::OnDestroy() {
  if (engine::Shared<Instance>().controller == this) engine::Shared<Instance>().controller = nullptr;
}

}  // namespace Gameplay::Controllers
