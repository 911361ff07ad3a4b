/*
 * Decides what a tap on a shop item does from two things: whether its highlight is showing and
 * whether it is owned. Awake reads ownership and the chosen hat from the settings, and OnClick
 * writes them back. The highlight marks the item that the next tap plays with, so one item at a
 * time should show it.
 */
#include "minigames/stackjump/template/ShopItem.h"

#include "framework/userdata/StoredCount.h"
#include "minigames/stackjump/template/Shop.h"
#include "minigames/stackjump/template/TemplateKeys.h"
#include "platform/scene/SceneLoader.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/CanvasGroup.h"

namespace MiniGames::StackJump::Template {

using engine::GameObject;

void ShopItem::Awake() {
  // The place in the grid is the item's identity: it picks the IsBought key and the stored hat
  // number. Reordering the grid's children would hand purchases to other items.
  currentItem = gameObject().GetSiblingIndex();
  if (!itemPriceText) {
    if (GameObject* label = gameObject().Find("CoinBg/ItemPrice")) itemPriceText = label->GetComponent<engine::Text>();
  }
  if (!highlightImage) highlightImage = gameObject().Find("Highlight");
  auto& settings = engine::Settings();
  currentPlayer = settings.GetInt(Keys::CurrentPlayer);
  totalCoins = QUserData::StoredCount(Keys::TotalCoins);
  isBought = currentItem == 0 || settings.GetInt(Keys::IsBought(currentItem)) == 1;
  UpdateUI();
}

void ShopItem::UpdateUI() {
  if (itemPriceText) itemPriceText->text = std::to_string(itemPrice);
  if (highlightImage) highlightImage->SetActive(currentItem == currentPlayer);
  if (isBought) HidePrice();
}

void ShopItem::HidePrice() {
  // The figure's parent is the whole pill, so the coin icon goes with it.
  if (GameObject* badge = itemPriceText ? itemPriceText->gameObject().parent() : nullptr) badge->SetActive(false);
}

void ShopItem::OnOpen() {
  if (!highlightImage) highlightImage = gameObject().Find("Highlight");
  // UpdateUI in Shop comes here on every opening and purchase; without the stop, several flashes
  // would set the same alpha out of step.
  StopAllCoroutines();
  if (isActiveAndEnabled()) StartCoroutine(FlashHighlight());
}

engine::Task ShopItem::FlashHighlight() {
  while (highlightImage) {
    if (auto* group = highlightImage->GetComponent<engine::CanvasGroup>()) group->alpha = 0;
    co_await engine::WaitForSeconds(0.2f);
    if (!highlightImage) co_return;
    if (auto* group = highlightImage->GetComponent<engine::CanvasGroup>()) group->alpha = 1;
    co_await engine::WaitForSeconds(0.5f);
  }
}

void ShopItem::HideAllHighlights() {
  GameObject* grid = GameObject::FindInWorld("GridPanel");
  if (!grid) return;
  for (const auto& item : grid->children()) {
    if (GameObject* highlight = item->Find("Highlight")) highlight->SetActive(false);
  }
}

// Tests the active flag, not the alpha, so a tap in the dark part of the flash still counts.
bool ShopItem::highlightShown() const { return highlightImage && highlightImage->activeSelf(); }

void ShopItem::OnClick() {
  auto& settings = engine::Settings();
  if (highlightShown()) {
    if (shop) shop->PlayButtonClick();
    currentPlayer = currentItem;
    // Needed after a purchase too, which highlights the item without storing it as the chosen one.
    settings.SetInt(Keys::CurrentPlayer, currentItem);
    engine::SceneLoader::Load(SceneNames::GameScene, engine::LoadMode::Single);
    return;
  }
  if (isBought) {
    settings.SetInt(Keys::CurrentPlayer, currentItem);
    if (shop) shop->PlayButtonClick();
  } else {
    // The balance as stored now: another item's purchase since this one came alive has spent from it.
    totalCoins = QUserData::StoredCount(Keys::TotalCoins);
    // Too few coins leaves everything as it was, without a sound. With 35 coins and a price of 20
    // the purchase leaves 15, and a second item at 20 stops here.
    if (totalCoins < itemPrice) return;
    if (shop) shop->PlayBuySound();
    isBought = true;
    totalCoins -= itemPrice;
    settings.SetInt(Keys::IsBought(currentItem), 1);
    settings.SetInt(Keys::TotalCoins, totalCoins);
    // After both writes, because the shop reads its balance from the settings.
    if (shop) shop->UpdateUI();
    HidePrice();
  }
  // This hides the item's own highlight as well, so its own is switched on afterwards.
  HideAllHighlights();
  if (highlightImage) highlightImage->SetActive(true);
}

}  // namespace MiniGames::StackJump::Template
