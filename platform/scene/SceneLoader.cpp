/*
 * Keeps scene builders, queued requests and the list of loaded scenes in one shared state. A
 * queued load waits for the scene-load phase of a later frame and then takes the same path as an
 * immediate one: the builder runs under a fresh id, and a single load then destroys the older
 * scenes. The world's active scene id ties the two together, since lookups match it against the
 * loaded list.
 */
#include "platform/scene/SceneLoader.h"

#include <algorithm>
#include <deque>
#include <map>

#include "platform/core/Engine.h"
#include "platform/core/Shared.h"
#include "platform/core/World.h"

namespace engine {
namespace {

struct SceneState {
  struct LoadedScene {
    SceneId id;
    std::string name;
  };
  struct Request {
    std::string name;
    LoadMode mode;
    Delegate<bool> done;
    std::int64_t frame;
  };

  SceneState() { Engine::Get().On(Phase::SceneLoads).Add({this, &SceneState::CompleteLoads}); }

  void CompleteLoads() {
    // Requests join at the back, so the front is the oldest. One queued in frame 10 waits for
    // frame 11, and so does one that a builder or callback adds during this loop.
    while (!requests.empty() && requests.front().frame < Time::frameCount()) {
      const Request request = std::move(requests.front());
      requests.pop_front();
      const bool loadedWell = SceneLoader::LoadNow(request.name, request.mode);
      Guarded("Scene load", [&] { request.done(loadedWell); });
    }
  }

  std::map<std::string, SceneLoader::Builder> builders;
  std::vector<LoadedScene> loaded;
  std::deque<Request> requests;
  SceneId lastId = 0;
};

SceneState& State() { return Shared<SceneState>(); }

}  // namespace

bool SceneLoader::Register(const std::string& name, Builder builder) {
  const bool added = State().builders.emplace(name, std::move(builder)).second;
  if (!added) Log::Error("Scene '" + name + "' is registered twice");
  return added;
}

bool SceneLoader::IsRegistered(const std::string& name) { return State().builders.contains(name); }

void SceneLoader::Load(const std::string& name, LoadMode mode, Delegate<bool> done) {
  State().requests.push_back({name, mode, std::move(done), Time::frameCount()});
}

bool SceneLoader::LoadNow(const std::string& name, LoadMode mode) {
  SceneState& state = State();
  World& world = World::Get();
  const auto builder = state.builders.find(name);
  if (builder == state.builders.end()) {
    Log::Error("There is no scene named '" + name + "'");
    return false;
  }

  // Built asleep before the old scenes go, so that a failing builder costs nothing.
  const DeferredWake untilComplete;
  // The id is used up even when the build fails: after a failure as 2, the next load gets 3. The
  // failed scene's roots can thus be told apart by id and removed.
  const SceneId id = ++state.lastId;
  const SceneId previous = std::exchange(world.activeScene, id);
  const bool built = Guarded("Building scene '" + name + "'", builder->second);
  world.activeScene = previous;
  if (!built) {
    world.DestroyRoots([id](const GameObject& root) { return root.scene() == id; });
    return false;
  }

  if (mode == LoadMode::Single) {
    // Roots with a negative scene number survive. Loading scene 3 over 1 and 2 destroys the roots
    // of 1 and 2.
    world.DestroyRoots([id](const GameObject& root) { return root.scene() >= 0 && root.scene() != id; });
    world.activeScene = id;
    state.loaded.clear();
    Time::MarkLevelLoad();
  }
  state.loaded.push_back({id, name});
  return true;
}

int SceneLoader::loadCount() { return State().lastId; }

std::vector<std::string> SceneLoader::Loaded() {
  std::vector<std::string> names;
  for (const auto& scene : State().loaded) names.push_back(scene.name);
  return names;
}

std::string SceneLoader::Active() {
  const auto scene = std::ranges::find(State().loaded, World::Get().activeScene, &SceneState::LoadedScene::id);
  return scene == State().loaded.end() ? std::string() : scene->name;
}

bool SceneLoader::SetActive(const std::string& name) {
  // When a name is loaded twice, the one loaded first is found.
  const auto scene = std::ranges::find(State().loaded, name, &SceneState::LoadedScene::name);
  if (scene == State().loaded.end()) return false;
  World::Get().activeScene = scene->id;
  return true;
}

}  // namespace engine
