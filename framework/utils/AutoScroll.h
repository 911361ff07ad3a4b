#pragma once
#include "platform/ui/ScrollView.h"

// Rolls a scroll view from top to bottom, a step each frame, until the player takes hold of it.
class AutoScroll : public engine::Component {
 public:
  engine::Handle<engine::ScrollView> scrollView;
  float position = 1;
  float step = 0.001f;
  bool isScroll = true;

 protected:
  void Awake() override { scrollView->onBeginDrag.Add({this, &AutoScroll::stop}); }
  void OnEnable() override {
    position = 1;
    isScroll = true;
  }
  void OnDisable() override { stop(); }
  void Update() override {
    if (position < 0 || !isScroll) return;
    position -= step;
    scrollView->SetVerticalNormalizedPosition(position);
  }

 private:
  void stop() { isScroll = false; }
};
