/*
 * Runs the mini-game menu: it shows the player's counters and challenge cards, starts the chosen
 * game and leads back to the screen the player came from. OnActive takes the entry record and
 * fills the cards and counters; OnShown adds the listeners and schedules the bonus check, and
 * OnHidden undoes both. Counters are read from the profile again whenever focus returns or the
 * shop or bonus popup closes.
 */
#include "hub/collection/MiniGameCollection.h"

#include "framework/audio/AudioPlayer.h"
#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "hub/challenges/DailyChallengeCompleted.h"
#include "hub/challenges/GameIds.h"
#include "hub/scenes/HubBanner.h"
#include "hub/scenes/PlaygroundData.h"
#include "hub/tutorial/TutorialController.h"
#include "platform/settings/SettingsStore.h"
#include "profile/ProfileService.h"
#include "services/ads/IAdsService.h"
#include "services/analytics/TrackingManager.h"

namespace Scenes {

using namespace engine;
namespace Keys = C::PlayerPrefKeys;

namespace {
constexpr float ChallengeCompletedDelay = 1;
}

std::string MiniGameCollection::SceneName() const { return C::Scenes::MiniGameCollection; }

// Adding and removing listeners both walk this list, so a button entered here gets both. Id 0
// appears twice, for the usual flying-game button and the tutorial's.
std::vector<std::pair<Handle<UI::XButton>, int>> MiniGameCollection::gameButtons() const {
  return {{FlappyBirdGameBt, 0}, {FlappyBtUI, 0},    {StackJumpGameBt, 1}, {G2048Btn, 2},
          {SudokuGameBt, 3},     {CirclePongBtn, 4}, {BlockGameBt, 5}};
}

void MiniGameCollection::OnActive(const Qx::DataPtr& data) {
  if (auto* tutorial = Gameplay::Controllers::TutorialController::GetInstance()) tutorial->SetMinigameCollectionController(this);
  // The cast gives null for no data or for data of another type, and the record from an earlier
  // entry then stays.
  if (auto record = std::dynamic_pointer_cast<GameCollectionData>(data)) _data = std::move(record);
  DailyChallengeController->Init(true);
  // Init above may already have paid a finished challenge by focusing its card, but the card
  // reports back only after its coin delay, so setting the delegate here is in time.
  DailyChallengeController->OnUpdateChallenge = {
      this, [this] { checkAndShowDailyChallengeCompletedPopup(ChallengeCompletedDelay); }};
  FishPanel->Init();
  updateView();
  FishPanel->OnGoShop = {this, &MiniGameCollection::openShop};
}

void MiniGameCollection::OnShown() {
  if (auto* tutorial = Gameplay::Controllers::TutorialController::GetInstance()) tutorial->SetMinigameCollectionController(this);
  // Drops a check still waiting from before, as a new one is scheduled below.
  _delays.CancelAll();
  G::AudioPlayer()->PlayLoopBackgroundMusic(C::AudioIds::Music::MaingameBG);
  ApplyHubBannerRule();
  GameplayBt->OnClicked.Add({this, &MiniGameCollection::onBack});
  for (const auto& [button, gameId] : gameButtons()) {
    // The id is copied into the lambda because the list it comes from is gone after the loop.
    button->OnClicked.Add({this, [this, id = gameId](UI::XButton&) { playGame(id); }});
  }
  BuyGoldFishBt->OnClicked.Add({this, [this](UI::XButton&) { openShop(); }});
  checkAndShowDailyChallengeCompletedPopup(ChallengeCompletedDelay);
  FishPanel->OnShown();
  setGamePlayed();
}

void MiniGameCollection::OnFocus(bool isFocus) {
  if (isFocus) updateView();
}

void MiniGameCollection::OnHidden() {
  // A check left running could open the bonus popup over whatever screen comes next.
  _delays.CancelAll();
  GameplayBt->RemoveAllListeners();
  for (const auto& [button, gameId] : gameButtons()) button->RemoveAllListeners();
  BuyGoldFishBt->RemoveAllListeners();
  G::AdsService()->HideBanner();
  FishPanel->OnHidden();
  if (auto* tutorial = Gameplay::Controllers::TutorialController::GetInstance()) tutorial->RemoveMinigameCollectionController();
}

// The button's listener is added in OnShown even while it is hidden, so making it active is enough
// for a tap to start the game with id 0.
UI::XButton& MiniGameCollection::ShowPlayButton() {
  FlappyBtUI->gameObject().SetActive(true);
  return *FlappyBtUI;
}

void MiniGameCollection::updateView() {
  DoubleCoin->SetValue("x" + std::to_string(G::ProfileService()->DoubleCoin()));
  ExtraLife->SetValue("x" + std::to_string(G::ProfileService()->ExtraLife()));
  FishPanel->RefreshData();
}

void MiniGameCollection::setGamePlayed() {
  // The games space their adverts by these, so the first game over after coming here qualifies.
  for (const char* key :
       {Keys::FlappyGamePlayedInSession, Keys::PillowGamePlayedInSession, Keys::PongGamePlayedInSession}) {
    Settings().SetInt(key, 0);
  }
  Settings().Save();
}

// An id outside 0 to 5 still opens the flying game, but is tracked under an empty name.
void MiniGameCollection::playGame(int gameId) {
  G::ProfileService()->AddMiniGamePlayCount();
  Utils::TrackingManager::TrackSessionStartMiniGame(Gameplay::GameAnalyticsNameById(gameId));
  Qx::SceneManager::Scene(Gameplay::GameSceneById(gameId), true);
  G::AdsService()->SetAutoLoadAndShowBanner(false);
  G::AdsService()->HideBanner();
}

void MiniGameCollection::onBack(UI::XButton&) {
  // The record is tested for null first, as the screen can be entered without one. The
  // playground's id is handed back so that the player returns to the same one.
  if (!_data || _data->PreviousScene == C::Scenes::Home) {
    Qx::SceneManager::Scene(C::Scenes::Home, true);
  } else if (_data->PreviousScene == C::Scenes::Playground) {
    Qx::SceneManager::Scene(C::Scenes::Playground, true, std::make_shared<PlaygroundData>(_data->PlaygroundId));
  }
}

void MiniGameCollection::openShop() {
  Qx::SceneManager::View(
      C::Scenes::Shop, true, true,
      std::make_shared<Qx::Data>(nullptr, Qx::Data::CallbackDelegate{this, [this](Qx::Controller&) { updateView(); }}));
}

// Checks may overlap, one from the showing and one from a card's refresh. The first to find the
// flag set opens the popup and clears it, so the later one does nothing.
void MiniGameCollection::checkAndShowDailyChallengeCompletedPopup(float delay) {
  _delays.After(delay, {this, [this] {
                          Popups::DailyChallengeCompleted::OpenIfDue({this, [this](Qx::Controller&) { updateView(); }});
                        }});
}

}  // namespace Scenes
