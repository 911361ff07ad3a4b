/*
 * Swaps a tab's picture and its optional background between two states.
 */
#pragma once
#include "framework/ui/XImage.h"
#include "platform/core/GameObject.h"

namespace UI {

// The look of one tab.
class MenuTabItemController : public engine::Component {
 public:
  engine::Handle<XImage> _centerImg;
  engine::Handle<engine::GameObject> _activeBacground;
  engine::SpritePtr _deactiveSprite, _activeSprite;

  bool setActive(bool isActive) {
    isActive ? active() : deActive();
    return isActive;
  }

 private:
  void active() {
    // SetSprite ignores null, so a tab without this sprite keeps its present picture. Only this
    // branch resets the size to the sprite's own.
    _centerImg->SetSprite(_activeSprite);
    _centerImg->SetNativeSize();
    if (_activeBacground) _activeBacground->SetActive(true);
  }
  void deActive() {
    _centerImg->SetSprite(_deactiveSprite);
    if (_activeBacground) _activeBacground->SetActive(false);
  }
};

}  // namespace UI
