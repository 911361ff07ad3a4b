/*
 * Gives the front end's tests a headless host, seeded randomness, a starting profile and the two
 * registered scenes, with helpers to open a scene, find an object, and read stored integers and
 * clip counts. SetUp has to run before Open, which loads a scene by the name it was registered
 * under.
 */
#pragma once
#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "framework/utils/XRandom.h"
#include "minigames/stackjump/template/TemplateScenes.h"
#include "platform/audio/Audio.h"
#include "platform/scene/SceneLoader.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/MiniGameFrame.h"

namespace MiniGames::StackJump::Template {

// The front end's two scenes on the real services, opened by name.
struct TemplateTest : testing::Test {
  void SetUp() override {
    Utils::XRandom::Seed(3);
    services.emplace(host, R"({"TutorialStep":3,"ExtraLife":2})");
    RegisterScenes();
  }

  void Open(const char* scene) {
    ASSERT_TRUE(engine::SceneLoader::LoadNow(scene, engine::LoadMode::Single));
    host.Step(2);
  }
  // Waits for a scene that a control loads by name.
  bool Reaches(const char* scene) {
    return host.StepUntil([scene] { return engine::SceneLoader::Active() == scene; }, 120);
  }
  static int Stored(const std::string& key) { return engine::Settings().GetInt(key); }
  static void Store(const std::string& key, int value) { engine::Settings().SetInt(key, value); }
  // The first path segment is looked up in the world and the rest inside that object. A miss
  // throws, so the returned reference is to a found object.
  static engine::GameObject& Find(const char* path) {
    engine::GameObject* found = nullptr;
    std::string_view rest = path;
    const auto slash = rest.find('/');
    found = engine::GameObject::FindInWorld(rest.substr(0, slash));
    if (found && slash != std::string_view::npos) found = found->Find(rest.substr(slash + 1));
    if (!found) throw std::runtime_error(std::string("no ") + path);
    return *found;
  }
  static int Played(const char* clip) { return engine::Audio::Recording().Count(clip); }

  engine::HeadlessHost host;
  // Built in SetUp after the seed, and declared after the host it uses so that it is destroyed
  // first.
  std::optional<test_support::MiniGameServices> services;
};

}  // namespace MiniGames::StackJump::Template
