#pragma once
#include <string>

#include "platform/core/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace UI {

// The game's button. It hears the pointer itself, so a disabled one still sounds and still reports the tap.
class XButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerClickHandler {
 public:
  engine::Handle<engine::Image> _optImage;
  std::string _optAudioId;  // empty: the usual click
  engine::Handle<engine::Button> _optButton;
  engine::Handle<engine::Text> _optText;
  engine::SpritePtr _optSpriteNormal, _optSpriteDisable;

  engine::Event<XButton&> OnClicked, OnDisableClicked;
  void RemoveAllListeners();

  bool Enable() const { return _isEnable; }
  void SetEnable(bool enable);
  const std::string& Text() const { return _text; }
  void SetText(std::string text);
  void SetColor(engine::Color color);
  void SetButton(engine::Button* button) { _optButton = button; }

  void OnPointerDown(const engine::PointerEvent&) override;
  void OnPointerClick(const engine::PointerEvent&) override;

 private:
  bool _isEnable = true;
  std::string _text;
};

}  // namespace UI
