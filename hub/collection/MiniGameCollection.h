#pragma once
#include <memory>

#include "framework/scenes/Controller.h"
#include "framework/ui/XButton.h"
#include "framework/ui/XText.h"
#include "hub/challenges/DailyChallengeStreakController.h"
#include "hub/collection/GameCollectionData.h"
#include "hub/scenes/ScreenDelays.h"
#include "hub/widgets/FishPanel.h"

namespace Scenes {

// The door to the six mini-games, with the player's extra lives and doublers and the day's challenge cards.
class MiniGameCollection : public Qx::Controller {
 public:
  using GameCollectionData = Scenes::GameCollectionData;

  engine::Handle<UI::XButton> GameplayBt;  // Back
  engine::Handle<UI::XButton> FlappyBirdGameBt, StackJumpGameBt, G2048Btn, CirclePongBtn, SudokuGameBt, BlockGameBt;
  engine::Handle<UI::FishPanel> FishPanel;
  engine::Handle<UI::XText> DoubleCoin, ExtraLife;
  engine::Handle<UI::XButton> BuyGoldFishBt;
  engine::Handle<Gameplay::Controllers::DailyChallengeStreakController> DailyChallengeController;
  engine::Handle<UI::XButton> FlappyBtUI;  // a second flying-game button that the tutorial shows

  static void Build();

  std::string SceneName() const override;
  void OnActive(const Qx::DataPtr& data) override;
  void OnShown() override;
  void OnFocus(bool isFocus) override;
  void OnHidden() override;

  UI::XButton& ShowPlayButton();
  void updateView();
  void setGamePlayed();

 private:
  // The game each button opens, by its fixed id.
  std::vector<std::pair<engine::Handle<UI::XButton>, int>> gameButtons() const;
  void playGame(int gameId);
  void onBack(UI::XButton&);
  void openShop();
  void checkAndShowDailyChallengeCompletedPopup(float delay);

  std::shared_ptr<GameCollectionData> _data;
  ScreenDelays _delays{*this};
};

}  // namespace Scenes
