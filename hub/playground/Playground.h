#pragma once
#include <vector>

#include "framework/scenes/Controller.h"
#include "framework/ui/XButton.h"
#include "framework/ui/XText.h"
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

  static constexpr float LuckyDrawCooldownSeconds = 900;

  engine::Handle<Gameplay::Controllers::PlaygroundController> PlaygroundController;
  engine::Handle<UI::XButton> BackBtn, ShopBtn, LuckyDrawBtn, PlayBtn, MoreStickerBtn, MoreSilversBt;
  engine::Handle<UI::XText> LuckyDrawCountDown;  // "mm:ss" on the lucky-draw button while its cooldown runs
  engine::Handle<engine::SpriteRenderer> BackgroundImage;
  std::vector<engine::SpritePtr> BackgroundSpriteList;  // by the playground table's background id
  // What the tutorial hides and shows: every group of the interface, the fish counters, and one of them.
  std::vector<engine::Handle<engine::GameObject>> _allUIs, _currencyPanels;
  engine::Handle<engine::GameObject> _currencyPanel;

  std::string SceneName() const override;
  // Without a record the last one stays.
  void OnActive(const Qx::DataPtr& data) override;
  void OnFocus(bool isFocus) override;
  void OnShown() override;
  void OnHidden() override;

  // The cooldown's text: whole minutes and seconds, each at least two digits.
  static std::string CountdownText(float seconds);

  const PlaygroundData& data() const { return *_data; }

  // For the tutorial.
  void HideAllUI();
  void ShowAllUI();
  void HideSomeUI();
  UI::XButton& ShowPlayButton();
  engine::GameObject* GetCurrencyPanel() const { return _currencyPanel.get(); }
  void BlockCameraMove() { PlaygroundController->BlockCameraMove(); }
  void UnlockCameraMove() { PlaygroundController->UnlockCameraMove(); }
  void MoveCameraToSticker() { PlaygroundController->MoveToSticker(); }
  void MoveCameraToSecondSticker() { PlaygroundController->MoveToSecondSticker(); }
  bool IsCompleteDrag() const { return PlaygroundController->IsCompleteDrag(); }
  Gameplay::Components::Sticker* GetTutorialSticker() const { return PlaygroundController->GetTutorialSticker(); }

 protected:
  void Update() override;

 private:
  void wireButtons();
  void openShop();

  std::shared_ptr<PlaygroundData> _data = std::make_shared<PlaygroundData>();
  bool _needCountdown = false;
  float _completeCountdownInSeconds = 0;
};

}  // namespace Scenes
