#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

// Small values by key, kept in SQLite. Reads and writes are in memory and safe from any thread; Save commits.
// A key read as another type than it was written gives the default.
class SettingsStore {
 public:
  // A damaged database is moved aside and a new one begun.
  explicit SettingsStore(const std::filesystem::path& file);
  ~SettingsStore();

  int GetInt(const std::string& key, int fallback = 0) const { return Get(key, fallback); }
  float GetFloat(const std::string& key, float fallback = 0) const { return Get(key, fallback); }
  std::string GetString(const std::string& key, const std::string& fallback = {}) const { return Get(key, fallback); }
  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);

  // Once it has returned true the changes survive a crash. A failure is logged and the changes stay pending.
  bool Save();

 private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T Get(const std::string& key, const T& fallback) const {
    std::scoped_lock lock(mutex_);
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }
  void Set(const std::string& key, Value value);
  int Open(const std::filesystem::path& file);
  bool WriteRow(const std::string& key);

  mutable std::mutex mutex_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_;
  std::map<std::string, Value> values_;
  std::set<std::string> changed_;
};

// The running engine's store.
SettingsStore& Settings();

}  // namespace engine
