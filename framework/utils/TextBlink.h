#pragma once
#include "platform/ui/Text.h"

// Swings a text between its own colour and another.
class TextBlink : public engine::Component {
 public:
  engine::Handle<engine::Text> Text;
  engine::Color Color;
  float Speed = 4;  // swings per second

 protected:
  void Start() override { _originColor = Text->color; }
  void Update() override {
    Text->color = engine::Lerp(_originColor, Color, engine::PingPong(engine::Time::time() * Speed, 1));
  }

 private:
  engine::Color _originColor;
};
