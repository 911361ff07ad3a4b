#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Errors.h"

// The strict field readers of the mediation records: a missing key throws KeyNotFoundError and a value of the
// wrong kind InvalidCastError.
namespace Framework::Model::Ads::MediationJson {

// Null gives the empty text.
std::string Text(const nlohmann::json& map, const char* key);
// Rounded, halves to even; null gives 0.
int Ratio(const nlohmann::json& map, const char* key);
// Null when the key is missing.
const nlohmann::json& Optional(const nlohmann::json& map, const char* key);

// A null or empty array gives no list.
template <class Record>
std::optional<std::vector<Record>> Array(const nlohmann::json& list) {
  if (!list.is_null() && !list.is_array()) throw engine::InvalidCastError("a mediation list is not an array");
  if (list.empty()) return std::nullopt;
  std::vector<Record> records;
  for (const nlohmann::json& element : list) records.push_back(Record::FromJson(element));
  return records;
}

}  // namespace Framework::Model::Ads::MediationJson
