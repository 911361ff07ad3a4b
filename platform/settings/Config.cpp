/*
 * Looks up settings by key in overrides, environment variables and two JSON files, and reads the
 * text it finds as a string, number, boolean or list. The files are merged into one map when
 * ConfigState is built, the user's file second so that its keys replace the defaults. The getters
 * all go through Find and so share one order of precedence.
 */
#include "platform/settings/Config.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/assets/AssetStore.h"
#include "platform/core/Engine.h"
#include "platform/core/Shared.h"
#include "platform/files/Files.h"

namespace engine {
namespace {

using nlohmann::json;

// Null and nested values give empty text. The key still counts as found, so GetString returns that
// text and not its fallback.
std::string ScalarText(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  return value.is_number() || value.is_boolean() ? value.dump() : std::string();
}

// An array is stored in the form that GetList splits again: ["a", 2] becomes a,2.
std::string TextOf(const json& value) {
  if (!value.is_array()) return ScalarText(value);
  std::string joined;
  for (const json& item : value) joined += (joined.empty() ? "" : ",") + ScalarText(item);
  return joined;
}

struct ConfigState {
  ConfigState() {
    Merge("Config/Defaults.json", AssetStore::Read("Config/Defaults.json"));
    Merge("config.json", Files::TryRead(Engine::Get().options().dataFolder / "config.json", Files::StoredFileLimit));
  }

  void Merge(const std::string& name, const std::optional<std::string>& text) {
    // A file that is not there is no error and adds nothing.
    if (!text) return;
    // The parser's own message would quote the file, secrets included.
    const json values = json::parse(*text, nullptr, false);
    if (!values.is_object()) return Log::Error(name + " is not a JSON object and is ignored");
    for (const auto& [key, value] : values.items()) fromFiles[key] = TextOf(value);
  }

  std::map<std::string, std::string> fromFiles, overrides;
};

const char* FromEnvironment(const std::string& key) {
  std::string name = Engine::Get().options().environmentPrefix;
  // Without a prefix the environment is not consulted at all.
  if (name.empty()) return nullptr;
  // Whatever is not a letter or digit becomes an underscore, so a.b and a_b share one variable.
  // The characters are unsigned because isalnum and toupper are undefined for negative values.
  for (const unsigned char c : "_" + key) name += std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
  return std::getenv(name.c_str());
}

std::optional<std::string> Find(const std::string& key) {
  const ConfigState& state = Shared<ConfigState>();
  if (state.overrides.contains(key)) return state.overrides.at(key);
  // A variable that is set but empty is not null, so it still wins over the files.
  if (const char* value = FromEnvironment(key)) return value;
  if (state.fromFiles.contains(key)) return state.fromFiles.at(key);
  return std::nullopt;
}

}  // namespace

std::string Config::GetString(const std::string& key, const std::string& fallback) {
  return Find(key).value_or(fallback);
}

double Config::GetNumber(const std::string& key, double fallback) {
  const auto text = Find(key);
  if (!text) return fallback;
  // The text must be a JSON number as a whole: 2.5 is read, while 0x10 or empty text gives the
  // warning and the fallback.
  const json value = json::parse(*text, nullptr, false);
  if (value.is_number()) return value.get<double>();
  Log::Warning("The setting '" + key + "' is not a number");
  return fallback;
}

bool Config::GetBool(const std::string& key, bool fallback) {
  const auto text = Find(key);
  if (!text) return fallback;
  // The spelling must match exactly: True gives the warning and the fallback.
  if (*text == "true" || *text == "1") return true;
  if (*text == "false" || *text == "0") return false;
  Log::Warning("The setting '" + key + "' is neither true nor false");
  return fallback;
}

std::vector<std::string> Config::GetList(const std::string& key) {
  std::vector<std::string> items;
  std::istringstream text(GetString(key));
  // Blanks before an item are skipped and empty items dropped, so "a, b,,c" gives a, b and c.
  // Blanks behind an item stay part of it.
  for (std::string item; std::getline(text >> std::ws, item, ',');) {
    if (!item.empty()) items.push_back(item);
  }
  return items;
}

// Kept apart from the file values, which stay as they were read; Find looks here first, so the
// next reading sees the change.
void Config::Set(const std::string& key, std::string value) { Shared<ConfigState>().overrides[key] = std::move(value); }

}  // namespace engine
