/*
 * Runs the coin's reward: touching it pulls the stacked boxes into line under the hero.
 * OnTriggerEnter2D stops the spawner, holds the hero in the air and sets moveAllBoxes, which
 * switches Update on. Update slides the boxes towards x 0 for about half a second, then calls
 * settle() on each frame until the coin is destroyed. The first settle() also deals with a top box
 * that is still out of line and starts Finish, which may ask for the next box before it removes
 * the coin.
 */
#include "minigames/stackjump/template/CoinCollectable.h"

#include <algorithm>
#include <cmath>

#include "minigames/stackjump/BoxMovement.h"
#include "minigames/stackjump/CameraFollow.h"
#include "minigames/stackjump/PlayerMovement.h"
#include "minigames/stackjump/Spawner.h"
#include "minigames/stackjump/StackTags.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::StackJump::Template {

using engine::GameObject;
using engine::Vec3;

void CoinCollectable::Start() {
  if (gameObject().childCount() > 0) hollowSquare = &gameObject().GetChild(0);
  if (GameObject* ground = GameObject::FindInWorld("Ground")) spawner = ground->GetComponent<Spawner>();
  allBoxes = GameObject::FindInWorld("AllBoxes");
  StartCoroutine(Pulse());
}

engine::Task CoinCollectable::Pulse() {
  while (true) {
    transform().SetLocalScale({0.5f, 0.5f, 1});
    co_await engine::WaitForSeconds(0.3f);
    transform().SetLocalScale({0.6f, 0.6f, 1});
    co_await engine::WaitForSeconds(0.3f);
  }
}

void CoinCollectable::OnTriggerEnter2D(engine::Collider2D& other) {
  // Once the pull has begun, a second touch changes nothing.
  if (moveAllBoxes || other.gameObject().tag != Tags::Player) return;
  auto* hero = other.gameObject().GetComponentInParent<PlayerMovement>();
  if (!hero || !spawner) return;
  playerTransform = &hero->gameObject();
  ++spawner->collected;
  if (engine::Camera* camera = engine::Camera::main()) {
    if (auto* follow = camera->GetComponent<CameraFollow>()) follow->Shake();
  }
  hero->PlayCoinCollectionSound();
  ++spawner->difficulty;
  // Requests already waiting in Spawner::CheckForStopSpawner stay there until settle() clears
  // this.
  spawner->stopSpawner = true;
  engine::Transform& heroAt = hero->transform();
  heroAt.SetLocalPosition({0, heroAt.localPosition().y, 0});
  // Without speed or gravity the hero hangs at x 0 while the boxes move beneath.
  hero->body().velocity = {};
  hero->body().gravityScale = 0;
  moveAllBoxes = true;
  // Only the picture is turned off; the object has to stay active for Update and Finish to run.
  if (auto* picture = GetComponent<engine::SpriteRenderer>()) picture->SetEnabled(false);
  if (hollowSquare) hollowSquare->SetActive(true);
}

void CoinCollectable::Update() {
  if (!moveAllBoxes) return;
  if (allBoxes) {
    for (const auto& box : allBoxes->children()) {
      engine::Transform& at = box->transform();
      const Vec3 local = at.localPosition();
      if (local.x > -PullBand && local.x < PullBand) {
        // Covers a growing share of what is left: nothing at t 0, half the remaining distance at t
        // 0.5, and at t 1 the box lands on x 0 exactly.
        at.SetLocalPosition({local.x + (0 - local.x) * std::min(t, 1.0f), local.y, local.z});
        at.SetLocalRotation(0);
      }
    }
  }
  if (hollowSquare) {
    engine::Transform& square = hollowSquare->transform();
    const Vec3 scale = square.localScale();
    square.SetLocalScale(scale + (Vec3{2, 2, 2} - scale) * std::min(animT, 1.0f));
    if (animT < 1) {
      // Grows the square to scale 2 within about a quarter of a second, after which it is hidden.
      animT += 4 * engine::Time::deltaTime();
    } else {
      hollowSquare->SetActive(false);
    }
  }
  if (t < 1) {
    // Reaches 1 after half a second, about 30 frames at 60 per second.
    t += 2 * engine::Time::deltaTime();
    return;
  }
  settle();
}

void CoinCollectable::settle() {
  const int count = allBoxes ? allBoxes->childCount() : 0;
  // settle() runs on many frames, but the score and Finish must happen once.
  if (!_finishing) {
    _finishing = true;
    // Takes the last child as the top box, so children of AllBoxes must stay in stacking order.
    GameObject* top = count > 0 ? &allBoxes->GetChild(count - 1) : nullptr;
    auto* movement = top ? top->GetComponent<BoxMovement>() : nullptr;
    const Vec3 local = top ? top->transform().localPosition() : Vec3{};
    // Boxes inside PullBand are already at 0, because the pull at t 1 runs earlier in the same
    // Update. One still beyond InLine was outside the band.
    const bool moved = movement && std::abs(local.x) > InLine;
    if (moved) {
      top->transform().SetLocalPosition({0, local.y, 0});
      // Marks the box as landed on, and its point and level are added here instead.
      movement->hasCollided = true;
      if (spawner) {
        ++spawner->currentScore;
        ++spawner->currentLevel;
      }
      if (playerTransform) {
        // With the box's scale of 1 the hero is set 1.5 above its centre: a box at y 2 puts the
        // hero at 3.5.
        playerTransform->transform().SetLocalPosition({0, local.y + top->transform().localScale().y + 0.5f, 0});
      }
    }
    // With the top box already in line (or no box), it asks for its own next box when landed on, so the coin only
    // goes; otherwise it would stay, and keep pulling every box that slides near the middle into line.
    StartCoroutine(Finish(moved));
  }
  for (int i = 0; i < count; ++i) {
    if (auto* body = allBoxes->GetChild(i).GetComponent<engine::Rigidbody2D>()) {
      // With 5 boxes, 0 and 1 are frozen completely and the top three get the looser setting; with
      // 3 or fewer none is fully frozen.
      body->constraints = i < count - 3 ? engine::RigidbodyConstraints2D::FreezeAll()
                                        : engine::RigidbodyConstraints2D{true, false, false};
    }
  }
  if (playerTransform) {
    if (auto* body = playerTransform->GetComponent<engine::Rigidbody2D>()) body->gravityScale = HeroGravityAfter;
  }
  if (spawner) spawner->stopSpawner = false;
}

engine::Task CoinCollectable::Finish(bool askForBox) {
  co_await engine::WaitForSeconds(FinishSeconds);
  // The request goes out before the coin destroys itself, and SpawnItem ignores it if the game is
  // no longer being played.
  if (askForBox && spawner) spawner->SpawnItem(false);
  engine::Destroy(&gameObject());
}

}  // namespace MiniGames::StackJump::Template
