#pragma once
#include <map>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Task.h"
#include "platform/ui/Text.h"

namespace MiniGames::StackJump::Template {

// The front end's start screen: a tap anywhere but on the shop button starts the game, boxes of random sizes and
// colours keep falling on the ground, and the shop opens from its button or when the last screen asked for it.
class MainMenu : public engine::Component {
 public:
  static constexpr float LoadDelay = 0.3f;
  static constexpr engine::Vec3 DropPosition{0, 12, 0};
  static constexpr float DropSeconds = 1;
  // Fallen this far below the ground, a box is gone.
  static constexpr float BelowGround = -10;

  engine::Handle<engine::Text> tapToPlay;
  engine::Handle<engine::GameObject> shopCanvas;
  engine::Handle<engine::GameObject> mainMenuBox;
  std::vector<engine::Color> allColors;
  engine::Handle<engine::GameObject> title;
  int totalCoins = 0;
  engine::Handle<engine::Text> coinsText;
  bool mouseOnShopButton = false;
  engine::Handle<engine::AudioSource> audioSource;
  std::map<int, engine::Vec3> boxSize;
  engine::Handle<engine::GameObject> groundTransform;

  void OnShopOpen();
  void OnMouseEnterShopButton() { mouseOnShopButton = true; }
  void OnMouseExitShopButton() { mouseOnShopButton = false; }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Task FlashTapToPlay();
  engine::Task SwingTitle();
  engine::Task DropBoxes();
  void DropBox();
};

}  // namespace MiniGames::StackJump::Template
