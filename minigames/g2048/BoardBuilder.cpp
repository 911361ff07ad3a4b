/*
 * Builds the 2048 board as a tree of game objects: a background, the table of tile styles, the
 * sounds and a padded grid of cells. A cell holds a fixed empty-cell picture with the coloured
 * face above it, so the face can scale while the cell keeps its place. The indices written to each
 * Tile are what GameManager::Start later uses to fill its own table. The GameManager is returned
 * so that the caller can wire it to the screen.
 */
#include "minigames/g2048/BoardBuilder.h"

#include <array>
#include <memory>
#include <string>

#include "minigames/g2048/AutoGridLayout.h"
#include "minigames/g2048/ScoreTracker.h"
#include "minigames/g2048/TileStyleHolder.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"

namespace MiniGames::G2048 {

using namespace engine;

namespace {

// Must equal the side of the rectangle the caller passes as placement, because the cell size is
// derived from it.
constexpr float BoardSize = 920;
constexpr float Gap = 22;

struct Look {
  std::uint32_t tile, text;
};

// The classic warm ramp: pale tiles with dark digits, then oranges and golds with white ones.
constexpr std::array<Look, 13> Looks{{{0xEEE4DA, 0x776E65},
                                      {0xEDE0C8, 0x776E65},
                                      {0xF2B179, 0xFFFFFF},
                                      {0xF59563, 0xFFFFFF},
                                      {0xF67C5F, 0xFFFFFF},
                                      {0xF65E3B, 0xFFFFFF},
                                      {0xEDCF72, 0xFFFFFF},
                                      {0xEDCC61, 0xFFFFFF},
                                      {0xEDC850, 0xFFFFFF},
                                      {0xEDC53F, 0xFFFFFF},
                                      {0xEDC22E, 0xFFFFFF},
                                      {0x5DA9E9, 0xFFFFFF},
                                      {0x3C3A32, 0xFFFFFF}}};

// A style's number comes from its position in Looks: the first entry is 2 and each next one
// doubles, so the thirteenth is 8192. Inserting or swapping entries shifts which number gets which
// colours.
void AddStyles(GameObject& board) {
  auto& holder = board.AddComponent<TileStyleHolder>();
  const SpritePtr face = Sprite::RoundedRect(18);
  int number = 2;
  for (const Look& look : Looks) {
    holder.TileStyles.push_back({number, Color::Hex(look.tile), Color::Hex(look.text), face});
    number *= 2;
  }
}

Animator& AddClips(GameObject& tile) {
  auto& animator = tile.AddComponent<Animator>();
  using P = AnimationClip::Property;
  // The clips scale just the child named Tile::ImageChildName, so the face has to be built under
  // that name. Both triggers work from any state, so a merge can cut into an appearance. Both
  // clips end at scale 1, which Idle then holds.
  animator.AddState(AnimationClip("Idle").Animate(P::Scale, Curve(1), Tile::ImageChildName))
      .AddState(AnimationClip("Appear").Animate(P::Scale, {{0, 0}, {0.15f, 1.05f}, {0.2f, 1}}, Tile::ImageChildName))
      .AddState(
          AnimationClip("Merge").Animate(P::Scale, {{0, 1}, {0.08f, 1.18f}, {0.18f, 1}}, Tile::ImageChildName))
      .AddTriggerTransition(Animator::AnyState, "Appear", "Appear")
      .AddTriggerTransition(Animator::AnyState, "Merge", "Merge")
      .AddEndTransition("Appear", "Idle")
      .AddEndTransition("Merge", "Idle");
  return animator;
}

}  // namespace

GameManager& BuildBoard(GameObject& parent, const Placement& placement) {
  GameObject& board = MakeRect(parent, "Board", placement);
  MakeImage(board, "BoardBackground", Placement::Fill(), Sprite::RoundedRect(28), Color::Hex(0xBBADA0));
  AddStyles(board);
  auto& sounds = board.AddComponent<SoundManager>();
  sounds.mergeTile = std::make_shared<AudioClip>("Audio/G2048/merge_tile");
  sounds.gameOver = std::make_shared<AudioClip>("Audio/G2048/game_over");

  GameObject& gridObject = MakeRect(board, "Grid", Placement::Fill(Gap));
  auto& grid = gridObject.AddComponent<AutoGrid::AutoGridLayout>();
  grid.m_Row = 4;
  grid.spacing = {Gap, Gap};
  // Five gaps: the margin on both sides and three between the cells, so (920 - 5 * 22) / 4 =
  // 202.5.
  const float cell = (BoardSize - 5 * Gap) / 4;
  const SpritePtr emptyCell = Sprite::RoundedRect(18);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      GameObject& tileObject =
          MakeRect(gridObject, "Tile_" + std::to_string(row) + "_" + std::to_string(column),
                   Placement::At({}, {cell, cell}));
      MakeImage(tileObject, "EmptyCell", Placement::Fill(), emptyCell, Color::Hex(0xCDC1B4));
      Image& face = MakeImage(tileObject, Tile::ImageChildName, Placement::Fill(), emptyCell);
      MakeText(face.gameObject(), "Number", Placement::Fill(), "", 84, Color::Hex(0x776E65));
      AddClips(tileObject);
      auto& tile = tileObject.AddComponent<Tile>();
      tile.indRow = row;
      tile.indCol = column;
    }
  }
  // Sits on the same object as the sounds and the score tracker; the scene reaches the tracker
  // through the manager's object.
  auto& manager = board.AddComponent<GameManager>();
  manager.soundManager = &sounds;
  board.AddComponent<ScoreTracker>();
  return manager;
}

}  // namespace MiniGames::G2048
