#pragma once
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace MiniGames::StackJump::Template {

// The frame time and rate in the top left corner, smoothed over the last frames, above everything else.
class FPSDisplay : public engine::Component {
 public:
  static constexpr int SortingOrder = 30000;
  static constexpr engine::Color Colour{0, 0, 0.5f, 1};

  float deltaTime = 0;
  engine::Handle<engine::Text> label;

  // A canvas of its own at the root of the scene being built, with the label.
  static FPSDisplay& Make();

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
};

}  // namespace MiniGames::StackJump::Template
