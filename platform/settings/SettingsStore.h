#pragma once
#include <cstddef>
#include <cstdint>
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
  // No setting the game writes comes near this size; a larger value is damage, and would cost a phone
  // its memory at every launch.
  static constexpr std::size_t ValueLimit = std::size_t{1} << 20;

  // A damaged database is moved aside and a new one begun. A value over ValueLimit is dropped with one error,
  // and the rest kept.
  explicit SettingsStore(const std::filesystem::path& file);
  ~SettingsStore();

  // A whole number beyond the int range, which only another program could have stored, gives the nearest int.
  int GetInt(const std::string& key, int fallback = 0) const;
  // For a number the game relies on lying within [min, max], such as a best score or a count: anything else
  // under the key (out of range, or not a whole number) gives the nearest bound or, when it is no whole number,
  // the fallback. That is logged once, as a warning, and stored in its place.
  int GetIntInRange(const std::string& key, int fallback, int min, int max);
  float GetFloat(const std::string& key, float fallback = 0) const { return Get(key, fallback); }
  // For a decimal the game relies on lying within [min, max], such as a best time: anything else under the key
  // (NaN, an infinity, a number out of range, a text) gives the fallback, since no bound stands for such a value
  // as well as "none" does. A whole number within the range reads as it is. Logged once, as a warning, and the
  // fallback stored in its place.
  float GetFloatInRange(const std::string& key, float fallback, float min, float max);
  std::string GetString(const std::string& key, const std::string& fallback = {}) const { return Get(key, fallback); }
  void SetInt(const std::string& key, int value) { Set(key, std::int64_t{value}); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  // False, with an error and the old value kept, for a value over ValueLimit.
  bool SetString(const std::string& key, std::string value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);

  // Once it has returned true the changes survive a crash. A failure is logged and the changes stay pending.
  bool Save();

 private:
  using Value = std::variant<std::int64_t, float, std::string>;

  template <class T>
  T Get(const std::string& key, const T& fallback) const {
    std::scoped_lock lock(mutex_);
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }
  void Set(const std::string& key, Value value);
  int Open(const std::filesystem::path& file);
  int ReadRows(sqlite3* db);
  bool WriteRow(const std::string& key);

  mutable std::mutex mutex_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_;
  std::map<std::string, Value> values_;
  std::set<std::string> changed_;
};

// The running engine's store.
SettingsStore& Settings();

}  // namespace engine
