#pragma once
#include <vector>

#include "framework/scenes/Controller.h"
#include "platform/core/Event.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace Qx {

// The companion of a screen's controller: registers the scene and runs its show and hide steps.
class ControllerSupporter : public engine::Component {
 public:
  enum class State { IDLE, SHOW, HIDE };
  // An animation waits this long, so that the slow frames after a load do not swallow its start.
  static constexpr int WAIT_ANIM_FRAME = 4;

  // Raised after any screen's shown and hidden callbacks.
  static engine::Event<Controller&>& OnOpen();
  static engine::Event<Controller&>& OnClose();

  engine::Handle<Controller> m_Controller;
  std::vector<engine::Handle<engine::Canvas>> m_CanvasArray;
  engine::Handle<engine::EventSystem> m_EventSystem;

  virtual void OnActive(const DataPtr& data);
  void Show(bool hasAnimation);
  void Hide(bool hasAnimation);
  void OnShown();
  void OnHidden();
  bool IsWaitingToShow() const { return m_State == State::SHOW; }

  // Keeps the canvases' order among themselves and numbers them from `min`.
  void ResortCanvasList(int min);
  void ResortDepth(int min) { ResortCanvasList(min); }
  void AssignCameraUI(engine::Camera* camera);
  void CreateShields();

  void ActiveEventSystem(bool active);
  void DestroyEventSystem();
  void ReplaceEventSystem(Controller* controller);

 protected:
  void Awake() override;
  void Update() override;
  // The controller's OnActive runs inside Awake and expects its widgets to be awake.
  bool WakesLast() const override { return true; }

 private:
  void request(State state);

  int m_FrameCounter = 0;
  std::int64_t m_RequestFrame = 0;
  bool m_CreatedShields = false;
  State m_State = State::IDLE;
  DataPtr m_Data;
};

}  // namespace Qx
