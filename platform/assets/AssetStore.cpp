/*
 * Reads assets by relative path, with entries set through Override taking the place of files on
 * disk. Read checks the path, then the overrides, then the asset folder; ReadAny repeats that for
 * each extension.
 */
#include "platform/assets/AssetStore.h"

#include <map>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Shared.h"
#include "platform/files/Files.h"

namespace engine {
namespace {

struct Overrides {
  std::map<std::string, std::optional<std::string>> files;
};

bool IsAllowed(const std::string& path) {
  if (Files::StaysInside(path)) return true;
  Log::Error("Refused the asset path '" + Shortened(path) + "': it leaves the asset folder");
  return false;
}

}  // namespace

std::optional<std::string> AssetStore::Read(const std::string& file) {
  if (!IsAllowed(file)) return std::nullopt;
  const auto& overrides = Shared<Overrides>().files;
  // An entry without bytes returns here instead of falling through to the disk, which is what
  // hides the file.
  if (const auto found = overrides.find(file); found != overrides.end()) return found->second;
  return Files::TryRead(Engine::Get().options().assetFolder / file);
}

std::optional<std::string> AssetStore::ReadAny(const std::string& path,
                                               std::initializer_list<std::string_view> extensions) {
  // Checked before the loop, so a refused path is logged once and not once per extension.
  if (path.empty() || !IsAllowed(path)) return std::nullopt;
  for (const std::string_view extension : extensions) {
    if (auto bytes = Read(path + std::string(extension))) return bytes;
  }
  return std::nullopt;
}

void AssetStore::Override(const std::string& file, std::optional<std::string> bytes) {
  Shared<Overrides>().files[file] = std::move(bytes);
}

}  // namespace engine
