#pragma once
#include <array>
#include <string>

#include "framework/scenes/SceneManager.h"
#include "framework/scenes/ScreenBuilder.h"
#include "minigames/sudoku/DataGame.h"
#include "minigames/sudoku/MainMenu.h"
#include "minigames/sudoku/Sudoku.h"
#include "minigames/sudoku/SudokuManager.h"
#include "platform/assets/AssetStore.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Canvas.h"
#include "tests/support/MiniGameFrame.h"
#include "tests/support/MiniGameScene.h"
#include "tests/support/Screens.h"
#include "tests/support/TestAudio.h"

namespace test_support {

// A valid full grid: digit (r * 3 + r / 3 + c) mod 9 + 1 at row r, column c.
inline int Answer(int cell) { return (cell / 9 * 3 + cell / 27 + cell % 9) % 9 + 1; }

// That grid with the cells listed left empty for the player.
inline MiniGames::Sudoku::DataGame GridWithHoles(std::initializer_list<int> holes) {
  MiniGames::Sudoku::DataGame game;
  for (int cell = 0; cell < 81; ++cell) game.blocks.push_back({Answer(cell), false, Answer(cell), "000000000"});
  for (int hole : holes) game.blocks[hole].num = 0, game.blocks[hole].canEdit = true;
  return game;
}

// Stands in for a shipped level until the engine ends.
inline void OverrideLevel(const std::string& mode, int level, const MiniGames::Sudoku::DataGame& game) {
  engine::AssetStore::Override(mode + "/Level_" + std::to_string(level) + ".json", game.ToJson());
}

// The real Sudoku scene with the player's profile, the audio player and the adverts of the stand-in SDK.
class SudokuGame {
 public:
  explicit SudokuGame(engine::HeadlessHost& host, const std::string& profileJson = R"({"TutorialStep":3})")
      : host_(host), services(host, profileJson), profile(services.profile) {
    engine::SceneLoader::Register(C::Scenes::MiniGames::Sudoku, MiniGames::Sudoku::Sudoku::Build);
    RegisterCollectionStandIn();
  }

  // Opens the scene and waits out the board's opening (0.12 s) and the new-game wave.
  void Open() {
    Qx::SceneManager::Scene(C::Scenes::MiniGames::Sudoku, true);
    SettleScreens(host_);
    host_.Advance(1.2);
  }

  MiniGames::Sudoku::SudokuManager& board() const { return *MiniGames::Sudoku::SudokuManager::intance(); }
  MiniGames::Sudoku::MainMenu& menu() const { return *MiniGames::Sudoku::MainMenu::intance(); }
  MiniGames::Sudoku::Block& cell(int index) const { return *board().blocks.at(index); }

  // Taps what the object shows, then lets a few frames pass.
  void Tap(const engine::GameObject& object, double seconds = 0.1) {
    host_.Tap(engine::Canvas::LocalToScreen(object.transform()));
    host_.Advance(seconds);
  }
  void Tap(const std::string& path, double seconds = 0.1) { Tap(Find(path), seconds); }
  void TapCell(int index) { Tap(cell(index).gameObject()); }
  // The middle of a key of the number pad, in screen pixels.
  static engine::Vec2 KeyPosition(int digit) {
    const auto& pad = Find("Canvas/Gameplay/NumberPad");
    const auto& rect = engine::RectTransform::Of(pad);
    const engine::Rect area = rect.rect();
    return engine::Canvas::LocalToScreen(rect, {area.x + area.width * (digit - 0.5f) / 9, area.y + area.height / 2});
  }
  void TapKey(int digit) {
    host_.Tap(KeyPosition(digit));
    host_.Advance(0.05);
  }

  static engine::GameObject& Find(const std::string& path) {
    auto* root = engine::GameObject::FindInWorld(C::Scenes::MiniGames::Sudoku);
    auto* found = root ? root->Find(path) : nullptr;
    if (!found) throw engine::InvalidStateError("no " + path + " in the Sudoku scene");
    return *found;
  }

 private:
  engine::HeadlessHost& host_;

 public:
  MiniGameServices services;
  Profile::ProfileService& profile;
};

}  // namespace test_support
