#include "hub/playground/Playground.h"

#include "data/DataService.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "platform/core/Log.h"

namespace Scenes {

std::string Playground::SceneName() const { return C::Scenes::Playground; }

void Playground::OnActive(const Qx::DataPtr& data) {
  if (data) {
    auto record = std::dynamic_pointer_cast<PlaygroundData>(data);
    if (!record) throw engine::InvalidCastError("the playground was opened without a playground record");
    _data = std::move(record);
  }
  PlaygroundController->Init(_data->PlaygroundId);
  const int background = G::DataService()->GetPlaygroundById(_data->PlaygroundId).BackgroundId;
  if (background >= 0 && background < static_cast<int>(BackgroundSpriteList.size())) {
    BackgroundImage->sprite = BackgroundSpriteList[background];
  } else {
    engine::Log::Error("Playground " + std::to_string(_data->PlaygroundId) + " has no background picture");
  }
}

void Playground::OnShown() { PlaygroundController->FishPanel().OnShown(); }

void Playground::OnHidden() { PlaygroundController->FishPanel().OnHidden(); }

}  // namespace Scenes
