#pragma once
#include <memory>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/ContactListeners.h"

namespace MiniGames::CirclePong {

class GameManager;

// The ball inside the ring. It moves by its transform in the fixed step and carries a trigger collider, so that the
// paddle's collider tells it of a touch; it is lost once it is DeathRadius or more away from where it started.
class Ball : public engine::Component, public engine::ITriggerListener2D {
 public:
  float DeathRadius = 5;
  engine::Vec2 VariantRange{-0.5f, 0.5f};  // both ends drawn
  std::shared_ptr<engine::AudioClip> BounceSound;
  engine::Handle<engine::GameObject> BounceParticles;  // copied at each bounce; may be empty
  engine::Vec2 velocity;                               // world units a second
  engine::Handle<GameManager> gameManager;

  static constexpr float ParticleSeconds = 2;
  // Copies of BounceParticles made at creation and shown in turn, so that a bounce allocates nothing. The sparks
  // live well under ParticleSeconds, and this many bounces take longer than that even at the top speed.
  static constexpr int SparkCopies = 6;
  static constexpr const char* PaddleTag = "Player";

  // The serve: straight down at the manager's current BallSpeed.
  void Init();
  void ResetPosition();
  engine::Vec3 defaultPosition() const { return _defaultPosition; }

  // The velocity after a touch at `position`, for the variant `r`, off a paddle whose up axis is `paddleUp`. It is
  // not rescaled: its length differs from `speed` by up to 1 + 1.42 |r|.
  static engine::Vec2 BounceVelocity(engine::Vec2 position, float r, engine::Vec2 paddleUp, float speed);

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void bounce(const engine::Transform& paddle);

  engine::Handle<engine::AudioSource> _source;
  engine::Handle<engine::Animator> _anim;
  engine::Vec3 _defaultPosition;
  std::vector<engine::Handle<engine::GameObject>> _sparks;
  std::size_t _nextSpark = 0;
};

// unit(v), or (0, 0) for a vector of length 0.00001 or less.
engine::Vec2 UnitOrZero(engine::Vec2 v);

}  // namespace MiniGames::CirclePong
