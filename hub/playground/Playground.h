#pragma once
#include <vector>

#include "framework/scenes/Controller.h"
#include "hub/playground/PlaygroundController.h"
#include "hub/scenes/PlaygroundData.h"
#include "platform/render/SpriteRenderer.h"

namespace Scenes {

// The "Playground" screen: one playground of stickers under a camera that pans sideways. The world is built by
// BuildPlaygroundWorld; the buttons that lead elsewhere are added by AddPlaygroundControls.
class Playground : public Qx::Controller {
 public:
  using PlaygroundData = Scenes::PlaygroundData;

  // The scene's builder, for Game::Launch.
  static void Build();

  engine::Handle<Gameplay::Controllers::PlaygroundController> PlaygroundController;
  engine::Handle<engine::SpriteRenderer> BackgroundImage;
  std::vector<engine::SpritePtr> BackgroundSpriteList;  // by the playground table's background id

  std::string SceneName() const override;
  // Without a record the last one stays.
  void OnActive(const Qx::DataPtr& data) override;
  void OnShown() override;
  void OnHidden() override;

  const PlaygroundData& data() const { return *_data; }

  // For the tutorial.
  void BlockCameraMove() { PlaygroundController->BlockCameraMove(); }
  void UnlockCameraMove() { PlaygroundController->UnlockCameraMove(); }
  void MoveCameraToSticker() { PlaygroundController->MoveToSticker(); }
  void MoveCameraToSecondSticker() { PlaygroundController->MoveToSecondSticker(); }
  bool IsCompleteDrag() const { return PlaygroundController->IsCompleteDrag(); }
  Gameplay::Components::Sticker* GetTutorialSticker() const { return PlaygroundController->GetTutorialSticker(); }

 private:
  std::shared_ptr<PlaygroundData> _data = std::make_shared<PlaygroundData>();
};

}  // namespace Scenes
