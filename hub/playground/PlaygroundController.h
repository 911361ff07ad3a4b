#pragma once
#include <vector>

#include "hub/effects/EffectController.h"
#include "hub/playground/CameraManager.h"
#include "hub/playground/Sticker.h"
#include "hub/widgets/FishPanel.h"
#include "platform/ui/RectTransform.h"

namespace Gameplay::Controllers {

// The playground's world: lays the stickers out, routes the camera's pointer events to them, pays their fish
// through the effects and shows the hint on a locked sticker. The playground screen calls Init when it opens.
class PlaygroundController : public engine::Component {
 public:
  using CameraEvent = CameraManager::CameraEvent;
  static constexpr int TutorialStickerId = 11;

  struct StickerPrefabInfo {
    engine::Handle<Components::Sticker> Prefab;
    int Id = 0;
  };

  std::vector<StickerPrefabInfo> _stickerPrefabs;
  engine::Handle<engine::Transform> _stickerParent;
  engine::Handle<EffectController> _effectController;
  engine::Handle<UI::FishPanel> _fishPanel;
  engine::Handle<engine::Transform> _cameraTarget;
  engine::Handle<engine::GameObject> _unlockPanelPrefab;  // its "Name" text gets the sticker's name
  engine::Handle<engine::RectTransform> _canvasTransform;

  UI::FishPanel& FishPanel() const { return *_fishPanel; }
  void Init(int playgroundId);
  void MoveToSticker();
  void MoveToSecondSticker();
  bool IsCompleteDrag() const { return _isCollectedCoin && _isCompleteDrag; }
  void BlockCameraMove();
  void UnlockCameraMove();
  Components::Sticker* GetTutorialSticker() const { return _tutorialSticker.get(); }
  void updateView() { FishPanel().RefreshData(); }

  int playgroundId() const { return _playgroundId; }
  const std::vector<engine::Handle<Components::Sticker>>& stickers() const { return _stickers; }
  engine::GameObject* currentUnlockPanel() const { return _currentUnlockPanel.get(); }

 protected:
  void Update() override;

 private:
  void createSticker(const Data::Sticker& data);
  static int calculateGenerateFish();
  void onTapGround(const CameraEvent& evt);
  void onStickerTap(const CameraEvent& evt);
  void onStickerDragStart(const CameraEvent& evt);
  void onItemDrag(const CameraEvent& evt);
  void onItemDragStop(const CameraEvent& evt);
  void onStickerShake(Components::Sticker& sticker, int direction);
  void onFishCollected();
  void closeUnlockPanel();

  std::vector<engine::Handle<Components::Sticker>> _stickers;
  engine::Handle<Components::Sticker> _currentDraggingSticker;
  int _playgroundId = 0;
  bool _isCollectedCoin = false;  // never reset in a visit
  bool _isCompleteDrag = false;   // never reset in a visit
  engine::Handle<engine::GameObject> _currentUnlockPanel;
  engine::Handle<Components::Sticker> _tutorialSticker;
};

}  // namespace Gameplay::Controllers
