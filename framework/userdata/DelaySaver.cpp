#include "framework/userdata/DelaySaver.h"

#include "platform/core/GameObject.h"

namespace QUserData {

void DelaySaver::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void DelaySaver::DelaySave() {
  if (IsAlive() && !_currentCor.IsRunning()) _currentCor = StartCoroutine(waitThenSave());
}

void DelaySaver::CancelCurrentDelaySaveIfAny() { std::exchange(_currentCor, {}).Stop(); }

void DelaySaver::OnApplicationPause(bool isPaused) {
  if (isPaused) save();
}

engine::Task DelaySaver::waitThenSave() {
  co_await engine::WaitForSeconds(DelayInSeconds);
  save();
}

void DelaySaver::save() {
  // Idle before the write, so that one that fails cannot block the requests after it.
  CancelCurrentDelaySaveIfAny();
  Save();
}

}  // namespace QUserData
