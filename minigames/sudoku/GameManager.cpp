/*
 * Keeps the Sudoku's settings and progress in the engine's settings store behind static functions,
 * so callers need no GameManager object. Times, counts and the mode are checked as they are read,
 * so a damaged value does not reach the game. The last level and the best time are kept per mode,
 * so changing the mode switches both. The setters write to the store without calling Save. The
 * component itself only lends its audio source while it lives and clears the best-time flag at its
 * start.
 */
#include "minigames/sudoku/GameManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "framework/audio/AudioPlayer.h"
#include "framework/startup/G.h"
#include "framework/userdata/StoredCount.h"
#include "framework/userdata/StoredSeconds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Shared.h"
#include "platform/settings/SettingsStore.h"

namespace MiniGames::Sudoku {
namespace {

struct Statics {
  bool isTutorial = false;
  engine::Handle<engine::AudioSource> audioSource;
};
Statics& statics() { return engine::Shared<Statics>(); }

// The fallback counts only while the key is absent: a stored 2 reads as false even where the
// fallback is true.
bool GetBool(const char* key, bool fallback) { return engine::Settings().GetInt(key, fallback ? 1 : 0) == 1; }
void SetBool(const char* key, bool value) { engine::Settings().SetInt(key, value ? 1 : 0); }
// In Hard, "HighScore" becomes "HighScoreHard". The mode is read at each call, so SetGameMode must
// come before a read or write meant for the new mode.
std::string ModeKey(const char* prefix) { return prefix + std::string(GameManager::ModeName(GameManager::GameMode())); }

}  // namespace

bool GameManager::IsTutorial() { return statics().isTutorial; }
void GameManager::SetIsTutorial(bool value) { statics().isTutorial = value; }
engine::AudioSource* GameManager::audioSource() { return statics().audioSource.get(); }

// With nothing stored the game counts as paused, so the clock stands still until something resumes
// it.
bool GameManager::IsGamePause() { return GetBool("isGamePause", true); }
void GameManager::SetIsGamePause(bool value) { SetBool("isGamePause", value); }
bool GameManager::BreakBestTime() { return GetBool("BreakBestTime", false); }
void GameManager::SetBreakBestTime(bool value) { SetBool("BreakBestTime", value); }
bool GameManager::IsSound() { return GetBool("isSound", true); }
void GameManager::SetIsSound(bool value) { SetBool("isSound", value); }
bool GameManager::HasPlayTutorial() { return GetBool("sudoku_tut", false); }
void GameManager::SetHasPlayTutorial(bool value) { SetBool("sudoku_tut", value); }

GameManager::GameModeType GameManager::GameMode() {
  const int stored = engine::Settings().GetInt("GameMode", 0);
  // The range is tested before the cast, so no unnamed mode gets into the switches below.
  return stored >= 0 && stored <= 3 ? static_cast<GameModeType>(stored) : GameModeType::Easy;
}
void GameManager::SetGameMode(GameModeType mode) { engine::Settings().SetInt("GameMode", static_cast<int>(mode)); }
// A clock that is no time would show 00:00 for good and keep the game from its record: it starts again at 0.
float GameManager::GameTime() { return QUserData::StoredSeconds("GameTime", 0, LongestTime); }
void GameManager::SetGameTime(float seconds) { engine::Settings().SetFloat("GameTime", seconds); }
bool GameManager::HighlightDuplicate() { return GetBool("HighlightDuplicate", true); }
void GameManager::SetHighlightDuplicate(bool value) { SetBool("HighlightDuplicate", value); }
bool GameManager::HighlightIdenticalNumbers() { return GetBool("HighlightIdenticalNumbers", true); }
void GameManager::SetHighlightIdenticalNumbers(bool value) { SetBool("HighlightIdenticalNumbers", value); }
bool GameManager::AutoRemoveNotes() { return GetBool("AutoRemoveNotes", true); }
void GameManager::SetAutoRemoveNotes(bool value) { SetBool("AutoRemoveNotes", value); }
int GameManager::Hints() { return QUserData::StoredCount("Hints", 3); }
void GameManager::SetHints(int value) { engine::Settings().SetInt("Hints", value); }
int GameManager::Mistakes() { return QUserData::StoredCount("Mistakes"); }
void GameManager::SetMistakes(int value) { engine::Settings().SetInt("Mistakes", value); }
int GameManager::LastLoaded() { return engine::Settings().GetInt(ModeKey("LastLoaded_"), -1); }
void GameManager::SetLastLoaded(int level) { engine::Settings().SetInt(ModeKey("LastLoaded_"), level); }
// With no game saved yet this is the text of a grid without cells, which still parses as JSON.
std::string GameManager::SavedGameText() { return engine::Settings().GetString("savedGame", DataGame{}.ToJson()); }
void GameManager::SetSavedGame(const DataGame& game) { engine::Settings().SetString("savedGame", game.ToJson()); }
// A best time that is no time (negative, NaN, infinite, longer than any game) is taken for none, so that the next
// solved puzzle beats it.
float GameManager::HighScoreTime() { return QUserData::StoredSeconds(ModeKey("HighScore"), NoRecord, LongestTime); }
void GameManager::SetHighScoreTime(float seconds) { engine::Settings().SetFloat(ModeKey("HighScore"), seconds); }

// These names are part of the stored keys: changing one would cut players off from that mode's
// best time and last level.
const char* GameManager::ModeName(GameModeType mode) {
  switch (mode) {
    case GameModeType::Medium: return "Medium";
    case GameModeType::Hard: return "Hard";
    case GameModeType::Expert: return "Expert";
    default: return "Easy";
  }
}

// The names on screen are separate from the key names in ModeName, so they can be reworded without
// touching stored data.
std::string GameManager::GameModeName() {
  switch (GameMode()) {
    case GameModeType::Medium: return "INTERMEDIATE";
    case GameModeType::Hard: return "ADVANCED";
    default: return "BEGINNER";  // Expert too: there is no fourth name
  }
}

std::string GameManager::GetTimeString(float t) {
  // NoRecord is a finite number and needs its own test; NaN has to go before the conversions to
  // integers, which have no defined result for it.
  if (t == NoRecord || !std::isfinite(t) || t < 0) t = 0;
  // Bounds the hours as well as the text: the longest output is 4660:20:16.
  t = std::min(t, LongestTime);
  const auto hours = static_cast<long long>(std::floor(t / 3600));
  // Minutes and seconds are the remainders after the larger units. 3725.9 s gives 1 hour, 62 % 60
  // = 2 minutes and 3725 % 60 = 5 seconds, so 01:02:05; 125 s has no full hour and gives 02:05.
  const auto minutes = static_cast<long long>(std::floor(t / 60)) % 60;
  const auto seconds = static_cast<long long>(std::floor(t)) % 60;
  char text[48];
  if (hours >= 1) {
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, seconds);
  } else {
    std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, seconds);
  }
  return text;
}

void GameManager::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
  // Tested before the sound switches, so a clip that was never set is logged even when the player
  // has sound off.
  if (!clip) {
    engine::Log::Error("sound File not set");
    return;
  }
  auto player = G::AudioPlayer();
  if (!IsSound() || !player || !player->IsEnableSound()) return;
  if (auto* source = audioSource()) source->PlayOneShot(clip);
}

void GameManager::Awake() { statics().audioSource = GetComponent<engine::AudioSource>(); }
// The flag is stored, so a record from an earlier session would otherwise still be announced in
// this one.
void GameManager::Start() { SetBreakBestTime(false); }
void GameManager::OnDestroy() {
  // Another GameManager may have put its own source here in its Awake before this one goes; that
  // one must stay.
  if (statics().audioSource.get() == GetComponent<engine::AudioSource>()) statics().audioSource = nullptr;
}

}  // namespace MiniGames::Sudoku
