#pragma once
#include <string>
#include <vector>

#include "framework/scenes/SceneManager.h"
#include "framework/scenes/ScreenBuilder.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Canvas.h"
#include "tests/support/AdsTestKit.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/PlayerProfile.h"
#include "tests/support/Screens.h"
#include "tests/support/TestAudio.h"

namespace test_support {

// A screen that stands in for one another issue builds; it keeps the record it was opened with.
struct StandInScreen : Qx::Controller {
  explicit StandInScreen(std::string sceneName) : name(std::move(sceneName)) {}
  std::string SceneName() const override { return name; }
  void OnActive(const Qx::DataPtr& data) override { received = data; }
  std::string name;
  Qx::DataPtr received;
};

inline void RegisterStandIns(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    engine::SceneLoader::Register(name, [name] { Qx::BuildScreen<StandInScreen>(name); });
  }
}

inline StandInScreen* StandIn(const std::string& name) {
  engine::GameObject* root = engine::GameObject::FindInWorld(name);
  return root ? root->GetComponent<StandInScreen>() : nullptr;
}

// The services a hub screen uses, as the start-up leaves them, with the player of `profileJson`. The screen
// framework times its fades and shows as the game does.
inline void StartHub(engine::HeadlessHost& host, const std::string& profileJson) {
  InstallAudioPlayer();
  StartAnalytics();
  AdsTestKit::Install(host);
  StartProfile(host, profileJson);
  Qx::SceneManager::SetSceneFadeTime(0.25f);
  Qx::SceneManager::SetSceneAnimationTime(0.25f);
}

inline void OpenScene(engine::HeadlessHost& host, const std::string& name, Qx::DataPtr data = nullptr) {
  Qx::SceneManager::Scene(name, true, std::move(data));
  SettleScreens(host);
}

// Taps the middle of the first active object of that name, as a finger would.
inline void TapOn(engine::HeadlessHost& host, const std::string& name) {
  engine::GameObject* object = engine::GameObject::FindInWorld(name);
  if (!object) throw engine::InvalidStateError("nothing active is named '" + name + "'");
  host.Tap(engine::Canvas::LocalToScreen(object->transform()));
}

// The active object's text, by the name of its XText or engine text.
inline std::string TextOf(const std::string& name) {
  engine::GameObject* object = engine::GameObject::FindInWorld(name);
  if (!object) throw engine::InvalidStateError("nothing active is named '" + name + "'");
  const auto* text = object->GetComponent<engine::Text>();
  return text ? text->text : "";
}

inline bool IsActive(const std::string& name) { return engine::GameObject::FindInWorld(name) != nullptr; }

}  // namespace test_support
