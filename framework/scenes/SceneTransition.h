#pragma once
#include <string>

#include "platform/anim/ClipPlayer.h"

namespace Qx {

// The black sheet over everything: it fades around a scene switch and, held transparent, swallows touches while
// an overlay opens or closes.
class SceneTransition : public engine::Component {
 public:
  enum class State { SHIELD_OFF, SHIELD_ON, SHIELD_FADE_IN, SHIELD_FADE_OUT, SCENE_LOADING };

  engine::Handle<engine::ClipPlayer> m_ShieldAnimation;
  std::string m_FadeInAnimName = "FadeIn";
  std::string m_FadeOutAnimName = "FadeOut";
  // Carried through a fade.
  std::string m_SceneName;
  bool m_ClearAll = false;

  bool Active() const { return m_Active; }
  void SetActive(bool active);
  State state() const { return m_State; }

  void LoadScene(const std::string& sceneName, bool clearAll);
  void FadeOutScene();
  void FadeInScene();
  void OnFadedOut();
  void OnFadedIn();
  // Neither interrupts a fade.
  void ShieldOn();
  void ShieldOff();

 protected:
  void Awake() override;

 private:
  void play(const std::string& clip, State state);

  bool m_Active = false;
  State m_State = State::SHIELD_OFF;
};

}  // namespace Qx
