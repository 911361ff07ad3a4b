/*
 * Reads a clip's encoded file, works out its length from the bytes and keeps both. Load reads at
 * once, while a clip built from a path reads on its first content() call; both end in Take, which
 * fills content_. No audio device has to be open for this.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <cstdint>
#include <string_view>

#include "platform/assets/AssetStore.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

std::optional<std::string> ReadFile(const std::string& path) { return AssetStore::ReadAny(path, {".ogg", ".wav"}); }

std::uint64_t LittleEndian(std::string_view bytes) {
  std::uint64_t value = 0;
  // Walks from the last byte to the first, so the bytes 44 AC 00 00 give 0xAC44, which is 44100.
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | static_cast<unsigned char>(*byte);
  return value;
}

// SDL_mixer tells a length only with a device open, but the first page has the rate and the last the sample count.
float OggLength(std::string_view file) {
  constexpr std::size_t RateOffset = 12, GranuleOffset = 6, SerialOffset = 14, PageHeaderSize = 27;
  const std::size_t header = file.find("\x01vorbis");
  if (header == file.npos || file.size() < std::max(header + RateOffset + 4, PageHeaderSize)) return 0;
  const std::uint64_t rate = LittleEndian(file.substr(header + RateOffset, 4));

  // The stream's serial number tells a page from sound data that happens to spell its signature.
  std::size_t page = file.rfind("OggS", file.size() - PageHeaderSize);
  // Steps back to a page with the first page's serial number. Take passes only files that begin
  // with OggS, so the search ends at 0 at the latest.
  while (page > 0 && file.substr(page + SerialOffset, 4) != file.substr(SerialOffset, 4)) {
    page = file.rfind("OggS", page - 1);
  }
  const auto samples = static_cast<std::int64_t>(LittleEndian(file.substr(page + GranuleOffset, 8)));
  return rate > 0 && samples > 0 ? static_cast<float>(samples) / static_cast<float>(rate) : 0;
}

float WavLength(std::string_view file) {
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &format, &samples, &size)) {
    return 0;
  }
  SDL_FreeWAV(samples);
  // Stereo 16-bit sound has 2 * 16 / 8 = 4 bytes a frame, so 176400 bytes at 44100 Hz last 1
  // second.
  const float bytesPerFrame = static_cast<float>(format.channels * SDL_AUDIO_BITSIZE(format.format) / 8);
  return static_cast<float>(size) / bytesPerFrame / static_cast<float>(format.freq);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  auto bytes = ReadFile(path);
  if (!bytes) return nullptr;
  auto clip = std::make_shared<AudioClip>(path);
  clip->Take(std::move(*bytes));
  return clip;
}

const AudioClip::Content& AudioClip::content() const {
  // A missing file becomes an empty string and content_ is set even then, so neither the read nor
  // the log message repeats.
  if (!content_) Take(ReadFile(path_).value_or(""));
  return *content_;
}

void AudioClip::Take(std::string bytes) const {
  const float length = bytes.starts_with("OggS") ? OggLength(bytes) : WavLength(bytes);
  if (length <= 0) Log::Error("The audio clip '" + path_ + "' is missing or damaged");
  content_ = Content{std::move(bytes), length};
}

}  // namespace engine
