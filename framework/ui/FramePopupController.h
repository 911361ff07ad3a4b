/*
 * Runs a frame from fade-in to completion: enabling it picks the fade time and shows it, and Hide
 * fades it out, deactivates it and raises OnCompleted.
 */
#pragma once
#include "platform/anim/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace UI {

// A speech frame that fades in when enabled.
class FramePopupController : public engine::Component {
 public:
  engine::Delegate<> OnCompleted;
  int FrameIndex = 0, PopupIndex = 0;
  engine::Handle<engine::Text> Text;
  bool Fade = true;  // slowly
  bool NeedHide = true;
  engine::Handle<engine::CanvasGroup> _canvasGroup;

  void Show() {
    gameObject().SetActive(true);
    engine::Tweens::Fade(*_canvasGroup, 1, _fadeDuration);
  }
  void Hide() {
    // Completion comes 0.5 + 1 = 1.5 seconds after the call with Fade on, and 0.5 + 0.2 = 0.7 with
    // it off.
    engine::Tweens::Fade(*_canvasGroup, 0, _fadeDuration)
        .SetDelay(0.5f)
        .OnComplete({this, &FramePopupController::onHidden});
  }
  void startConversation() {}

 protected:
  void OnEnable() override {
    _fadeDuration = Fade ? 1.0f : 0.2f;
    Show();
  }

 private:
  void onHidden() {
    // Deactivated first, so a listener that shows the frame again isn't undone.
    gameObject().SetActive(false);
    OnCompleted();
  }

  float _fadeDuration = 1;
};

}  // namespace UI
