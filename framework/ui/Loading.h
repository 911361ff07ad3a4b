/*
 * Turns _loadingObj while shown; Show restarts it from angle 0, and Update does nothing once Hide
 * has cleared the flag.
 */
#pragma once
#include "platform/core/GameObject.h"

namespace UI {

// A spinner.
class Loading : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _obj, _loadingObj;
  float _speed = 1;  // degrees per second

  void Show() {
    _loadingObj->transform().SetLocalRotation(0);
    _isLoading = true;
    _obj->SetActive(true);
  }
  void Hide() {
    _isLoading = false;
    _obj->SetActive(false);
  }

 protected:
  void Update() override {
    if (!_isLoading) return;
    engine::Transform& spinner = _loadingObj->transform();
    // Scaled by frame time: at a _speed of 90, a frame of 0.02 seconds adds 1.8 degrees.
    spinner.SetLocalRotation(spinner.localRotation() + _speed * engine::Time::deltaTime());
  }

 private:
  bool _isLoading = false;
};

}  // namespace UI
