#pragma once
#include "framework/scenes/ControllerSupporter.h"
#include "framework/scenes/SceneManager.h"
#include "platform/core/Errors.h"
#include "platform/testing/HeadlessHost.h"

namespace test_support {

// True once no fade, screen load, show or hide is under way: the scene manager holds its shield up for all of
// them, and an animated show waits a few frames before it starts.
inline bool ScreensSettled() {
  const Qx::Controller* top = Qx::SceneManager::Top();
  return !Qx::SceneManager::ActiveShield() && !(top && top->Supporter && top->Supporter->IsWaitingToShow());
}

// Steps frames until the screens have settled, then one more, so that what the new screen created has had its
// Start and first Update. Throws when they do not settle within `maxFrames`.
inline void SettleScreens(engine::HeadlessHost& host, int maxFrames = 600) {
  host.Step();
  if (!host.StepUntil(ScreensSettled, maxFrames)) throw engine::InvalidStateError("the screens did not settle");
  host.Step();
}

}  // namespace test_support
