/*
 * Builds the end-of-game interface and connects it to the board, which drives it through the
 * handles filled in here. A loss leads to the second-chance panel, then through the interstitial
 * gate to the result board, whose buttons replay, exit or claim extra fish. The board checks these
 * handles for null before using them.
 */
#include "minigames/g2048/GameOverBoard.h"

#include "minigames/frame/InterstitialGate.h"
#include "minigames/frame/MiniGameInfo.h"
#include "minigames/frame/ResultBoard.h"
#include "minigames/frame/SecondChancePanel.h"
#include "minigames/g2048/GOAnimAddSliverFish.h"
#include "minigames/g2048/SecondChance.h"
#include "platform/core/GameObject.h"

namespace MiniGames::G2048 {

using namespace engine;

void BuildGameOver(GameObject& canvas, G2048& screen, GameManager& board, GameController& controller) {
  const Frame::MiniGameInfo& game = Frame::Info(Frame::GameId::G2048);

  auto& panel = Frame::SecondChancePanel::Make(canvas, game.PanelSeconds);
  panel.gameObject().SetName("SecondChanceCanvas");
  screen.SecondChanceCanvas = &panel.gameObject();
  board.secondChancePanel = &panel;
  board.SkipTime = game.PanelSeconds;
  panel.SkipBtn->onClick.Add({&board, &GameManager::Skip});
  // Both controls get the same component, which chooses between life and video at the moment of
  // the press.
  for (Button* control : {panel.ButtonUseExtraLifeOMC.get(), panel.ButtonVideoAdsOMC.get()}) {
    control->gameObject().AddComponent<SecondChance>().gameManager = &board;
  }

  auto& result = Frame::ResultBoard::Make(canvas, game);
  result.gameObject().SetName("GameOverCanvas");
  screen.GameOverCanvas = &result.gameObject();
  board.resultBoard = &result;
  auto& count = result.gameObject().AddComponent<GOAnimAddSliverFish>();
  count.board = &result;
  result.DoubleCoinBt->onClick.Add({&screen, &G2048::DoubleFish});
  result.FreeCoinBt->onClick.Add({&screen, &G2048::FreeFish});
  result.ReplayBt->onClick.Add({&board, &GameManager::ReplayGame});
  result.CloseBt->onClick.Add({&controller, &GameController::exit});

  auto& gate = controller.gameObject().AddComponent<Frame::InterstitialGate>();
  gate.Game = &game;
  // Completes the path where TryShow returned true and the board left the result screen unopened.
  gate.OnClosed = {&board, &GameManager::showBoardGameOver};
  board.gate = &gate;
}

}  // namespace MiniGames::G2048
