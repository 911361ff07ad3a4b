#include "framework/ui/XTextImage.h"

#include "platform/assets/AssetRequest.h"
#include "platform/assets/TextAsset.h"

namespace UI {

void XTextImage::LoadImage(const std::string& path) {
  _loading.Stop();
  _loading = StartCoroutine(load(path));
}

engine::Task XTextImage::load(std::string path) {
  const auto asset = co_await engine::AssetRequest<engine::TextAsset>(path);
  if (!asset) throw engine::MissingReferenceError("there is no picture at '" + path + "'");
  auto texture = engine::Texture::Decode(asset->text);
  Width = texture->width();
  Height = texture->height();
  // The sprite is the texture's only owner, so replacing it frees the previous picture.
  _img->sprite = engine::Sprite::Create(std::move(texture));
}

void XTextImage::Shutdown() {
  _loading.Stop();
  _img->sprite = nullptr;
}

}  // namespace UI
