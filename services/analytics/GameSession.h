#pragma once
#include "platform/core/Component.h"

namespace Utils {

// Measures the time the game spends in the foreground. The length is kept in the settings store and reported at
// the next start, since a phone may end the game without notice.
class GameSession : public engine::Component {
 public:
  // Once per run, after TrackingManager::Init and with the profile loaded.
  void Init();

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;

 private:
  void storeDuration() const;

  double _durationInSeconds = 0;  // a float would drift by seconds over an hour of frames
  bool _isInited = false;
};

}  // namespace Utils
