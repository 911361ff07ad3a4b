/*
 * Steps a show or hide clip by the real clock and poses the object itself. PlayAnimation sets the
 * first pose, Update the following ones, and finish reports one update after the last.
 */
#include "framework/scenes/animations/SceneLegacyAnimation.h"

namespace Qx {

using namespace engine;

ClipState& SceneLegacyAnimation::clip(const std::string& clipName) const {
  return Handle(GetComponent<ClipPlayer>())->State(clipName);
}

void SceneLegacyAnimation::Awake() {
  const float seconds = SceneManager::SceneAnimationTime();
  if (seconds <= 0) return;
  // Makes either clip last the scene animation time: a clip of 1 s with a time of 0.5 s gets speed
  // 2, which Update multiplies into the elapsed time.
  for (ClipState* state : {&clip(m_ShowAnimName), &clip(m_HideAnimName)}) state->speed = state->length() / seconds;
}

void SceneLegacyAnimation::pose(const std::string& clipName, float time) {
  ClipState& state = clip(clipName);
  state.time = std::min(time, state.length());
  state.Sample(gameObject());
}

void SceneLegacyAnimation::PlayAnimation(const std::string& clipName, bool hasAnimation) {
  m_CurrClipName = clipName;
  m_StartTime = Time::Now(Clock::Real);
  m_IsPlaying = true;
  m_IsEndAnim = false;
  pose(clipName, hasAnimation ? 0 : clip(clipName).length());
  if (!hasAnimation) finish();
}

void SceneLegacyAnimation::Update() {
  if (!m_IsPlaying) return;
  // A frame after the last pose, so that it is drawn.
  if (m_IsEndAnim) return finish();
  const ClipState& state = clip(m_CurrClipName);
  const float time = ToSeconds(Time::Now(Clock::Real) - m_StartTime) * state.speed;
  m_IsEndAnim = time >= state.length();
  pose(m_CurrClipName, time);
}

void SceneLegacyAnimation::finish() {
  // Cleared before the report, because a report that starts the next clip sets it again.
  m_IsPlaying = false;
  m_CurrClipName == m_ShowAnimName ? OnShown() : OnHidden();
}

}  // namespace Qx
