#include "platform/settings/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>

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

void Bind(sqlite3_stmt* s, int index, int value) { sqlite3_bind_int(s, index, value); }
void Bind(sqlite3_stmt* s, int index, float value) { sqlite3_bind_double(s, index, value); }
void Bind(sqlite3_stmt* s, int index, const std::string& value) {
  sqlite3_bind_text(s, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

}  // namespace

SettingsStore::SettingsStore(const std::filesystem::path& file) : db_(nullptr, &sqlite3_close) {
  int result = Open(file);
  if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) {
    db_.reset();
    Guarded("Settings", [&] {
      Log::Error("The settings database is damaged; it is kept as " + Files::MoveAside(file).string());
      for (const auto& [key, value] : values_) changed_.insert(key);  // whatever could still be read
      result = Open(file);
    });
  }
  if (result != SQLITE_OK) {
    Log::Error("Cannot open the settings database " + file.string() + ": " + sqlite3_errstr(result));
    db_.reset();
  }
}

SettingsStore::~SettingsStore() { Save(); }

int SettingsStore::Open(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  int result = sqlite3_open(file.c_str(), &db);
  db_.reset(db);
  if (result != SQLITE_OK) return result;
  sqlite3_busy_timeout(db, 1000);
  // The value column has no declared type, so each row keeps the type it was written with.
  result = Execute(db,
                   "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
                   "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  if (result != SQLITE_OK) return result;

  const Statement rows = Prepare(db, "SELECT key, value FROM settings");
  if (!rows) return sqlite3_errcode(db);
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
    Value& value = values_[ColumnText(rows.get(), 0)];
    switch (sqlite3_column_type(rows.get(), 1)) {
      case SQLITE_INTEGER:
        value = sqlite3_column_int(rows.get(), 1);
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
  }
  return result == SQLITE_DONE ? SQLITE_OK : result;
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
