#pragma once
#include "platform/core/Component.h"
#include "platform/core/Delegate.h"

namespace QUserData {

// Folds a burst of save requests into one write, and writes at once when the game goes to the background or quits.
class DelaySaver : public engine::Component {
 public:
  static constexpr float DelayInSeconds = 30;  // of game time

  engine::Delegate<> Save;

  // Starts the wait unless one is running.
  void DelaySave();
  void CancelCurrentDelaySaveIfAny();

 protected:
  void Awake() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override { save(); }

 private:
  engine::Task waitThenSave();
  void save();

  engine::TaskHandle _currentCor;
};

}  // namespace QUserData
