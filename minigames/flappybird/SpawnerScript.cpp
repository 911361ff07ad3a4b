#include "minigames/flappybird/SpawnerScript.h"

#include "framework/pool/Assets.h"
#include "framework/utils/XRandom.h"
#include "minigames/flappybird/FlappyTags.h"
#include "minigames/flappybird/GameState.h"

namespace MiniGames::FlappyBird {

using engine::GameObject;

void SpawnerScript::Start() {
  const int index = Utils::XRandom::Range(0, static_cast<int>(SpawnObjects.size()));
  SpawnObject = SpawnObjects.at(static_cast<std::size_t>(index));
  Spawn();
}

void SpawnerScript::Spawn() {
  if (GameStateManager::GameState() == State::Playing && SpawnObject) {
    // Placed before its colliders wake, so that they never stand at the template's position.
    const engine::DeferredWake untilPlaced;
    GameObject& pair = QPool::Assets::Clone(*SpawnObject);
    pair.SetParent(PipeParent ? &PipeParent->gameObject() : nullptr, false);
    pair.transform().SetRotation(0);
    const float height = Utils::XRandom::RangeInclusive(-1.0f, 5.0f);
    pair.transform().SetPosition(transform().position() + engine::Vec3(0, height, 0));
  }
  // Named like the engine's delayed call, which dies with this component.
  _next = engine::CallAfter(Utils::XRandom::RangeInclusive(timeMin, timeMax), {this, &SpawnerScript::Spawn});
}

void PipeDestroyerScript::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().tag != Tags::Pipe && other.gameObject().tag != Tags::Pipeblank) return;
  if (GameObject* pair = other.gameObject().parent()) QPool::Assets::Destroy(pair);
}

}  // namespace MiniGames::FlappyBird
