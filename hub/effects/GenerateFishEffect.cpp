/*
 * Flies an icon to its target in one or two arcs, then fades it and raises OnComplete. The
 * seven-argument form stores speed, target, direction and scale up front, because the second arc
 * starts from the first one's completion and reads them there. Recycling undoes what the fade did
 * to the icon.
 */
#include "hub/effects/GenerateFishEffect.h"

#include "framework/utils/XRandom.h"
#include "platform/anim/Tweens.h"

namespace Gameplay::Components {

using engine::Vec3;

namespace {

constexpr float FirstStepSpeed = 6;
constexpr float SecondStepWait = 0.5f;
constexpr float Side(int direction) { return direction != 0 ? 1.0f : -1.0f; }

}  // namespace

void GenerateFishEffect::JumpToTarget(float speed, Vec3 from, Vec3 target, float delay, int direction, bool useCanvas,
                                      bool isPlayOneStep) {
  _multiple = useCanvas ? 130.0f : 1.0f;
  _speed = speed * _multiple;
  _target = target;
  _direction = direction;
  if (isPlayOneStep) return Play(_speed, transform().position(), _target, SecondStepWait, _direction);
  // With direction 1 the first arc lands at from + (130, -65) on a pixel canvas and at from + (1,
  // -0.5) in world units.
  const Vec3 landing = from + Vec3(Side(direction) * _multiple, -0.5f * _multiple, 0);
  PlayFirstStep(FirstStepSpeed * _multiple, from, landing, delay, direction);
}

void GenerateFishEffect::JumpToTarget(float speed, Vec3 from, Vec3 target, float delay) {
  restart(speed);
  // Drawn when the delay is over, as the flight starts.
  after(delay, {this, [this, from, target] {
                  Vec3 control = from;
                  control.y += Utils::XRandom::Range(-1.0f, -0.2f);
                  control.x += Utils::XRandom::Range(-1.5f, 1.5f);
                  arc(0, from, target, control, {this, &GenerateFishEffect::onCompleted});
                }});
}

void GenerateFishEffect::PlayFirstStep(float speed, Vec3 from, Vec3 to, float delay, int /*direction*/) {
  restart(speed);
  const Vec3 hop(from.x, from.y + 0.8f * _multiple, from.z);
  arc(delay, from, to, hop, {this, &GenerateFishEffect::onFirstStepCompleted});
}

void GenerateFishEffect::onFirstStepCompleted() {
  // Leaves from where the first arc ended, after a pause of half a second, and at the caller's
  // speed instead of the hop's.
  Play(_speed, transform().position(), _target, SecondStepWait, _direction);
}

void GenerateFishEffect::Play(float speed, Vec3 from, Vec3 to, float delay, int direction) {
  restart(speed);
  const Vec3 bend(from.x + 1.5f * Side(direction) * _multiple, from.y, from.z);
  arc(delay, from, to, bend, {this, &GenerateFishEffect::onCompleted});
}

void GenerateFishEffect::onCompleted() {
  arrived();
  fadeOutThenComplete(Icon.get());
}

void GenerateFishEffect::OnRecycle() {
  FlyingEffect::OnRecycle();
  if (!Icon) return;
  // A fade still running would dim the icon in its next use; a finished one has left it at alpha
  // 0, hence the reset to white.
  engine::Tweens::KillAll(Icon->gameObject());
  Icon->transform().SetLocalRotation(0);
  Icon->color = engine::Color::White();
}

}  // namespace Gameplay::Components
