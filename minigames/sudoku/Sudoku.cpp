/*
 * Ties the Sudoku scene to the shared scene steps: it hides the banner, starts the scene when
 * shown and leaves through the close button.
 */
#include "minigames/sudoku/Sudoku.h"

#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "minigames/frame/SceneSteps.h"
#include "minigames/sudoku/SudokuManager.h"
#include "services/ads/IAdsService.h"

namespace MiniGames::Sudoku {

std::string Sudoku::SceneName() const { return SudokuManager::Game().SceneName(); }

void Sudoku::OnActive(const Qx::DataPtr&) { G::AdsService()->HideBanner(); }

void Sudoku::OnShown() {
  Frame::SceneSteps::Shown(SudokuManager::Game());
  CloseBt->OnClicked.Add({this, [this](UI::XButton&) { exitGame(); }});
}

void Sudoku::OnHidden() {
  // OnShown adds a listener every time, so without this a reopened scene would leave twice per
  // press.
  CloseBt->RemoveAllListeners();
  Frame::SceneSteps::Hidden();
}

void Sudoku::exitGame() { Frame::SceneSteps::Leave(); }

}  // namespace MiniGames::Sudoku
