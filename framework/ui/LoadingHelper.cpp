/*
 * Loops the bar's fill from Awake on, and at each enable restarts the tasks that light the dots
 * and give the character an animation.
 */
#include "framework/ui/LoadingHelper.h"

#include "framework/utils/XRandom.h"
#include "platform/anim/Tweens.h"

namespace Utils {

using namespace engine;

void LoadingHelper::Awake() { Tweens::FillAmount(*_loadingBar, 1, 1.5f).SetLoops(Tween::Forever); }

void LoadingHelper::OnEnable() {
  // Without this, a second enable could leave two showDots tasks switching the same dots.
  StopAllCoroutines();
  StartCoroutine(showDots());
  StartCoroutine(pickAnimation());
}

Task LoadingHelper::showDots() {
  constexpr float Beat = 0.2f;
  for (;;) {
    for (const auto& dot : _dots) dot->SetActive(false);
    co_await EndOfFrame();
    for (const auto& dot : _dots) {
      co_await WaitForSeconds(Beat);
      dot->SetActive(true);
    }
    // Holds the full row for a beat. Three dots make a cycle of about 0.8 seconds: 3 * 0.2 + 0.2.
    co_await WaitForSeconds(Beat);
  }
}

Task LoadingHelper::pickAnimation() {
  co_await EndOfFrame();
  Skeleton& skeleton = _spineGraphic->skeleton;
  if (!skeleton.hasData()) {
    Log::Info("AnimationState is null");
  } else if (!skeleton.Current(0)) {
    // Reached only when track 0 is empty, so an animation already set is kept.
    skeleton.SetAnimation(0, Animations[XRandom::Range(0, static_cast<int>(Animations.size()))], true);
  }
}

}  // namespace Utils
