/*
 * Puts sprites on the image, and saves and restores a size.
 */
#include "framework/ui/XImage.h"

#include "framework/pool/Assets.h"

namespace UI {

void XImage::SetImagePath(const std::string& path) {
  // No asset is looked up for an empty path.
  _image->sprite = path.empty() ? nullptr : QPool::Assets::GetAsset<engine::Sprite>(path);
}

void XImage::SetSprite(engine::SpritePtr sprite) {
  if (sprite) _image->sprite = std::move(sprite);
}

void XImage::GetOriginalSize() {
  // Records the size and returns nothing. Call it before SetOriginalSize, which writes back what
  // was saved.
  if (_rectTransform) _originalSize = _rectTransform->sizeDelta;
}

void XImage::SetOriginalSize() {
  if (_rectTransform) _image->rectTransform().sizeDelta = _originalSize;
}

}  // namespace UI
