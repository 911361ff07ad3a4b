#pragma once
#include <string>

#include "platform/ui/Image.h"

namespace UI {

class XImage : public engine::Component {
 public:
  engine::Handle<engine::Image> _image;
  engine::Handle<engine::RectTransform> _rectTransform;

  // An empty path, or one without an asset, leaves the image without a sprite.
  void SetImagePath(const std::string& path);
  // Null is ignored.
  void SetSprite(engine::SpritePtr sprite);
  void SetNativeSize() { _image->SetNativeSize(); }
  void SetAlpha(float alpha) { _image->color.a = alpha; }
  void GetOriginalSize();
  void SetOriginalSize();

 private:
  engine::Vec2 _originalSize;
};

}  // namespace UI
