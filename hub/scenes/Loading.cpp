/*
 * Lays a turning picture over the shared loading screen and keeps it turning while the overlay is
 * enabled.
 */
#include "hub/scenes/Loading.h"

#include "framework/scenes/ScreenBuilder.h"
#include "framework/startup/C.h"
#include "hub/scenes/LoadingScreen.h"
#include "platform/anim/Tweens.h"

namespace Scenes {

using namespace engine;

void Loading::Build() {
  const auto [loading, canvas] = Qx::BuildScreen<Loading>();
  BuildLoadingScreen(canvas);
  loading._image =
      &MakeImage(canvas, "Spinner", Placement::At({0, -680}, {110, 110}), Sprite::Load("Images/Icons/GoldFish"))
           .transform();
}

std::string Loading::SceneName() const { return C::Scenes::Loading; }

void Loading::OnEnable() {
  // One full turn takes 2 seconds, and each loop goes on from the last at an even speed. The real
  // clock keeps it moving while game time stands still. OnDisable kills the tween through _tw.
  _tw = Tweens::RotateBy(*_image, -360, 2)
            .SetLoops(Tween::Forever, LoopType::Incremental)
            .SetEase(Ease::Linear)
            .SetClock(Clock::Real);
}

}  // namespace Scenes
