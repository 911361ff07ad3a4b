/*
 * Builds sticker objects on demand from the rows of a table and keeps them as templates, each
 * under a path made from its sticker id. Register stores one builder a row and Find looks the
 * result up, so both go through PathOf and depend on it giving the same text. Build shows one
 * picture twice, as a dark silhouette with a padlock and as an animated figure, and hands the two
 * to the Sticker component as its locked and unlocked state.
 */
#include "hub/playground/StickerTemplates.h"

#include <cstdio>

#include "framework/startup/C.h"
#include "platform/assets/Templates.h"
#include "platform/core/Shared.h"
#include "platform/physics/BoxCollider.h"

namespace Gameplay::StickerTemplates {
namespace {

using namespace engine;

constexpr float PictureWorldUnits = 2.2f;  // across, before the playground's 0.9
constexpr int LockedSortingOrder = 10;
constexpr Color Silhouette{0.13f, 0.14f, 0.2f, 0.85f};

float ScaleFor(const SpritePtr& sprite, float units) { return sprite ? units / (sprite->pixelSize().x / 100) : 1; }

GameObject& Build(const Data::Sticker& data) {
  GameObject& root = GameObject::Create(PathOf(data.Id));
  root.layer = C::LayerPhysicMark::Sticker;
  auto& sticker = root.AddComponent<Components::Sticker>();
  auto& collider = root.AddComponent<BoxCollider>();
  // About 2.2 units across once the playground has scaled it by 0.9.
  collider.size = {2.45f, 2.45f, 0.2f};

  const SpritePtr picture = Sprite::Load(data.PicturePath());
  GameObject& lock = GameObject::Create("Lock", &root);
  auto& dark = lock.AddComponent<SpriteRenderer>();
  dark.sprite = picture;
  dark.color = Silhouette;
  dark.sortingOrder = LockedSortingOrder;
  const float scale = ScaleFor(picture, PictureWorldUnits);
  lock.transform().SetLocalScale({scale, scale, 1});
  GameObject& padlock = GameObject::Create("Padlock", &lock);
  auto& padlockPicture = padlock.AddComponent<SpriteRenderer>();
  padlockPicture.sprite = Sprite::Load("Images/Icons/Padlock");
  padlockPicture.sortingOrder = LockedSortingOrder;
  // As a child of Lock the padlock is scaled twice: with a picture scale of 0.5, its 0.45 ends up
  // as 0.225.
  padlock.transform().SetLocalScale({0.45f, 0.45f, 1});
  padlock.transform().SetLocalPosition({0, -0.03f, -0.01f});
  sticker._lockState = &dark;

  GameObject& figure = GameObject::Create("Figure", &root);
  auto& skeleton = figure.AddComponent<SkeletonRenderer>();
  skeleton.size = {PictureWorldUnits, PictureWorldUnits};
  skeleton.skeleton.SetData({picture, {{"idle", 1.6f, Motion::Breathe}}});
  skeleton.skeleton.SetAnimation(0, "idle", true);
  // One above the silhouette and the padlock, so the figure draws over them.
  skeleton.sortingOrder = LockedSortingOrder + 1;
  sticker._unlockState = &skeleton;
  return root;
}

struct Registered {
  bool done = false;
};

}  // namespace

std::string PathOf(int stickerId) {
  char path[32];
  // Three digits are the least, not the most: 1234 gives "Stickers/Sticker_1234". The prefix takes
  // 17 characters and the longest int 11, so 32 bytes hold any id with its terminator.
  std::snprintf(path, sizeof path, "Stickers/Sticker_%03d", stickerId);
  return path;
}

Components::Sticker* Find(int stickerId) {
  GameObject* root = Templates::Find(PathOf(stickerId));
  return root ? root->GetComponent<Components::Sticker>() : nullptr;
}

void Register(const std::vector<Data::Sticker>& stickers) {
  // Sets the flag and reads its old value in one step. A later call returns here even if it brings
  // a different table.
  if (std::exchange(Shared<Registered>().done, true)) return;
  for (const Data::Sticker& data : stickers) {
    // The builder holds its own copy of the row, so it does not depend on the vector outliving
    // this call.
    Templates::Register(PathOf(data.Id), [data]() -> GameObject& { return Build(data); });
  }
}

}  // namespace Gameplay::StickerTemplates
