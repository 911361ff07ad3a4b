/*
 * Shows the day's bonus popup and pays what it promises. OpenIfDue reads a flag in the profile,
 * asks the scene manager for the popup and clears the flag, so one setting of the flag gives one
 * showing. OnActive writes the amounts from the config, OnShown arms the button, and claim closes
 * the popup and adds those same amounts to the profile.
 */
#include "hub/challenges/DailyChallengeCompleted.h"

#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "profile/ProfileService.h"

namespace Scenes::Popups {

using namespace engine;
namespace Config = C::GameplayConfig;

void DailyChallengeCompleted::OpenIfDue(Qx::Data::CallbackDelegate onHidden) {
  auto& profile = *G::ProfileService();
  if (!profile.NeedShowDailyChallengeCompleted()) return;
  Qx::SceneManager::View(C::Scenes::Popups::DailyChallengeCompleted, false, true,
                         std::make_shared<Qx::Data>(nullptr, std::move(onHidden)));
  profile.SetNeedShowDailyChallengeCompleted(false);
}

std::string DailyChallengeCompleted::SceneName() const { return C::Scenes::Popups::DailyChallengeCompleted; }

void DailyChallengeCompleted::OnActive(const Qx::DataPtr&) {
  ExtraLifeValueText->SetValue("x" + std::to_string(Config::DailyChallengeCompletedExtraLifeValue));
  DoubleCoinValueText->SetValue("x" + std::to_string(Config::DailyChallengeCompletedDoubleCoinValue));
}

// Paired with OnHidden, which drops the listener: without that, showing the same popup object
// again would leave two of them on the button.
void DailyChallengeCompleted::OnShown() { ClaimBtn->OnClicked.Add({this, &DailyChallengeCompleted::claim}); }

void DailyChallengeCompleted::OnHidden() { ClaimBtn->RemoveAllListeners(); }

void DailyChallengeCompleted::claim(UI::XButton&) {
  // One claim per showing: a second tap during the close pays nothing.
  ClaimBtn->RemoveAllListeners();
  Qx::SceneManager::Close(true);
  G::ProfileService()->AddExtraLife(Config::DailyChallengeCompletedExtraLifeValue);
  G::ProfileService()->AddDoubleCoin(Config::DailyChallengeCompletedDoubleCoinValue);
}

}  // namespace Scenes::Popups
