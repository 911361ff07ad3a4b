#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Task.h"
#include "platform/ui/Text.h"

namespace MiniGames::StackJump::Template {

class Shop;

// One item of the shop's grid, by its place there: item 0 wears no hat and is always owned, item n is the n-th hat.
// A tap buys an item the player can afford, chooses an owned one, and starts the game with the chosen one.
class ShopItem : public engine::Component {
 public:
  static constexpr int DefaultPrice = 20;

  int currentItem = 0;
  engine::Handle<engine::Text> itemPriceText;
  engine::Handle<engine::GameObject> highlightImage;
  bool isBought = false;
  int itemPrice = DefaultPrice;
  engine::Handle<Shop> shop;
  int currentPlayer = 0;
  int totalCoins = 0;

  void OnOpen();
  void UpdateUI();
  void HidePrice();
  void HideAllHighlights();
  void OnClick();

 protected:
  void Awake() override;

 private:
  engine::Task FlashHighlight();
  bool highlightShown() const;
};

}  // namespace MiniGames::StackJump::Template
