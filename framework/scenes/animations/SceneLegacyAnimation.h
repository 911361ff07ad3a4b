#pragma once
#include <string>

#include "framework/scenes/animations/SceneAnimation.h"
#include "platform/anim/ClipPlayer.h"

namespace Qx {

// Plays two clips of the clip player on its own object. It moves them on by hand, on real time.
class SceneLegacyAnimation : public SceneAnimation {
 public:
  std::string m_ShowAnimName = "Show";
  std::string m_HideAnimName = "Hide";

  void HideBeforeShowing() override { pose(m_ShowAnimName, 0); }
  void Show(bool hasAnimation) override { PlayAnimation(m_ShowAnimName, hasAnimation); }
  void Hide(bool hasAnimation) override { PlayAnimation(m_HideAnimName, hasAnimation); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::ClipState& clip(const std::string& clipName) const;
  void pose(const std::string& clipName, float time);
  void PlayAnimation(const std::string& clipName, bool hasAnimation);
  void finish();

  engine::Ticks m_StartTime{};
  bool m_IsPlaying = false;
  bool m_IsEndAnim = false;
  std::string m_CurrClipName;
};

}  // namespace Qx
