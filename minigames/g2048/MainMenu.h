#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

namespace MiniGames::G2048 {

// The start menu, filled once a visit at its first frame.
class MainMenu : public engine::Component {
 public:
  engine::Handle<engine::Text> SliverLable, BestScoreLable;
  engine::Handle<engine::GameObject> boardSliverFish;

  void OnActive();

 protected:
  void Start() override;
};

}  // namespace MiniGames::G2048
