/*
 * Turns requests for a box into boxes on screen, one coroutine per request. SpawnItem starts
 * CheckForStopSpawner, which waits until stopSpawner is clear and then until the hero can jump,
 * picks a side, copies the template and hands the side to BoxMovement. The score, level and
 * stopSpawner are public state that the coin also writes, so the coroutine reads them when it
 * resumes, not when the request is made.
 */
#include "minigames/stackjump/Spawner.h"

#include "framework/userdata/StoredCount.h"
#include "framework/utils/XRandom.h"
#include "minigames/stackjump/GameState.h"
#include "minigames/stackjump/PlayerMovement.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/settings/SettingsStore.h"

namespace MiniGames::StackJump {

using engine::GameObject;

void Spawner::Start() {
  currentScore = 0;
  currentLevel = 0;
  highScore = QUserData::StoredCount(BestScoreKey);
  playerTransform = GameObject::FindInWorld("Player");
  if (playerTransform) _player = playerTransform->GetComponent<PlayerMovement>();
  if (scoreText) scoreText->SetValue("0");
  orderLayer = 1;
  // Each pair sums to 5, so a new pattern is drawn after five boxes.
  _spawnDataList = {{1, 4}, {2, 3}, {3, 2}, {4, 1}};
  _currentSpawnData = drawPattern();
}

Spawner::SpawnData Spawner::drawPattern() const {
  // The size is passed as the upper bound, so this relies on Range leaving it out; at() would
  // throw on an index equal to the size.
  return _spawnDataList.at(static_cast<std::size_t>(Utils::XRandom::Range(0, static_cast<int>(_spawnDataList.size()))));
}

void Spawner::Update() {
  if (GameStateManager::GameState() == State::Playing && engine::Input::GetKeyDown(engine::Key::A)) SpawnItem(false);
}

void Spawner::SpawnItem(bool alsoSpawnCoin) {
  if (GameStateManager::GameState() != State::Playing) return;
  StartCoroutine(CheckForStopSpawner(alsoSpawnCoin));
}

BoxMovement::SpawnSide Spawner::getSpawnDirection() {
  // Lefts are used up before rights: {2, 3} gives left, left, right, right, right, and the next
  // call finds a total of 0 and draws again.
  if (_currentSpawnData.Total() == 0) _currentSpawnData = drawPattern();
  if (_currentSpawnData.Left >= 1) {
    --_currentSpawnData.Left;
    return BoxMovement::SpawnSide::left;
  }
  if (_currentSpawnData.Right >= 1) {
    --_currentSpawnData.Right;
    return BoxMovement::SpawnSide::right;
  }
  return BoxMovement::SpawnSide::left;
}

engine::Task Spawner::CheckForStopSpawner(bool alsoSpawnCoin) {
  while (stopSpawner) co_await engine::NextFrame();
  while (_player && !_player->canJump) co_await engine::NextFrame();
  // The first box comes at score 0 and skips the animation.
  if (currentScore >= 1) StartCoroutine(AnimateScore());
  spawnDir = getSpawnDirection();
  if (!SpawnVezir) co_return;
  GameObject& box = engine::Instantiate(*SpawnVezir);
  // One picture for the whole box, however many parts draw it.
  engine::SpritePtr picture;
  if (!VezirSprites.empty()) {
    picture = VezirSprites.at(static_cast<std::size_t>(Utils::XRandom::Range(0, static_cast<int>(VezirSprites.size()))));
  }
  for (int i = 0; i < box.childCount(); ++i) {
    auto* renderer = box.GetChild(i).GetComponent<engine::SpriteRenderer>();
    // Children without a renderer, such as the box's side sensor, are passed over.
    if (!renderer) continue;
    if (picture) renderer->sprite = picture;
    renderer->sortingOrder = orderLayer;
  }
  ++orderLayer;
  auto* movement = box.GetComponent<BoxMovement>();
  if (movement) movement->SetParameters(spawnDir);
  if (alsoSpawnCoin) SpawnCoin(box.transform().localPosition().y);
}

void Spawner::SpawnCoin(float cubeYPos) {
  if (!coinPrefab) return;
  GameObject& coin = engine::Instantiate(*coinPrefab);
  const float x = playerTransform ? playerTransform->transform().localPosition().x : 0;
  coin.transform().SetLocalPosition({x, cubeYPos + 2, 0});
}

engine::Task Spawner::AnimateScore() {
  if (!scoreText) co_return;
  engine::Transform& label = scoreText->transform();
  label.SetLocalScale({1.2f, 1.2f, 0});
  co_await engine::WaitForSeconds(0.1f);
  // The score is read after the wait, so the label shows its value at that moment.
  if (scoreText) scoreText->SetValue(std::to_string(currentScore));
  co_await engine::WaitForSeconds(0.1f);
  if (scoreText) scoreText->transform().SetLocalScale({1, 1, 0});
}

}  // namespace MiniGames::StackJump
