#pragma once
#include <memory>
#include <optional>
#include <string>

namespace engine {

// A WAV or Ogg Vorbis asset, by path without the extension.
class AudioClip {
 public:
  // Reads nothing until first used. A missing or damaged file is then logged once and is a clip of no length.
  explicit AudioClip(std::string path) : path_(std::move(path)) {}
  // Reads the file now; null when there is none.
  static std::shared_ptr<AudioClip> Load(const std::string& path);

  const std::string& path() const { return path_; }
  // In seconds; needs no audio device.
  float length() const { return content().length; }
  const std::string& encodedBytes() const { return content().bytes; }

 private:
  struct Content {
    std::string bytes;
    float length = 0;
  };
  const Content& content() const;
  void Take(std::string bytes) const;

  std::string path_;
  mutable std::optional<Content> content_;
};

}  // namespace engine
