/*
 * Adds up frame time into a session length, stores it on pause and quit, and reports it when the
 * next session starts. Init closes the previous session from the stored values, opens the new one
 * and starts the length again at 0.
 */
#include "services/analytics/GameSession.h"

#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "framework/utils/MathHelper.h"
#include "platform/core/GameObject.h"
#include "platform/core/LocalClock.h"
#include "platform/settings/SettingsStore.h"
#include "profile/ProfileService.h"
#include "services/analytics/TrackingManager.h"

namespace Utils {
namespace {

using engine::Settings;
namespace Keys = C::PlayerPrefKeys::GameSession;

void ReportDay1Return(float secondsPlayed) {
  // Only the calendar day right after joining counts: for a join on the 5th, a start on the 6th is
  // reported and one on the 7th is not.
  const bool isDayAfterJoining =
      engine::LocalClock::Now().date() == TrackingManager::GetJoinDate() + std::chrono::days(1);
  if (!isDayAfterJoining || Settings().GetInt(C::PlayerPrefKeys::IsTrackDay1Return) != 0) return;
  TrackingManager::TrackDay1Return(static_cast<int>(secondsPlayed), G::ProfileService()->MiniGamePlayCount());
  Settings().SetInt(C::PlayerPrefKeys::IsTrackDay1Return, 1);
  Settings().Save();
}

}  // namespace

void GameSession::Init() {
  const float last = Settings().GetFloat(Keys::Duration);
  // The last length moves into the total here. storeDuration below then writes 0 over it, or the
  // next start would add it again.
  const float total = Settings().GetFloat(Keys::TotalDuration) + last;
  Settings().SetFloat(Keys::TotalDuration, total);

  // On the very first start the flag is not set, so there is no earlier session to end.
  if (Settings().GetInt(Keys::IsStarting) == 1) TrackingManager::TrackSessionEnd(MathHelper::RoundUpToInt(last));
  TrackingManager::TrackSessionStart(engine::LocalClock::Now().hour());
  ReportDay1Return(total);

  _durationInSeconds = 0;
  Settings().SetInt(Keys::IsStarting, 1);
  storeDuration();
  _isInited = true;
}

void GameSession::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void GameSession::Update() { _durationInSeconds += engine::Time::deltaTime(); }

void GameSession::OnApplicationPause(bool isPaused) {
  if (isPaused) {
    storeDuration();
  } else if (Settings().GetInt(Keys::IsStarting) == 1) {
    // Goes back to the length saved at the pause, so that nothing counted since then remains.
    _durationInSeconds = Settings().GetFloat(Keys::Duration);
  }
}

void GameSession::OnApplicationQuit() { storeDuration(); }

void GameSession::storeDuration() const {
  Settings().SetFloat(Keys::Duration, static_cast<float>(_durationInSeconds));
  Settings().Save();
}

}  // namespace Utils
