#pragma once
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"

namespace MiniGames::Sudoku {

// The second-chance panel's countdown, in game time, with Kivo's face growing bored near its end. A press on it
// takes the offer the panel makes.
class SecondChance : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::Handle<engine::Image> ProgressCircle, kivo;
  engine::SpritePtr kivoHappy, kivoBoring;
  float skipCounter = 0;
  bool _start = false;
  bool isHappy = true;

  void StartCounting(float time);
  void StopCounting();
  // Out of time, or a video that did not pay: the game ends without its closing wave.
  void Skip();

  void OnPointerClick(const engine::PointerEvent&) override;

 protected:
  void Update() override;
  void OnDisable() override { _start = false; }

 private:
  void ShowFace(const engine::SpritePtr& face);
  float _length = 5;
};

}  // namespace MiniGames::Sudoku
