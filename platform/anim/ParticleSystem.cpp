/*
 * Emits, moves and draws particles kept in world coordinates. Play starts a run and owes it the
 * burst; LateUpdate then moves the living particles, removes the expired ones and emits what is
 * due, and Draw derives size and colour from age. After Stop, LateUpdate goes on until the last
 * particle has expired.
 */
#include "platform/anim/ParticleSystem.h"

#include <random>

#include "platform/core/Shared.h"
#include "platform/render/Painter.h"

namespace engine {
namespace {

// Its own generator with a fixed seed: effects look the same on every run and never disturb the game's draws.
struct Scatter {
  std::mt19937 generator;
  // Dropping 8 of the 32 bits leaves 24, which a float holds exactly, so the fraction stays below
  // 1.
  float Between(float low, float high) { return Lerp(low, high, static_cast<float>(generator() >> 8) / (1 << 24)); }
};

}  // namespace

void ParticleSystem::Play() {
  if (run_->emitting || !isActiveAndEnabled()) return;
  run_->emitting = true;
  run_->time = 0;
  // Emitted in the late update, so that a new copy may still be moved into place.
  run_->owed = static_cast<float>(burst);
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::LateUpdate() {
  Run& run = *run_;
  if (!run.emitting && run.particles.empty()) return;
  const float seconds = Time::deltaTime();
  const Vec2 pull = gravity * (unit() * seconds);
  for (Particle& particle : run.particles) {
    particle.age += seconds;
    particle.velocity += pull;
    particle.position += particle.velocity * seconds;
  }
  // Done before emitting, so that expired particles make room under maxParticles.
  std::erase_if(run.particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (!run.emitting) return;
  // A run that does not loop is paid just for the rest of its duration: at rate 10 with 0.05 s
  // left, a frame of 0.1 s adds 0.5 and not 1.
  run.owed += rate * (loop ? seconds : std::min(seconds, duration - run.time));
  run.time += seconds;
  const int due = static_cast<int>(run.owed);
  // The fraction carries over: 2.5 owed emits 2 and leaves 0.5 for the next frame.
  run.owed -= static_cast<float>(due);
  // Particles beyond maxParticles are dropped rather than postponed, as they have already been
  // taken off run.owed.
  Emit(std::min(due, maxParticles - particleCount()));
  if (!loop && run.time >= duration) Stop();
}

void ParticleSystem::Emit(int count) {
  Scatter& scatter = Shared<Scatter>();
  // Room for the most there can be, once, rather than growing burst after burst.
  if (count > 0 && maxParticles > 0 && run_->particles.capacity() < static_cast<std::size_t>(maxParticles)) {
    run_->particles.reserve(static_cast<std::size_t>(maxParticles));
  }
  for (int i = 0; i < count && lifetime > 0; ++i) {
    // The spread is the full width, hence the halving: 360 gives offsets from -180 to 180 degrees.
    const float angle = (transform().rotation() + direction + scatter.Between(-spread, spread) / 2) * Deg2Rad;
    const Vec2 velocity = Vec2{std::cos(angle), std::sin(angle)} * (speed * unit() * scatter.Between(0.5f, 1));
    run_->particles.push_back({transform().position().xy(), velocity, 0, lifetime * scatter.Between(0.5f, 1)});
  }
}

void ParticleSystem::Draw(Painter& painter, const DrawState& state) {
  if (!sprite) sprite = Sprite::Circle();
  const Vec2 shape = sprite->pixelSize() * (unit() / sprite->pixelSize().x);
  for (const Particle& particle : run_->particles) {
    const float t = particle.age / particle.lifetime;
    const Vec2 half = shape * (Lerp(startSize, endSize, t) / 2);
    const Color color = Lerp(startColor, endColor, t);
    painter.DrawTexture(*sprite->texture, state.worldToScreen,
                        Rect::FromCorners(particle.position - half, particle.position + half),
                        color.WithAlpha(color.a * state.alpha));
  }
}

}  // namespace engine
