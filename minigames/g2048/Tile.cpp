/*
 * Holds one cell's number and draws it: SetNumber either hides the cell or looks up its style in
 * the shared TileStyleHolder and shows it. Animations are triggers on an optional animator. A
 * continue's removal is a timed sequence that empties the cell only at its end, unless it is
 * cancelled first.
 */
#include "minigames/g2048/Tile.h"

#include <string>

#include "minigames/g2048/TileStyleHolder.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "framework/utils/XRandom.h"

namespace MiniGames::G2048 {

using namespace engine;

void Tile::Awake() {
  animationTile = GetComponent<Animator>();
  tileText = gameObject().GetComponentInChildren<Text>(true);
  if (!tileText) Log::Error("tileText not found");
  GameObject* cell = gameObject().Find(ImageChildName);
  tileImage = cell ? cell->GetComponent<Image>() : nullptr;
  if (!tileImage) Log::Error("tileImage not found");
}

void Tile::SetNumber(int value) {
  number = value;
  if (value == 0) {
    SetEmpty();
  } else {
    ApplyStyle(value);
    SetVisible();
  }
}

void Tile::SetEmpty() {
  if (tileImage) tileImage->SetEnabled(false);
  if (tileText) tileText->SetEnabled(false);
}

void Tile::SetVisible() {
  if (tileImage) tileImage->SetEnabled(true);
  if (tileText) tileText->SetEnabled(true);
}

void Tile::PlayAppearAnimation() {
  if (animationTile) animationTile->SetTrigger("Appear");
}

void Tile::PlayMergeAnimation() {
  if (animationTile) animationTile->SetTrigger("Merge");
}

void Tile::ApplyStyle(int num) {
  constexpr int Largest = 8192;
  int index = 0;
  // The index counts doublings from 2, so 8 gives 2. After a full pass it is 13, and index - 1 is
  // the style of 8192; 16384 therefore takes that look with its own number as text.
  for (int value = 2; value <= Largest; value *= 2, ++index) {
    if (value == num) return ApplyStyleFromHolder(index);
  }
  Log::Error("Check the numbers that you pass to ApplyStyle!");
  if (num > Largest) ApplyMaxStyleFromHolder(index - 1, std::to_string(num));
}

void Tile::ApplyStyleFromHolder(int index) {
  const auto holder = TileStyleHolder::Instance();
  if (!holder || index < 0 || index >= static_cast<int>(holder->TileStyles.size())) return;
  ApplyMaxStyleFromHolder(index, std::to_string(holder->TileStyles[index].Number));
}

void Tile::ApplyMaxStyleFromHolder(int index, const std::string& numberText) {
  const auto holder = TileStyleHolder::Instance();
  if (!holder || index < 0 || index >= static_cast<int>(holder->TileStyles.size())) return;
  const TileStyle& style = holder->TileStyles[index];
  if (tileText) {
    tileText->text = numberText;
    tileText->color = style.TextColor;
  }
  if (tileImage) {
    tileImage->color = style.TileColor;
    tileImage->sprite = style.HolderImage;
  }
}

void Tile::AnimMoreChance() {
  _removing = true;
  // The random wait staggers the tiles. With the 0.35 shrink and the 0.2 pause, a removal lasts
  // between 0.85 and 1.65 seconds.
  _removal = Tweens::NewSequence(*this)
      .AppendInterval(Utils::XRandom::Range(0.3f, 1.1f))
      .Append(Tweens::Scale(transform(), 0, 0.35f).SetEase(Ease::Linear))
      .AppendInterval(0.2f)
      .AppendCallback({this, &Tile::EndAnimMoreChance});
}

void Tile::CancelMoreChance() {
  if (!_removing) return;
  // The sequence is killed first so its callback cannot empty the tile later; the scale is then
  // restored because the shrink may have been partway.
  _removal.Kill();
  _removing = false;
  transform().SetLocalScale(Vec3::One());
}

void Tile::EndAnimMoreChance() {
  _removing = false;
  number = 0;
  SetEmpty();
  // The cell is hidden by now; full scale is restored so that the next number placed here is
  // visible.
  transform().SetLocalScale(Vec3::One());
}

}  // namespace MiniGames::G2048
