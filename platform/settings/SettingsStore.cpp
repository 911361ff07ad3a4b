#include "platform/settings/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"

namespace engine {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  return {statement, &sqlite3_finalize};
}

int Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// Another program's database, or a table by the game's name that the game did not make.
constexpr int ForeignSchema = -1;

bool Is(sqlite3_stmt* row, int column, const char* expected) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return sqlite3_stricmp(text ? text : "", expected) == 0;
}

// Looked at before anything is written, so that a database that is not the game's is set aside as it was found.
int CheckSchema(sqlite3* db) {
  const Statement kind = Prepare(db, "SELECT type FROM sqlite_master WHERE name = 'settings' COLLATE NOCASE");
  if (!kind) return sqlite3_errcode(db);
  const int found = sqlite3_step(kind.get());
  if (found == SQLITE_DONE) return SQLITE_OK;  // a new database
  if (found != SQLITE_ROW) return found;
  if (!Is(kind.get(), 0, "table")) return ForeignSchema;

  // Columns as made below: (key TEXT PRIMARY KEY, value), in that order.
  const Statement columns = Prepare(db, "PRAGMA table_info(settings)");
  if (!columns) return sqlite3_errcode(db);
  int count = 0;
  for (int result; (result = sqlite3_step(columns.get())) != SQLITE_DONE; ++count) {
    if (result != SQLITE_ROW) return result;
    const bool isKey = count == 0 && Is(columns.get(), 1, "key") && Is(columns.get(), 2, "TEXT") &&
                       sqlite3_column_int(columns.get(), 5) == 1;
    const bool isValue = count == 1 && Is(columns.get(), 1, "value") && Is(columns.get(), 2, "") &&
                         sqlite3_column_int(columns.get(), 5) == 0;
    if (!isKey && !isValue) return ForeignSchema;
  }
  return count == 2 ? SQLITE_OK : ForeignSchema;
}

// SQLite would wait for ever on a pipe. A file of any size is read: a value too large is dropped alone.
std::string Unfit(const std::filesystem::path& file) {
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  if (error || !std::filesystem::exists(status)) return {};
  if (!std::filesystem::is_regular_file(status)) return "is not a regular file";
  return {};
}

std::string ProblemOf(int result) { return result == ForeignSchema ? "is not the game's" : "is damaged"; }

void Bind(sqlite3_stmt* s, int index, std::int64_t value) { sqlite3_bind_int64(s, index, value); }
void Bind(sqlite3_stmt* s, int index, float value) { sqlite3_bind_double(s, index, value); }
void Bind(sqlite3_stmt* s, int index, const std::string& value) {
  sqlite3_bind_text(s, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

// A decimal as short as it reads: 2.5, -5, nan, inf, 3.40282e+38.
std::string Decimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// A stored value as a warning quotes it.
std::string Quoted(const std::int64_t& value) { return std::to_string(value); }
std::string Quoted(const float& value) { return "the number " + Decimal(value); }
std::string Quoted(const std::string& value) { return "the text '" + Shortened(value) + "'"; }

}  // namespace

SettingsStore::SettingsStore(const std::filesystem::path& file) : db_(nullptr, &sqlite3_close) {
  std::string problem = Unfit(file);
  int result = problem.empty() ? Open(file) : SQLITE_CANTOPEN;
  // SQLite refuses to hand over a key as large as a value may not be: no settings database holds one.
  if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_TOOBIG || result == ForeignSchema) {
    problem = ProblemOf(result);
  }
  if (!problem.empty()) {
    db_.reset();
    Guarded("Settings", [&] {
      Log::Error("The settings database " + problem + "; it is kept as " + Files::MoveAside(file).string() +
                 " and a new one is begun");
      for (const auto& [key, value] : values_) changed_.insert(key);  // whatever could still be read
      result = Open(file);
    });
  }
  if (result != SQLITE_OK) {
    Log::Error("Cannot open the settings database " + file.string() + ": " +
               (result == ForeignSchema ? "it is not the game's" : sqlite3_errstr(result)));
    db_.reset();
  }
}

SettingsStore::~SettingsStore() { Save(); }

int SettingsStore::Open(const std::filesystem::path& file) {
  std::error_code error;
  const bool isNew = !std::filesystem::exists(file, error) && !error;
  sqlite3* db = nullptr;
  int result = sqlite3_open(file.c_str(), &db);
  db_.reset(db);
  if (result != SQLITE_OK) return result;
  sqlite3_busy_timeout(db, 1000);
  if ((result = CheckSchema(db)) != SQLITE_OK) return result;
  // A database made just now holds nothing that a power cut could lose (a damaged one is set aside and begun
  // again), so it is made without waiting for the disk four times: on a first launch that wait was most of what
  // the settings cost before the first frame. Saves wait as usual.
  if (isNew && (result = Execute(db, "PRAGMA synchronous = OFF")) != SQLITE_OK) return result;
  // The value column has no declared type, so each row keeps the type it was written with.
  result = Execute(db,
                   "PRAGMA journal_mode = WAL;"
                   "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                   "PRAGMA synchronous = NORMAL");
  if (result != SQLITE_OK) return result;
  // SQLite hands over no text or blob larger than this limit, so a value too large is never copied into memory.
  const int defaultLimit = sqlite3_limit(db, SQLITE_LIMIT_LENGTH, static_cast<int>(ValueLimit));
  result = ReadRows(db);
  sqlite3_limit(db, SQLITE_LIMIT_LENGTH, defaultLimit);
  return result;
}

int SettingsStore::ReadRows(sqlite3* db) {
  // In key order, so that the reading can go on after a row whose value SQLite refuses.
  std::optional<std::string> last;  // the key read last
  std::vector<std::string> dropped;
  for (;;) {
    const std::optional<std::string> from = last;  // bound as it is, so it must outlive the statement
    const Statement rows = Prepare(db, "SELECT key, value FROM settings WHERE ?1 IS NULL OR key > ?1 ORDER BY key");
    if (!rows) return sqlite3_errcode(db);
    if (from) Bind(rows.get(), 1, *from);
    int result;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
      std::string key = ColumnText(rows.get(), 0);
      Value& value = values_[key];
      switch (sqlite3_column_type(rows.get(), 1)) {
        case SQLITE_INTEGER:
          value = static_cast<std::int64_t>(sqlite3_column_int64(rows.get(), 1));
          break;
        case SQLITE_FLOAT:
          value = static_cast<float>(sqlite3_column_double(rows.get(), 1));
          break;
        case SQLITE_NULL:  // how SQLite stores a NaN
          value = std::numeric_limits<float>::quiet_NaN();
          break;
        default:
          value = ColumnText(rows.get(), 1);
      }
      last = std::move(key);
    }
    if (result == SQLITE_DONE) break;
    if (result != SQLITE_TOOBIG) return result;
    // The next row's value is too large: only its key is read, and the reading goes on after it.
    const std::optional<std::string> at = last;
    const Statement next = Prepare(db, "SELECT key FROM settings WHERE ?1 IS NULL OR key > ?1 ORDER BY key LIMIT 1");
    if (!next) return sqlite3_errcode(db);
    if (at) Bind(next.get(), 1, *at);
    if ((result = sqlite3_step(next.get())) != SQLITE_ROW) return result;
    last = ColumnText(next.get(), 0);
    dropped.push_back(*last);
  }
  if (dropped.empty()) return SQLITE_OK;

  std::string keys;
  for (const std::string& key : dropped) {
    keys += (keys.empty() ? "'" : ", '") + Shortened(key) + "'";
    changed_.insert(key);  // so that the next save deletes it from the disk
  }
  const bool one = dropped.size() == 1;
  Log::Error("The settings hold " + (one ? std::string("a value") : std::to_string(dropped.size()) + " values") +
             " over 1 MiB, which the game never writes, under " + keys + (one ? "; it is" : "; they are") +
             " dropped and the other settings kept");
  return SQLITE_OK;
}

int SettingsStore::GetInt(const std::string& key, int fallback) const {
  return static_cast<int>(std::clamp<std::int64_t>(Get<std::int64_t>(key, fallback), INT_MIN, INT_MAX));
}

int SettingsStore::GetIntInRange(const std::string& key, int fallback, int min, int max) {
  std::string found;
  int sane = fallback;
  {
    std::scoped_lock lock(mutex_);
    const auto stored = values_.find(key);
    if (stored == values_.end()) return fallback;
    if (const auto* whole = std::get_if<std::int64_t>(&stored->second)) {
      if (*whole >= min && *whole <= max) return static_cast<int>(*whole);
      sane = static_cast<int>(std::clamp<std::int64_t>(*whole, min, max));
    }
    found = std::visit([](const auto& value) { return Quoted(value); }, stored->second);
    // Repaired where it lies, so that it is reported once and the next launch finds it sound.
    stored->second = std::int64_t{sane};
    changed_.insert(key);
  }
  Log::Warning("The setting '" + Shortened(key) + "' holds " + found + ", not a whole number from " +
               std::to_string(min) + " to " + std::to_string(max) + "; " + std::to_string(sane) + " takes its place");
  return sane;
}

float SettingsStore::GetFloatInRange(const std::string& key, float fallback, float min, float max) {
  std::string found;
  {
    std::scoped_lock lock(mutex_);
    const auto stored = values_.find(key);
    if (stored == values_.end()) return fallback;
    const auto sound = [&](double value) { return std::isfinite(value) && value >= min && value <= max; };
    if (const auto* decimal = std::get_if<float>(&stored->second); decimal && sound(*decimal)) return *decimal;
    if (const auto* whole = std::get_if<std::int64_t>(&stored->second)) {
      if (sound(static_cast<double>(*whole))) return static_cast<float>(*whole);
    }
    found = std::visit([](const auto& value) { return Quoted(value); }, stored->second);
    // Repaired where it lies, so that it is reported once and the next launch finds it sound.
    stored->second = fallback;
    changed_.insert(key);
  }
  Log::Warning("The setting '" + Shortened(key) + "' holds " + found + ", not a number from " + Decimal(min) + " to " +
               Decimal(max) + "; " + Decimal(fallback) + " takes its place");
  return fallback;
}

bool SettingsStore::SetString(const std::string& key, std::string value) {
  if (value.size() > ValueLimit) {
    Log::Error("The setting '" + Shortened(key) + "' is not changed: its new value of " + std::to_string(value.size()) +
               " bytes is larger than the 1 MiB a setting may hold");
    return false;
  }
  Set(key, std::move(value));
  return true;
}

void SettingsStore::Set(const std::string& key, Value value) {
  std::scoped_lock lock(mutex_);
  values_[key] = std::move(value);
  changed_.insert(key);
}

bool SettingsStore::HasKey(const std::string& key) const {
  std::scoped_lock lock(mutex_);
  return values_.contains(key);
}

void SettingsStore::DeleteKey(const std::string& key) {
  std::scoped_lock lock(mutex_);
  if (values_.erase(key) > 0) changed_.insert(key);
}

bool SettingsStore::WriteRow(const std::string& key) {
  const auto found = values_.find(key);
  const bool deleted = found == values_.end();
  const Statement write =
      Prepare(db_.get(), deleted ? "DELETE FROM settings WHERE key = ?" : "REPLACE INTO settings VALUES (?, ?)");
  if (!write) return false;
  Bind(write.get(), 1, key);
  if (!deleted) std::visit([&](const auto& value) { Bind(write.get(), 2, value); }, found->second);
  return sqlite3_step(write.get()) == SQLITE_DONE;
}

bool SettingsStore::Save() {
  std::scoped_lock lock(mutex_);
  if (changed_.empty()) return true;
  const bool saved = db_ && Execute(db_.get(), "BEGIN IMMEDIATE") == SQLITE_OK &&
                     std::ranges::all_of(changed_, [this](const std::string& key) { return WriteRow(key); }) &&
                     Execute(db_.get(), "COMMIT") == SQLITE_OK;
  if (saved) {
    changed_.clear();
    return true;
  }
  Log::Error(std::string("Cannot save the settings: ") + (db_ ? sqlite3_errmsg(db_.get()) : "no database"));
  if (db_) Execute(db_.get(), "ROLLBACK");
  return false;
}

SettingsStore& Settings() { return Engine::Get().settings(); }

}  // namespace engine
