#pragma once
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/startup/C.h"
#include "hub/challenges/DailyChallengeCompleted.h"
#include "hub/collection/MiniGameCollection.h"
#include "minigames/blockpuzzle/GamePlayController.h"
#include "minigames/blockpuzzle/Menu.h"
#include "minigames/blockpuzzle/UserDataBlockPuzzleControler.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneLoader.h"
#include "platform/settings/Config.h"
#include "platform/settings/SettingsStore.h"
#include "platform/testing/HeadlessHost.h"
#include "platform/ui/Canvas.h"
#include "tests/support/DailyChallenges.h"
#include "tests/support/HubScreens.h"
#include "tests/support/MiniGameFrame.h"
#include "tests/support/Screens.h"

namespace test_support {

using Game = MiniGame::BlockPuzzle::GamePlayController;
using Data = MiniGame::BlockPuzzle::UserDataBlockPuzzleControler;
using BlockGrid = MiniGame::BlockPuzzle::Grid;

// The block puzzle as the player reaches it: from the mini-game collection's button, with the tutorial done (key
// 1) or still to play (key 0).
struct BlockPuzzleScene : testing::Test {
  struct Visit {
    int tutorialKey = 1;
    std::string profile = R"({"TutorialStep":3,"Silver":500,"ExtraLife":1})";
    // Set before the advert service starts, such as "ads.rewarded_fill_percent".
    std::vector<std::pair<std::string, std::string>> config{};
  };
  explicit BlockPuzzleScene(int tutorialKey = 1) : BlockPuzzleScene(Visit{.tutorialKey = tutorialKey}) {}
  explicit BlockPuzzleScene(const Visit& visit) : services(StartServices(host, visit)) {
    engine::Settings().SetInt(Data::TutorialKey, visit.tutorialKey);
    engine::SceneLoader::Register(C::Scenes::MiniGames::BlockPuzzle, Game::Build);
    engine::SceneLoader::Register(C::Scenes::MiniGameCollection, ::Scenes::MiniGameCollection::Build);
    engine::SceneLoader::Register(C::Scenes::Popups::DailyChallengeCompleted, ::Scenes::Popups::DailyChallengeCompleted::Build);
    test_support::RegisterStandIns({C::Scenes::Home, C::Scenes::Shop});
    test_support::OpenScene(host, C::Scenes::MiniGameCollection,
                            std::make_shared<::Scenes::GameCollectionData>(C::Scenes::Home, 0));
    test_support::MakeChallengeCurrent(services.profile, 2);
    host.TapOn("BlockGameBt");
    test_support::SettleScreens(host);
  }

  static test_support::MiniGameServices StartServices(engine::HeadlessHost& host, const Visit& visit) {
    test_support::UseFixedChallengeTable();
    for (const auto& [key, value] : visit.config) engine::Config::Set(key, value);
    return {host, visit.profile};
  }

  Game& Root() const {
    return *engine::GameObject::FindInWorld(C::Scenes::MiniGames::BlockPuzzle)->GetComponent<Game>();
  }
  MiniGame::BlockPuzzle::Menu& StartBoard() const {
    return *engine::GameObject::FindInWorld("UIMenu")->GetComponent<MiniGame::BlockPuzzle::Menu>();
  }
  bool Shown(const char* name) const {
    const engine::GameObject* object = engine::GameObject::FindInWorld(name);
    return object && object->activeInHierarchy();
  }
  // The screen point of a canvas point.
  engine::Vec2 ScreenOf(engine::Vec2 canvasPoint) const { return engine::Canvas::LocalToScreen(*Root()._canvas, canvasPoint); }
  // The middle of tray slot k, in canvas units.
  static engine::Vec2 SlotHome(int slot) { return {-340.0f + 340.0f * static_cast<float>(slot), -650}; }
  // Drags slot k's piece from its tray slot so that it lands at anchor (i, j).
  void DropAt(int slot, int i, int j) { DragFrom(SlotHome(slot), slot, i, j); }
  // A press at `from` (canvas units), then a hold and a release where slot k's piece lands at anchor (i, j).
  void DragFrom(engine::Vec2 from, int slot, int i, int j) {
    const engine::Vec2 ghost = Game::GhostPosition(i, j, Root().miniBlock[slot]->sizeBlock, 300);
    host.Pointer(engine::PointerInput::Action::Down, ScreenOf(from));
    host.Pointer(engine::PointerInput::Action::Move, ScreenOf(ghost));
    host.Pointer(engine::PointerInput::Action::Move, ScreenOf(ghost));
    host.Pointer(engine::PointerInput::Action::Up, ScreenOf(ghost));
  }
  // The first anchor, from the bottom left, where slot k's piece fits; {-1, -1} with none.
  std::array<int, 2> FirstFit(int slot) const {
    for (int j = 0; j < 10; ++j)
      for (int i = 0; i < 10; ++i)
        if (Root().ruleCheck(slot, i, j)) return {i, j};
    return {-1, -1};
  }
  bool PanelOpen() const { return Shown("UISecondChance"); }
  // Gives up the run in play through the end board and closes the gate's interstitial when one is up: the result
  // board is shown. Call it inside ASSERT_NO_FATAL_FAILURE.
  void GiveUp() {
    ASSERT_TRUE(host.TapOn("EndBt"));
    ASSERT_TRUE(host.TapOn("GiveUpBt"));
    host.Step();
    AdsTestKit::CloseAdvert(host);
    host.Step();
    ASSERT_TRUE(Shown("UIGameOver"));
  }
  // Isolated holes, two in every row and column: only the single square fits, and no line is full.
  static BlockGrid NearlyLost() {
    BlockGrid grid{};
    for (int x = 0; x < 10; ++x)
      for (int y = 0; y < 10; ++y) grid[x][y] = (x + 2 * y) % 5 == 0 ? 0 : 1;
    return grid;
  }
  static BlockGrid Colours() {
    BlockGrid grid{};
    for (int x = 0; x < 10; ++x)
      for (int y = 0; y < 10; ++y) grid[x][y] = 1 + (x + y) % 5;
    return grid;
  }

  engine::HeadlessHost host;
  test_support::MiniGameServices services;
};

}  // namespace test_support
