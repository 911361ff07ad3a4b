/*
 * Applies impulses at once, saves forces for the next step and enrols enabled bodies.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/physics/internal/Simulation.h"

namespace engine {

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (bodyType != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Impulse) {
    // An impulse of 6 on mass 2 adds 3.
    velocity += force / UsableMass();
  } else {
    *pendingForce_ += force;
  }
}

void Rigidbody2D::OnEnable() { physics::Simulation::Get().Add(*this); }
void Rigidbody2D::OnDisable() { physics::Simulation::Get().Remove(*this); }

}  // namespace engine
