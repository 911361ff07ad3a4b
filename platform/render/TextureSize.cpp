#include "platform/render/TextureSize.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

// Read by hand: SDL_image tells no size without drawing or decoding the picture, and keeps its SVG parser to itself;
// libpng would want a reader and an error jump of its own for two numbers at fixed places; and libjpeg's header
// read goes on through every table to the first scan, refusing ("missing SOS marker") a file cut after its frame
// header, which is taken here as a picture of that size whose pixels are damaged.

namespace engine {
namespace {

constexpr float Dpi = 96;
// Far past any picture a device can hold, and far inside an int.
constexpr float LargestSide = 65536;

constexpr bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// What the root element says of one side. A side that is not given, or given as 0, a percentage (of nothing, at
// the root) or in em or ex (of a font size of 0 there), is taken from the viewBox; one it cannot read leaves the
// size to the drawing code.
struct Side {
  enum { Given, Absent, Unreadable } state = Absent;
  float pixels = 0;
};

// A number as SVG writes it, with nothing before or after it.
std::optional<float> Number(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return static_cast<float>(value);
}

Side Length(std::string_view value) {
  // Units of a length per inch.
  static constexpr std::pair<std::string_view, float> Units[] = {
      {"pt", 72}, {"pc", 6}, {"mm", 25.4f}, {"cm", 2.54f}, {"in", 1}};
  std::size_t digits = value.size();
  while (digits > 0 && ((value[digits - 1] >= 'a' && value[digits - 1] <= 'z') || value[digits - 1] == '%')) {
    --digits;
  }
  const std::string_view unit = value.substr(digits);
  const auto number = Number(value.substr(0, digits));
  if (!number || *number < 0) return {Side::Unreadable};
  if (*number == 0 || unit == "%" || unit == "em" || unit == "ex") return {Side::Absent};
  if (unit.empty() || unit == "px") return {Side::Given, *number};
  for (const auto& [name, perInch] : Units) {
    // Worked out as the drawing code does, in float, so that the rounding up agrees with it.
    if (unit == name) return {Side::Given, *number / perInch * Dpi};
  }
  return {Side::Unreadable};
}

// The width and height of "min-x min-y width height", the numbers apart by spaces or commas. False when it is
// not written so.
bool ReadViewBox(std::string_view value, float& width, float& height) {
  float numbers[4] = {};
  for (float& number : numbers) {
    if (value.empty() || IsSpace(value.front()) || value.front() == ',') return false;
    std::size_t end = 0;
    while (end < value.size() && !IsSpace(value[end]) && value[end] != ',') ++end;
    const auto parsed = Number(value.substr(0, end));
    if (!parsed) return false;
    number = *parsed;
    value.remove_prefix(end);
    while (!value.empty() && (IsSpace(value.front()) || value.front() == ',')) value.remove_prefix(1);
  }
  width = numbers[2];
  height = numbers[3];
  return value.empty();
}

// The attributes of the root element, up to its '>', or empty when the text does not begin with an <svg> element
// after its declaration, comments and doctype.
std::optional<std::string_view> RootAttributes(std::string_view text) {
  std::size_t at = 0;
  for (;;) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    const std::string_view rest = text.substr(at);
    std::size_t skipped = std::string_view::npos;
    if (rest.starts_with("<?")) {
      skipped = rest.find("?>");
      if (skipped != rest.npos) skipped += 2;
    } else if (rest.starts_with("<!--")) {
      skipped = rest.find("-->");
      if (skipped != rest.npos) skipped += 3;
    } else if (rest.starts_with("<!")) {
      skipped = rest.find('>');
      if (skipped != rest.npos) skipped += 1;
    } else if (rest.starts_with("<svg") && rest.size() > 4 && (IsSpace(rest[4]) || rest[4] == '>' || rest[4] == '/')) {
      return rest.substr(4);
    } else {
      return std::nullopt;
    }
    if (skipped == rest.npos) return std::nullopt;
    at += skipped;
  }
}

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::optional<TextureSize> Checked(std::uint32_t width, std::uint32_t height) {
  if (width == 0 || height == 0 || width > LargestSide || height > LargestSide) return std::nullopt;
  return TextureSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<TextureSize> OfPng(std::string_view bytes) {
  // The signature, then the first chunk, which must be the header: its length, "IHDR", width and height.
  constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);
  if (!bytes.starts_with(Signature) || bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  return Checked(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

// The frame header's size: the markers before it are skipped by their lengths.
std::optional<TextureSize> OfJpeg(std::string_view bytes) {
  if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
  std::size_t at = 2;
  for (;;) {
    if (at >= bytes.size() || bytes[at] != '\xff') return std::nullopt;
    while (at < bytes.size() && bytes[at] == '\xff') ++at;  // fill bytes
    if (at >= bytes.size()) return std::nullopt;
    const auto marker = static_cast<unsigned char>(bytes[at++]);
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) continue;  // no length of their own
    if (marker == 0xd9 || marker == 0xda || at + 2 > bytes.size()) return std::nullopt;  // the image came first
    const std::uint32_t length = BigEndian(bytes, at, 2);
    const bool isFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (isFrame) {
      if (length < 7 || at + 7 > bytes.size()) return std::nullopt;
      return Checked(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 3, 2));
    }
    if (length < 2) return std::nullopt;
    at += length;
  }
}

}  // namespace

std::optional<TextureSize> TextureSize::OfSvg(std::string_view svg) {
  const auto attributes = RootAttributes(svg);
  if (!attributes) return std::nullopt;
  Side width, height;
  // Of the viewBox, 0 where there is none.
  float viewWidth = 0, viewHeight = 0;
  bool viewBoxUnreadable = false;
  std::string_view rest = *attributes;
  for (;;) {
    while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
    if (rest.empty()) return std::nullopt;  // the tag never ends
    if (rest.front() == '>' || rest.front() == '/') break;
    const std::size_t nameEnd = rest.find_first_of("= \t\r\n>");
    if (nameEnd == 0 || nameEnd == rest.npos) return std::nullopt;
    const std::string_view name = rest.substr(0, nameEnd);
    rest.remove_prefix(nameEnd);
    while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
    if (rest.size() < 2 || rest.front() != '=') return std::nullopt;
    rest.remove_prefix(1);
    while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
    if (rest.empty() || (rest.front() != '"' && rest.front() != '\'')) return std::nullopt;
    const std::size_t valueEnd = rest.find(rest.front(), 1);
    if (valueEnd == rest.npos) return std::nullopt;
    const std::string_view value = rest.substr(1, valueEnd - 1);
    rest.remove_prefix(valueEnd + 1);
    // A later one of the same name wins, as in the drawing code.
    if (name == "width") width = Length(value);
    if (name == "height") height = Length(value);
    if (name == "viewBox") viewBoxUnreadable = !ReadViewBox(value, viewWidth, viewHeight);
  }
  if (width.state == Side::Unreadable || height.state == Side::Unreadable || viewBoxUnreadable) return std::nullopt;
  // A viewBox of no width or height gives none: the drawing code then measures what is drawn.
  const float w = width.state == Side::Given ? width.pixels : viewWidth;
  const float h = height.state == Side::Given ? height.pixels : viewHeight;
  if (!(w > 0 && h > 0 && w <= LargestSide && h <= LargestSide)) return std::nullopt;
  return TextureSize{static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h))};
}

std::optional<TextureSize> TextureSize::OfEncoded(std::string_view bytes) {
  if (auto size = OfPng(bytes)) return size;
  return OfJpeg(bytes);
}

}  // namespace engine
