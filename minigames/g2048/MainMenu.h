#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

namespace MiniGames::G2048 {

// The start menu. Its balance and best are read each time it comes up, since a game, its double or its free fish
// may have paid since it was last shown.
class MainMenu : public engine::Component {
 public:
  engine::Handle<engine::Text> SliverLable, BestScoreLable;
  engine::Handle<engine::GameObject> boardSliverFish;

  void OnActive();

 protected:
  void OnEnable() override;
  void Start() override;
};

}  // namespace MiniGames::G2048
