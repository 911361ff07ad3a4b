/*
 * Runs the sheet that hides a scene switch as a small state machine. LoadScene stores the request
 * and starts the fade-out; OnFadedOut hands the request to SceneManager; FadeInScene and OnFadedIn
 * uncover the screen and switch the object off. With a fade time of zero or less, both halves skip
 * their clips and report within the same call.
 */
#include "framework/scenes/SceneTransition.h"

#include "framework/scenes/SceneManager.h"

namespace Qx {

void SceneTransition::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void SceneTransition::SetActive(bool active) {
  m_Active = active;
  gameObject().SetActive(active);
}

void SceneTransition::LoadScene(const std::string& sceneName, bool clearAll) {
  m_SceneName = sceneName;
  m_ClearAll = clearAll;
  FadeOutScene();
}

void SceneTransition::play(const std::string& clip, State state) {
  SetActive(true);
  // Fits a one-second clip to the fade time: 0.5 s gives speed 2. Both callers have checked that
  // the time is above zero.
  m_ShieldAnimation->State(clip).speed = 1 / SceneManager::SceneFadeTime();
  m_ShieldAnimation->Play(clip);
  m_State = state;
}

void SceneTransition::FadeOutScene() {
  if (SceneManager::SceneFadeTime() > 0) return play(m_FadeOutAnimName, State::SHIELD_FADE_OUT);
  ShieldOn();
  OnFadedOut();
}

void SceneTransition::FadeInScene() {
  if (SceneManager::SceneFadeTime() <= 0) return OnFadedIn();
  play(m_FadeInAnimName, State::SHIELD_FADE_IN);
  // Applies the first pose now instead of at the next animation update.
  m_ShieldAnimation->State(m_FadeInAnimName).time = 0;
  m_ShieldAnimation->Sample();
}

void SceneTransition::OnFadedOut() {
  m_State = State::SCENE_LOADING;
  SceneManager::OnFadedOut(m_SceneName, m_ClearAll);
}

void SceneTransition::OnFadedIn() {
  m_State = State::SHIELD_OFF;
  SetActive(false);
  // The name is emptied before SceneManager runs, so a load started from that call keeps its own
  // name.
  SceneManager::OnFadedIn(std::exchange(m_SceneName, {}));
}

void SceneTransition::ShieldOn() {
  if (m_State != State::SHIELD_OFF) return;
  m_State = State::SHIELD_ON;
  SetActive(true);
  // The fade-out's first frame is the transparent one.
  m_ShieldAnimation->Play(m_FadeOutAnimName);
  m_ShieldAnimation->Sample();
  m_ShieldAnimation->Stop();
}

void SceneTransition::ShieldOff() {
  if (m_State != State::SHIELD_ON) return;
  m_State = State::SHIELD_OFF;
  SetActive(false);
}

}  // namespace Qx
