/*
 * Writes each event as one line of JSON and sets the file aside when it has grown too long. Append
 * builds the line first, then has Open prepare the file if none is open or the limit is reached.
 * The length is counted in memory, so the file is measured only on opening.
 */
#include "platform/sdk/analytics/AnalyticsLog.h"

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/LocalClock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string Timestamp(const DateTime& utc) {
  // Six numbers of at most 11 characters, six separators and the closing zero make 73, so even odd
  // values fit.
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.year(), utc.month(), utc.day(), utc.hour(),
                utc.minute(), utc.second());
  return text;
}

Json ToJson(const AnalyticsLog::Parameters& parameters) {
  // Listed in the order of the variant's alternatives, since index() picks the name. The assertion
  // notices a changed count but not a changed order.
  constexpr std::array TypeNames{"text", "int32", "int64", "float", "double"};
  static_assert(TypeNames.size() == std::variant_size_v<AnalyticsLog::Value>);
  Json list = Json::array();
  for (const auto& [name, value] : parameters) {
    list.push_back({{"name", name},
                    {"type", TypeNames[value.index()]},
                    {"value", std::visit([](const auto& held) { return Json(held); }, value)}});
  }
  return list;
}

}  // namespace

AnalyticsLog::AnalyticsLog(const std::string& name)
    : file_(Engine::Get().options().dataFolder / "analytics" / (name + ".jsonl")) {}

void AnalyticsLog::Append(const std::string& event, const Parameters* parameters) {
  Json record{{"time", Timestamp(LocalClock::UtcNow())}, {"event", event}};
  if (parameters) record["parameters"] = ToJson(*parameters);
  // Bytes that are not valid UTF-8 are replaced, because dump would otherwise throw and the event
  // would be lost.
  const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

  // The length is checked before the write, so the last line may run past the limit.
  if (!out_.is_open() || size_ >= MaxBytes) Open();
  if (!(out_ << line << std::flush)) {
    out_ = {};  // the next event tries afresh
    throw IoError("cannot write " + file_.string());
  }
  size_ += line.size();
}

void AnalyticsLog::Open() {
  out_ = {};
  std::error_code error;
  fs::create_directories(file_.parent_path(), error);
  size_ = fs::file_size(file_, error);
  // On failure, as for a file not yet made, file_size gives the largest value, which would pass
  // for a full log.
  if (error) size_ = 0;
  if (size_ >= MaxBytes) {
    fs::rename(file_, file_.string() + ".old", error);
    size_ = 0;
  }
  // A failure to open is not reported here; the write in Append then fails and throws.
  out_.open(file_, std::ios::app | std::ios::binary);
}

}  // namespace engine
