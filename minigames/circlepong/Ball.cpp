/*
 * Moves the ball along a straight line in fixed steps and gives it a new velocity, with sparks,
 * sound and animation, when it enters a paddle's trigger. GameManager supplies the speed and the
 * started state that gates movement, bounces and the loss test. The position stored in Awake
 * serves both as the reset point and as the centre from which leaving the ring is measured.
 */
#include "minigames/circlepong/Ball.h"

#include <cmath>

#include "framework/audio/AudioPlayer.h"
#include "framework/startup/G.h"
#include "framework/utils/XRandom.h"
#include "minigames/circlepong/GameManager.h"
#include "platform/core/Time.h"

namespace MiniGames::CirclePong {

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float Tiny = 0.00001f;

// Mirrors v across the line at right angles to n, which must have length 1: (3, -4) with n (0, 1)
// gives (3, 4).
Vec2 Reflect(Vec2 v, Vec2 n) { return v - n * (2 * Vec2::Dot(v, n)); }

// The world direction of the object's own y axis.
Vec2 UpAxis(const engine::Transform& transform) {
  // The product is in radians, as sin and cos need. A rotation of 0 gives (0, 1), one of 90
  // degrees (-1, 0).
  const float degrees = transform.rotation() * engine::Deg2Rad;
  return {-std::sin(degrees), std::cos(degrees)};
}
}  // namespace

Vec2 UnitOrZero(Vec2 v) {
  const float length = v.Magnitude();
  return length > Tiny ? v / length : Vec2{};
}

// The result depends on where the ball is, not on its incoming velocity. With position (0, -3), r
// 0, paddleUp (0, 1) and speed 4, inward is (0, 1) and out is (0, 4), so the ball leaves at (0,
// 5), faster than speed alone.
Vec2 Ball::BounceVelocity(Vec2 position, float r, Vec2 paddleUp, float speed) {
  const Vec2 inward = -UnitOrZero(position - Vec2{0, r});
  const float s = r > Tiny ? 1.0f : (r < -Tiny ? -1.0f : 0.0f);
  const Vec2 out = UnitOrZero(Reflect(position - Vec2{0, s}, paddleUp)) * speed;
  return inward + out + Vec2{r, r};
}

void Ball::Awake() {
  _source = GetComponent<engine::AudioSource>();
  _anim = GetComponent<engine::Animator>();
  _defaultPosition = transform().position();
  if (BounceParticles) {
    engine::GameObject* parent = BounceParticles->parent();
    for (int i = 0; i < SparkCopies; ++i) _sparks.emplace_back(&engine::Instantiate(*BounceParticles, parent));
  }
  Init();
}

// Sets only the velocity, straight down, and ResetPosition only the position, so a full restart
// needs both.
void Ball::Init() { velocity = {0, gameManager ? -gameManager->BallSpeed : 0.0f}; }

void Ball::ResetPosition() { transform().SetPosition(_defaultPosition); }

void Ball::FixedUpdate() {
  if (!GameManager::GameStarted()) return;
  const Vec2 step = velocity * engine::Time::fixedDeltaTime();
  transform().SetPosition(transform().position() + Vec3{step.x, step.y, 0});
}

void Ball::Update() {
  if (!GameManager::GameStarted() || !gameManager) return;
  if (Vec3::Distance(_defaultPosition, transform().position()) < DeathRadius) return;
  gameManager->OnOutOfRing();
  gameManager->OnGameOver();
}

void Ball::OnTriggerEnter2D(engine::Collider2D& other) {
  // The gameManager test here also covers bounce, which uses the pointer unchecked.
  if (!GameManager::GameStarted() || !gameManager || other.gameObject().tag != PaddleTag) return;
  bounce(other.transform());
}

void Ball::bounce(const engine::Transform& paddle) {
  const Vec3 at = transform().position();
  const float r = Utils::XRandom::RangeInclusive(VariantRange.x, VariantRange.y);
  velocity = BounceVelocity(at.xy(), r, UpAxis(paddle), gameManager->BallSpeed);
  gameManager->OnBounce();
  if (!_sparks.empty()) {
    const engine::Handle<engine::GameObject>& burst = _sparks[_nextSpark];
    // Taking the copies in turn lets earlier bursts play on until their copy comes round again.
    _nextSpark = (_nextSpark + 1) % _sparks.size();
    if (burst) {
      burst->SetActive(false);  // stops and clears the last burst of this copy
      burst->transform().SetPosition({at.x, at.y, at.z - 1});
      burst->transform().SetRotation(0);
      burst->SetActive(true);
    }
  }
  if (_source) {
    _source->SetClip(BounceSound);
    if (G::AudioPlayer()->IsEnableSound()) _source->Play();
  }
  if (_anim) _anim->Play("hit");
}

}  // namespace MiniGames::CirclePong
