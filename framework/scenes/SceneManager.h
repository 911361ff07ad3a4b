#pragma once
#include <string>
#include <vector>

#include "framework/scenes/Controller.h"
#include "platform/core/Event.h"

namespace engine {
class Camera;
}

namespace Qx {

// Opens and closes every screen. Full scenes are switched behind a fade; views and popups are stacked above them,
// stay loaded when closed and are re-activated when opened again.
//
// A name that is no scene is logged and changes nothing. Opening a scene whose last request is still pending
// throws InvalidStateError.
class SceneManager {
 public:
  // Without `clearAll`, naming the current scene closes whatever is above it.
  static void Scene(const std::string& sceneName, bool clearAll, DataPtr data = nullptr);
  // A full-screen view hides the screen below it while it is open.
  static void View(const std::string& sceneName, bool fullScreen, bool hasAnimation, DataPtr data = nullptr);
  static void Popup(const std::string& sceneName, bool hasAnimation, DataPtr data = nullptr);
  static void Close(bool hasAnimation);
  static void BackToScene(bool hasAnimation);
  static void HideAll();
  static void Reset(DataPtr data = nullptr);
  static Controller* Top();
  // By name, bottom to top: the scene, the views and popups above it, then an overlay that is on. For scripts.
  static std::vector<std::string> OpenScreens();
  static const std::string& CurrentSceneName();
  // Raised when any screen has completed its show step.
  static engine::Event<Controller&>& OnSceneOpen();

  // The two overlays that stay outside the stack and survive scene switches. Naming one loads it.
  static void SetLoadingSceneName(const std::string& sceneName);
  static void SetTabSceneName(const std::string& sceneName);
  static Controller* Loading(bool active);
  static void Tab(bool active);
  // During a fade, while an overlay opens or closes, and while the loading overlay is on.
  static bool ActiveShield();

  static engine::Color ShieldColor();
  static void SetShieldColor(engine::Color color);
  static float SceneFadeTime();
  static void SetSceneFadeTime(float seconds);
  static float SceneAnimationTime();
  static void SetSceneAnimationTime(float seconds);
  static const std::string& ScenePrefix();
  static void SetScenePrefix(std::string prefix);
  static void SetIgnorePrefixScenes(std::vector<std::string> sceneNames);
  static void SetCameraUI(engine::Camera* camera);
  static void AddAudioListener();
  static void RemoveAudioListener();
  static void checkAndEnableBlurEffect(bool /*isEnable*/) {}

  // For the framework's own components.
  static void OnLoaded(Controller& controller);
  static void OnShown(Controller& controller);
  static void OnHidden(Controller& controller);
  static void OnFadedOut(std::string sceneName, bool clearAll);
  static void OnFadedIn(std::string sceneName);
};

}  // namespace Qx
