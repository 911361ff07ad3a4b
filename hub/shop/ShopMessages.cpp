/*
 * Opens the MessageBox popup with the texts that the shop screens need. The two fixed boxes go
 * through ShowMessage, which packs the title, the message and the button choice into one shared
 * data object for the popup.
 */
#include "hub/shop/ShopMessages.h"

#include <memory>

#include "framework/audio/AudioPlayer.h"
#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "hub/popups/MessageBox.h"

namespace Scenes::ShopMessages {

void ShowMessage(std::string title, std::string message, bool useOkButton) {
  Qx::SceneManager::View(C::Scenes::Popups::MessageBox, false, true,
                         std::make_shared<Popups::MessageBox::MessageBoxData>(std::move(title), std::move(message),
                                                                               useOkButton));
}

void ShowNotEnoughFishes() {
  // Leaves out the button choice, so the header's default of false applies, unlike in the purchase
  // box.
  ShowMessage("Not Enough Fishes", "Play more games or spin the lucky draw to get more fishes.");
}

void ShowPurchased(const std::string& message) {
  ShowMessage("Purchased", message, true);
  G::AudioPlayer()->PlaySound("Collect_reward_daily", 0.7f);
}

}  // namespace Scenes::ShopMessages
