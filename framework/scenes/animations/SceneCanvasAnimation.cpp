/*
 * Moves the rectangle between an off-screen point and its resting place. slide records the
 * journey, Update interpolates it by elapsed time, and finish sets the exact end and reports.
 */
#include "framework/scenes/animations/SceneCanvasAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Qx {

using namespace engine;

void SceneCanvasAnimation::HideBeforeShowing() { RectTransform::Of(*this).anchoredPosition = {10000, 0}; }

// Measures in canvas units where a canvas is found above this object, otherwise by the screen. For
// 1080 by 1920, the right edge gives {1080, 0}, the top {0, 1920} and the bottom {0, -1920}.
Vec2 SceneCanvasAnimation::offScreen() const {
  const GameObject* parent = gameObject().parent();
  const Canvas* canvas = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
  const Vec2 size = canvas ? RectTransform::Of(*canvas).sizeDelta : Screen::size();
  if (m_AnimationDirection == AnimationDirection::FROM_RIGHT) return {size.x, 0};
  return {0, m_AnimationDirection == AnimationDirection::FROM_TOP ? size.y : -size.y};
}

void SceneCanvasAnimation::slide(State state, Vec2 start, Vec2 end, bool hasAnimation) {
  m_State = state;
  m_Start = start;
  m_End = end;
  m_StartTime = Time::Now(Clock::Real);
  if (!hasAnimation) finish();
}

void SceneCanvasAnimation::Update() {
  if (m_State == State::IDLE) return;
  const Ticks elapsed = Time::Now(Clock::Real) - m_StartTime;
  if (elapsed >= ToTicks(m_AnimationTime)) return finish();
  RectTransform::Of(*this).anchoredPosition = Lerp(m_Start, m_End, ToSeconds(elapsed) / m_AnimationTime);
}

void SceneCanvasAnimation::finish() {
  RectTransform::Of(*this).anchoredPosition = m_End;
  // The state turns IDLE before the report, so a slide started from inside the report is not wiped
  // out.
  std::exchange(m_State, State::IDLE) == State::SHOW ? OnShown() : OnHidden();
}

}  // namespace Qx
