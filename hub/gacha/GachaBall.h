#pragma once
#include <vector>

#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

// One capsule of the gacha machine: a ball on the physics engine that, while kicks are on, is thrown upward now
// and then so that the machine seems to churn.
class GachaBall : public engine::Component {
 public:
  std::vector<engine::SpritePtr> listColorBall;  // the capsule colours, 0 to 3
  float TimeSpin = 2;                            // seconds between kicks; gets a random share more at the start
  float countTime = 0;
  bool isEnable = false;  // kicks on
  int myColor = 0;
  engine::Handle<engine::SpriteRenderer> _renderer;
  engine::Handle<engine::Rigidbody2D> _body;

  void StartSpin();
  void StopSpin() { isEnable = false; }
  // The argument is not used; kicks only go on or off through the fields.
  void SetSpinEnable(bool /*enable*/) {}
  // Picks a random colour (the argument is not used) and shows it.
  void SetColor(int color);
  int GetColor() const { return myColor; }

 protected:
  void Start() override;
  void Update() override;
};
