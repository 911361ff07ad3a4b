#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Task.h"
#include "platform/ui/Text.h"

namespace MiniGames::StackJump::Template {

// The hat shop over the start screen: the coin balance and one ShopItem per child of its grid.
class Shop : public engine::Component {
 public:
  static constexpr float CloseDelay = 0.3f;

  engine::Handle<engine::Text> coinsText;
  engine::Handle<engine::GameObject> gridPanel;
  std::shared_ptr<engine::AudioClip> buttonClickSound, buyButtonSound;
  engine::Handle<engine::AudioSource> audioSource;
  int totalCoins = 0;

  void UpdateUI();
  void PlayButtonClick();
  void PlayBuySound();
  void CloseShop();

 private:
  engine::Task PulseCoins();
  engine::Task CloseAfterDelay();
};

}  // namespace MiniGames::StackJump::Template
