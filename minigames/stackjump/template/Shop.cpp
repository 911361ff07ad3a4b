/*
 * Shows the stored coin balance, passes an opening or a purchase on to the items in the grid, and
 * plays the shop's sounds. UpdateUI reads the balance from the settings each time, so a purchase
 * must be stored before it is called.
 */
#include "minigames/stackjump/template/Shop.h"

#include "framework/userdata/StoredCount.h"
#include "minigames/stackjump/template/ShopItem.h"
#include "minigames/stackjump/template/TemplateKeys.h"
#include "minigames/stackjump/template/TemplateSteps.h"
#include "platform/settings/SettingsStore.h"

namespace MiniGames::StackJump::Template {

void Shop::UpdateUI() {
  totalCoins = QUserData::StoredCount(Keys::TotalCoins);
  if (coinsText) coinsText->text = std::to_string(totalCoins);
  if (isActiveAndEnabled()) StartCoroutine(PulseCoins());
  if (!gridPanel) return;
  for (const auto& child : gridPanel->children()) {
    if (auto* item = child->GetComponent<ShopItem>()) item->OnOpen();
  }
}

engine::Task Shop::PulseCoins() {
  co_await engine::WaitForSeconds(0.1f);
  if (coinsText) coinsText->transform().SetLocalScale({1.2f, 1.2f, 0});
  co_await engine::WaitForSeconds(0.1f);
  if (coinsText) coinsText->transform().SetLocalScale({1, 1, 0});
}

void Shop::PlayButtonClick() { PlayOnce(audioSource, buttonClickSound); }

void Shop::PlayBuySound() { PlayOnce(audioSource, buyButtonSound); }

void Shop::CloseShop() {
  PlayButtonClick();
  // The audio source sits on the object that is switched off, so the delay leaves the click 0.3
  // seconds to sound.
  StartCoroutine(CloseAfterDelay());
}

engine::Task Shop::CloseAfterDelay() {
  co_await engine::WaitForSeconds(CloseDelay);
  gameObject().SetActive(false);
}

}  // namespace MiniGames::StackJump::Template
