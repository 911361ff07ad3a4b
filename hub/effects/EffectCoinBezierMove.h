#pragma once
#include "hub/effects/BezierJump.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"

// The gacha's coin: one flight into the machine on a canvas that counts pixels, leaving fading copies behind.
class EffectCoinBezierMove : public engine::Component {
 public:
  engine::SpritePtr sliverFish;  // the picture of every trail copy
  engine::Handle<Gameplay::Components::BezierJump> BezierJump;
  engine::Handle<engine::Text> lb1000Sliver;             // shows "1000" on arrival
  engine::Handle<engine::SkeletonGraphic> AnimFirework;  // bursts on arrival
  engine::Vec3 _target;
  float _multiple = 0;
  bool isMove = false;
  float step = 0.02f;  // between two trail copies
  float countTime = 0;

  // Starts at once; the delay is not used.
  void JumpToTarget(float speed, engine::Vec3 from, const engine::GameObject& target, float delay);
  void DetroyOBJ() {}

 protected:
  void Update() override;

 private:
  void makeTrailCopy();
  void onCompleted();
};
