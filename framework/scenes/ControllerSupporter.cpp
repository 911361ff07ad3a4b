#include "framework/scenes/ControllerSupporter.h"

#include <algorithm>

#include "framework/scenes/ErrorNotice.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/SceneTemplates.h"
#include "platform/assets/Templates.h"
#include "platform/core/Shared.h"
#include "platform/ui/Image.h"

namespace Qx {
namespace {

struct ScreenEvents {
  engine::Event<Controller&> open, close;
};

}  // namespace

engine::Event<Controller&>& ControllerSupporter::OnOpen() { return engine::Shared<ScreenEvents>().open; }
engine::Event<Controller&>& ControllerSupporter::OnClose() { return engine::Shared<ScreenEvents>().close; }

void ControllerSupporter::Awake() { SceneManager::OnLoaded(*m_Controller); }

void ControllerSupporter::OnActive(const DataPtr& data) {
  ErrorNotice::Guard(name(), [&] { m_Controller->OnActive(data); });
  m_Data = data;
}

void ControllerSupporter::Show(bool hasAnimation) {
  request(hasAnimation ? State::SHOW : State::IDLE);
  hasAnimation ? m_Controller->HideBeforeShowing() : m_Controller->Show(false);
}

void ControllerSupporter::Hide(bool hasAnimation) {
  // An inactive screen counts no frames, and waiting for them would leave the input shield up for good.
  const bool animated = hasAnimation && isActiveAndEnabled();
  request(animated ? State::HIDE : State::IDLE);
  if (!animated) m_Controller->Hide(false);
}

void ControllerSupporter::request(State state) {
  m_State = state;
  m_FrameCounter = 0;
  m_RequestFrame = engine::Time::frameCount();
}

void ControllerSupporter::Update() {
  if (m_State == State::IDLE || engine::Time::frameCount() == m_RequestFrame) return;
  if (++m_FrameCounter < WAIT_ANIM_FRAME) return;
  // Idle first: the step may end at once and its callbacks make the next request.
  std::exchange(m_State, State::IDLE) == State::SHOW ? m_Controller->Show(true) : m_Controller->Hide(true);
}

void ControllerSupporter::OnShown() {
  ErrorNotice::Guard(name(), [&] { m_Controller->OnShown(); });
  if (m_Data) ErrorNotice::Guard(name(), [&] { m_Data->OnShown(*m_Controller); });
  OnOpen().Raise(*m_Controller);
}

void ControllerSupporter::OnHidden() {
  ErrorNotice::Guard(name(), [&] { m_Controller->OnHidden(); });
  if (m_Data) ErrorNotice::Guard(name(), [&] { m_Data->OnHidden(*m_Controller); });
  OnClose().Raise(*m_Controller);
}

void ControllerSupporter::ResortCanvasList(int min) {
  std::erase(m_CanvasArray, nullptr);
  std::ranges::stable_sort(m_CanvasArray, {}, [](const auto& canvas) { return canvas->sortingOrder; });
  for (const auto& canvas : m_CanvasArray) canvas->sortingOrder = min++;
}

void ControllerSupporter::AssignCameraUI(engine::Camera* camera) {
  for (const auto& canvas : m_CanvasArray) {
    if (camera && canvas) canvas->worldCamera = camera;
  }
}

void ControllerSupporter::CreateShields() {
  if (std::exchange(m_CreatedShields, true)) return;
  for (const auto& canvas : m_CanvasArray) {
    if (!canvas) continue;
    auto& shield = engine::Instantiate(*engine::Templates::Find(SceneTemplates::Shield), &canvas->gameObject());
    shield.SetAsFirstSibling();
    shield.GetComponent<engine::Image>()->color = SceneManager::ShieldColor();
  }
}

void ControllerSupporter::ActiveEventSystem(bool active) {
  if (!m_EventSystem) return;
  m_EventSystem->SetEnabled(active);
  // At the top level it keeps working when a full-screen view deactivates this screen.
  if (active) m_EventSystem->gameObject().SetParent(nullptr);
}

void ControllerSupporter::DestroyEventSystem() {
  if (m_EventSystem) engine::Destroy(&m_EventSystem->gameObject());
}

void ControllerSupporter::ReplaceEventSystem(Controller* controller) {
  if (controller) m_EventSystem = std::exchange(controller->Supporter->m_EventSystem, nullptr);
}

}  // namespace Qx
