#pragma once
#include <functional>
#include <memory>

#include "platform/anim/Tween.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;

// Makes tweens:
//   Tweens::Scale(panel, Vec3::One(), 0.25f).SetEase(Ease::OutBack).OnComplete({this, &Popup::OnShown});
// A tween counts its time from this call and reads its start value when its delay is over. It runs on while its
// target is inactive and dies, without completing, with the target. For a plain delayed call see CallAfter.
class Tweens {
 public:
  static Tween Move(Transform& target, Vec3 to, float seconds);
  static Tween LocalMove(Transform& target, Vec3 to, float seconds);
  static Tween LocalMoveX(Transform& target, float to, float seconds);
  static Tween LocalMoveY(Transform& target, float to, float seconds);
  static Tween LocalMoveBy(Transform& target, Vec3 offset, float seconds);
  static Tween Scale(Transform& target, Vec3 to, float seconds);
  static Tween Scale(Transform& target, float to, float seconds) { return Scale(target, Vec3::One() * to, seconds); }
  // Both turn the local rotation: by any angle, whole turns included, and to an angle the shortest way.
  static Tween RotateBy(Transform& target, float degrees, float seconds);
  static Tween RotateTo(Transform& target, float degrees, float seconds);

  static Tween AnchoredPosition(RectTransform& target, Vec2 to, float seconds);
  static Tween SizeDelta(RectTransform& target, Vec2 to, float seconds);
  static Tween Fade(CanvasGroup& target, float alpha, float seconds);
  static Tween Fade(Graphic& target, float alpha, float seconds);
  static Tween Fade(SpriteRenderer& target, float alpha, float seconds);
  static Tween Tint(Graphic& target, Color to, float seconds);
  static Tween Tint(SpriteRenderer& target, Color to, float seconds);
  static Tween FillAmount(Image& target, float to, float seconds);

  // Any float, vector or colour. `get` and `set` are called only while the target lives, so they may capture it.
  template <class Get, class Set>
  static Tween To(Component& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> to, float seconds) {
    return Toward(
        target, get, set, [to](const auto&) { return to; }, seconds);
  }

  static Sequence NewSequence(Component& owner);

  // Every tween and sequence made for one of the object's own components.
  static void KillAll(const GameObject& object, bool complete = false);

 private:
  // Called when the tween begins; gives the function that shows a progress.
  using Begin = std::function<std::function<void(float)>()>;
  static Tween Start(Component& target, float seconds, Begin begin);

  template <class Get, class Set, class EndFrom>
  static Tween Toward(Component& target, Get get, Set set, EndFrom endFrom, float seconds) {
    using Value = std::decay_t<std::invoke_result_t<Get>>;
    struct Run {
      Get get;
      Set set;
      EndFrom endFrom;
      Value from{}, to{};
    };
    // Made with the tween, so that its beginning, often some frames later, allocates nothing: the function that
    // shows a progress holds only a plain pointer to it, which fits inside the function, and lives no longer
    // than the one that owns it.
    const auto run = std::make_shared<Run>(Run{std::move(get), std::move(set), std::move(endFrom)});
    return Start(target, seconds, [run] {
      run->from = run->get();
      run->to = run->endFrom(run->from);
      return [state = run.get()](float progress) {
        state->set(progress == 1 ? state->to : LerpUnclamped(state->from, state->to, progress));
      };
    });
  }
};

}  // namespace engine
