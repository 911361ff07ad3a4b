#pragma once
#include <string_view>

#include "platform/render/Surface.h"

namespace engine {

// The smaller copies of a bitmap that a texture is drawn from. Level n is 2^n times the size (n <= 0), each level
// a linear halving of the one above it, so that no pixel is skipped.
namespace TextureLevels {

// A side's length at a level, at least 1.
int SizeAt(int size, int level);

// `full`, ARGB8888, halved down to the level.
Surface Halved(SDL_Surface& full, int level);

// PNG or JPEG bytes as SDL_image decodes them, in its layout (three bytes a pixel for a JPEG).
// Throws FormatError when they cannot be decoded.
Surface Decoded(std::string_view bytes);

// PNG or JPEG bytes at a level, ARGB8888: the same pixels as Halved(Decoded(bytes), level). A JPEG is decoded
// and halved a strip of rows at a time, so that the picture is whole in memory only at the level asked for.
// Throws FormatError when they cannot be decoded.
Surface DecodedAt(std::string_view bytes, int level);

// A picture in ARGB8888; throws FormatError for none or an empty one.
Surface AsArgb(Surface surface);

}  // namespace TextureLevels
}  // namespace engine
