/*
 * Keeps handles to the canvases and the board's manager, filled in by the scene builder, for
 * button handlers to act on.
 */
#pragma once
#include "minigames/g2048/GameManager.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

namespace MiniGames::G2048 {

// Switches the scene's canvases and relays its buttons to the board.
class G2048 : public engine::Component {
 public:
  static constexpr const char* FirstTimeKey = "FirstTimeOpen2048";

  // Awake uses MainMenuCanvas and Gameplay without a null check, so they must be set before it
  // runs, as must gameManager.
  engine::Handle<engine::GameObject> MainMenuCanvas, Gameplay, EndCanvas, BackHomeCanvas, SecondChanceCanvas,
      GameOverCanvas, TutorialCanvas;
  engine::Handle<engine::Text> EndScoreText;
  engine::Handle<GameManager> gameManager;

  void PlayGame();
  void OnBackBtnClick();
  void BackHome();
  void BackHomeCancel();
  void OnEndBtnClicked();
  void EndCancel();
  void EndGame();
  void DoubleFish();
  void FreeFish();

 protected:
  void Awake() override;

 private:
  static void ClickSound();
};

}  // namespace MiniGames::G2048
