#pragma once
#include "hub/effects/FlyingEffect.h"
#include "platform/render/SpriteRenderer.h"

namespace Gameplay::Components {

// A fish or a heart that reaches its counter in one or two arcs and fades there.
class GenerateFishEffect : public FlyingEffect {
 public:
  engine::Handle<engine::SpriteRenderer> Icon;  // may be absent: then nothing fades

  // Set only by the seven-argument form; they stay while the copy waits in its pool.
  engine::Vec3 _target;
  float _speed = 0;
  int _direction = 0;   // non-zero bends to +x, 0 to -x
  float _multiple = 0;  // 130 on a canvas that counts pixels, else 1

  // One step arcs from where the object stands after half a second, whatever `from` and `delay` say; two steps
  // hop aside first.
  void JumpToTarget(float speed, engine::Vec3 from, engine::Vec3 target, float delay, int direction, bool useCanvas,
                    bool isPlayOneStep);
  // One arc with a random bend.
  void JumpToTarget(float speed, engine::Vec3 from, engine::Vec3 target, float delay);
  void PlayFirstStep(float speed, engine::Vec3 from, engine::Vec3 to, float delay, int direction);
  void Play(float speed, engine::Vec3 from, engine::Vec3 to, float delay, int direction);

  void OnRecycle() override;

 private:
  void onFirstStepCompleted();
  void onCompleted();
};

}  // namespace Gameplay::Components
