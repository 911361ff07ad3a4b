#pragma once
#include <optional>
#include <string_view>

namespace engine {

// A picture's size in pixels, read from what its file says of itself, without drawing or decoding it.
struct TextureSize {
  int width = 0;
  int height = 0;

  bool operator==(const TextureSize&) const = default;

  // The root element's width and height, either one taken from its viewBox where it is missing, at 96 pixels to
  // the inch and rounded up, as SDL_image draws it at its own size. Empty where the file does not say it plainly:
  // neither, a percentage or a size in em without a viewBox, a value it cannot read, or none over 0.
  static std::optional<TextureSize> OfSvg(std::string_view svg);
  // From a PNG's or a JPEG's header. Empty for other bytes, or for a header cut off before the size.
  static std::optional<TextureSize> OfEncoded(std::string_view bytes);
};

}  // namespace engine
