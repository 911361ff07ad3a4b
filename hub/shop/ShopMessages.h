#pragma once
#include <string>

// The boxes that the shop and its two preview screens share.
namespace Scenes::ShopMessages {

void ShowNotEnoughFishes();
// A "Purchased" box with the OK button, and the reward sound.
void ShowPurchased(const std::string& message);
void ShowMessage(std::string title, std::string message, bool useOkButton = false);

}  // namespace Scenes::ShopMessages
