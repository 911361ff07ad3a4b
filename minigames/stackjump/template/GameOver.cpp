/*
 * Fills the result screen from the spawner's counters, adds the run's coins to the stored balance
 * and leads on to the next scene. Play again, home and shop load their scene after LoadDelay. The
 * way to the shop is a stored flag, which MainMenu::Start reads and clears.
 */
#include "minigames/stackjump/template/GameOver.h"

#include <algorithm>

#include "framework/userdata/StoredCount.h"
#include "minigames/stackjump/Spawner.h"
#include "minigames/stackjump/template/TemplateKeys.h"
#include "minigames/stackjump/template/TemplateSteps.h"
#include "platform/scene/SceneLoader.h"
#include "platform/sdk/leaderboard/Leaderboard.h"
#include "platform/settings/SettingsStore.h"

namespace MiniGames::StackJump::Template {

// Each call adds the run's coins again, so it must run once per run; GameSceneFlow's _ended sees
// to that. With 30 stored and 4 collected it writes 34.
void GameOver::ShowGameOver() {
  if (!spawner) return;
  if (scoreText) scoreText->text = std::to_string(spawner->currentScore);
  if (highScoreText) highScoreText->text = std::to_string(spawner->highScore);
  if (collectedText) collectedText->text = std::to_string(spawner->collected);
  auto& settings = engine::Settings();
  // A balance at the top stays there.
  const long long total = static_cast<long long>(QUserData::StoredCount(Keys::TotalCoins)) + spawner->collected;
  settings.SetInt(Keys::TotalCoins, static_cast<int>(std::min<long long>(total, QUserData::MaxStoredCount)));
}

void GameOver::PlayAgain() {
  PlayOnce(audioSource);
  StartCoroutine(LoadSceneAfter(SceneNames::GameScene, LoadDelay));
}

void GameOver::HomePressed() {
  PlayOnce(audioSource);
  StartCoroutine(LoadSceneAfter(SceneNames::MainMenuScene, LoadDelay));
}

void GameOver::ShopPressed() {
  PlayOnce(audioSource);
  // The handle is a parameter because the coroutine keeps its own copy of it, while captures would
  // end with the lambda object.
  StartCoroutine([](engine::Handle<GameOver> self) -> engine::Task {
    co_await engine::WaitForSeconds(LoadDelay);
    if (!self) co_return;
    engine::Settings().SetInt(Keys::OpenShopOnLoad, 1);
    engine::SceneLoader::Load(SceneNames::MainMenuScene, engine::LoadMode::Single);
  }(this));
}

void GameOver::LeaderboardPressed() { engine::Leaderboard::ShowLeaderboardUI(); }

}  // namespace MiniGames::StackJump::Template
