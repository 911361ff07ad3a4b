#include "minigames/g2048/GameController.h"

#include "framework/startup/C.h"
#include "minigames/frame/SceneSteps.h"

namespace MiniGames::G2048 {

std::string GameController::SceneName() const { return C::Scenes::MiniGames::G2048; }

// The menu starts the music; unlike the other games nothing is preloaded here.
void GameController::OnShown() { BackBtn->OnClicked.Add({this, &GameController::onBack}); }

void GameController::OnHidden() {
  if (BackBtn) BackBtn->RemoveAllListeners();
  Frame::SceneSteps::Hidden({.BannerToTop = true});
}

// A game in progress is dropped: nothing is paid or reported. The banner steps come with the hiding.
void GameController::exit() { Frame::SceneSteps::Leave({.BannerToTop = false}); }

}  // namespace MiniGames::G2048
