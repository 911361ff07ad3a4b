/*
 * Show and Hide are one slide with its ends swapped, and {} is the resting position. The state
 * picks the report that finish sends, and IDLE makes Update do nothing.
 */
#pragma once
#include "framework/scenes/animations/SceneAnimation.h"

namespace Qx {

// Slides its own rectangle in from an edge, on real time.
class SceneCanvasAnimation : public SceneAnimation {
 public:
  enum class AnimationDirection { FROM_BOTTOM, FROM_TOP, FROM_RIGHT };
  enum class State { IDLE, SHOW, HIDE };

  AnimationDirection m_AnimationDirection = AnimationDirection::FROM_RIGHT;

  void HideBeforeShowing() override;
  void Show(bool hasAnimation) override { slide(State::SHOW, offScreen(), {}, hasAnimation); }
  void Hide(bool hasAnimation) override { slide(State::HIDE, {}, offScreen(), hasAnimation); }

 protected:
  // Read once on waking, so a later change of the scene animation time does not reach this object.
  // The fallback of 0.283 s applies when that time is zero or less.
  void Awake() override { m_AnimationTime = AnimationTimeOr(0.283f); }
  void Update() override;

 private:
  engine::Vec2 offScreen() const;
  void slide(State state, engine::Vec2 start, engine::Vec2 end, bool hasAnimation);
  void finish();

  float m_AnimationTime = 0;
  engine::Vec2 m_Start, m_End;
  State m_State = State::IDLE;
  engine::Ticks m_StartTime{};
};

}  // namespace Qx
