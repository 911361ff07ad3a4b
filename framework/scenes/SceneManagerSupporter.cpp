#include "framework/scenes/SceneManagerSupporter.h"

#include "framework/scenes/ErrorNotice.h"
#include "framework/scenes/SceneManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

namespace Qx {

void SceneManagerSupporter::Awake() {
  gameObject().AddComponent<engine::AudioListener>();
  engine::DontDestroyOnLoad(gameObject());
}

void SceneManagerSupporter::Update() {
  if (!engine::Input::GetKeyDown(engine::Key::Back) || SceneManager::ActiveShield()) return;
  if (Controller* top = SceneManager::Top()) ErrorNotice::Guard(top->name(), [top] { top->OnKeyBack(); });
}

}  // namespace Qx
