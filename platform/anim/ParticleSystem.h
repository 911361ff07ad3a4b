#pragma once
#include <vector>

#include "platform/anim/EffectRenderer.h"
#include "platform/render/Sprite.h"

namespace engine {

// Throws sprites out of its object, in game time. Deactivating it stops and clears it.
class ParticleSystem : public EffectRenderer {
 public:
  bool playOnAwake = true;
  bool loop = true;
  float duration = 1;  // of the emission, when it does not loop
  float rate = 10;     // particles a second
  int burst = 0;       // particles at once when it starts
  int maxParticles = 200;

  // Each particle gets from half to all of the lifetime and the speed, and goes from the start to the end look.
  SpritePtr sprite;  // a disc when null
  float lifetime = 1;
  float speed = 1;
  float direction = 90, spread = 360;  // degrees; the cone's middle and its width
  Vec2 gravity;
  float startSize = 0.2f, endSize = 0;
  Color startColor, endColor;

  // Does nothing while it is emitting or inactive.
  void Play();
  // Those in the air live on.
  void Stop() { run_->emitting = false; }
  void Clear() { run_->particles.clear(); }
  bool isEmitting() const { return run_->emitting; }
  int particleCount() const { return static_cast<int>(run_->particles.size()); }

  void Draw(Painter& painter, const DrawState& state) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Particle {
    Vec2 position, velocity;  // in the world
    float age, lifetime;
  };
  struct Run {
    std::vector<Particle> particles;
    bool emitting = false;
    float time = 0;
    float owed = 0;  // particles due, with the fraction left from earlier frames
  };

  void Emit(int count);

  Transient<Run> run_;
};

}  // namespace engine
