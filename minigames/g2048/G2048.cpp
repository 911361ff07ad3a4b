/*
 * Moves the scene between menu, play and the confirm dialogs by switching canvases on and off.
 * Opening a confirm dialog pauses the GameManager, and its cancel brings back the state saved at
 * that moment.
 */
#include "minigames/g2048/G2048.h"

#include <string>

#include "framework/audio/AudioPlayer.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "minigames/frame/SceneSteps.h"
#include "minigames/g2048/ScoreTracker.h"
#include "platform/settings/SettingsStore.h"
#include "services/ads/IAdsService.h"

namespace MiniGames::G2048 {

using engine::Settings;

void G2048::Awake() {
  for (auto* canvas : {&EndCanvas, &BackHomeCanvas, &SecondChanceCanvas, &GameOverCanvas}) {
    if (*canvas) (*canvas)->SetActive(false);
  }
  if (Settings().GetInt(FirstTimeKey, 0) == 0) {
    if (TutorialCanvas) TutorialCanvas->SetActive(true);
    // Written as soon as the tutorial is shown, not when it is finished, so leaving it early still
    // counts as seen.
    Settings().SetInt(FirstTimeKey, 1);
    // GameManager::Move ignores moves while this is set.
    gameManager->isTutorial = true;
    G::AdsService()->HideBanner();
  } else if (TutorialCanvas) {
    TutorialCanvas->SetActive(false);
  }
  // Already active behind the menu, so that GameManager::Start can fill its tile table before
  // PlayGame asks for a new game.
  Gameplay->SetActive(true);
  MainMenuCanvas->SetActive(true);
}

void G2048::ClickSound() { G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::ButtonClicked); }

void G2048::PlayGame() {
  MainMenuCanvas->SetActive(false);
  if (Settings().GetInt(FirstTimeKey, 0) != 0) Frame::SceneSteps::StartPlay();
  Gameplay->SetActive(true);
  gameManager->NewGameButtonHandler();
}

void G2048::OnBackBtnClick() {
  BackHomeCanvas->SetActive(true);
  gameManager->Pause();
}

// The game is dropped without payment or report; it stays paused until the next Play.
void G2048::BackHome() {
  ClickSound();
  // A full board may have a game over due within a second; left running, it could end the game
  // behind the menu.
  gameManager->StopGameOverTimer();
  MainMenuCanvas->SetActive(true);
  BackHomeCanvas->SetActive(false);
  Gameplay->SetActive(false);
  G::AdsService()->HideBanner();
}

void G2048::BackHomeCancel() {
  ClickSound();
  BackHomeCanvas->SetActive(false);
  gameManager->Resume();
}

void G2048::OnEndBtnClicked() {
  // Without a tracker the text keeps what it showed before.
  if (auto tracker = ScoreTracker::instance()) EndScoreText->text = std::to_string(tracker->Score());
  EndCanvas->SetActive(true);
  gameManager->Pause();
}

void G2048::EndCancel() {
  ClickSound();
  EndCanvas->SetActive(false);
  gameManager->Resume();
}

void G2048::EndGame() {
  ClickSound();
  EndCanvas->SetActive(false);
  gameManager->EndGame();
}

void G2048::DoubleFish() {
  ClickSound();
  gameManager->DoubleFish();
}

void G2048::FreeFish() {
  ClickSound();
  gameManager->FreeCoin();
}

}  // namespace MiniGames::G2048
