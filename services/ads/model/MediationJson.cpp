/*
 * Looks up the fields of a mediation record and checks their kind. Text and Ratio throw for a
 * missing key and give a default for a null value, while Optional treats both as null.
 */
#include "services/ads/model/MediationJson.h"

#include <cmath>
#include <limits>

namespace Framework::Model::Ads::MediationJson {
namespace {

using nlohmann::json;

const json* Find(const json& map, const char* key) {
  if (!map.is_object()) throw engine::InvalidCastError("a mediation record is not an object");
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &*found;
}

const json& Required(const json& map, const char* key) {
  if (const json* value = Find(map, key)) return *value;
  throw engine::KeyNotFoundError(std::string("a mediation record has no ") + key);
}

}  // namespace

std::string Text(const json& map, const char* key) {
  const json& value = Required(map, key);
  if (value.is_null()) return {};
  if (!value.is_string()) throw engine::InvalidCastError(std::string(key) + " is not a text");
  return value.get<std::string>();
}

int Ratio(const json& map, const char* key) {
  const json& value = Required(map, key);
  if (value.is_null()) return 0;
  if (!value.is_number()) throw engine::InvalidCastError(std::string(key) + " is not a number");
  const double rounded = std::nearbyint(value.get<double>());
  // Tested before the cast, which is undefined for a double outside the range of int. The test is
  // symmetric, so -2147483648 is refused too.
  if (std::abs(rounded) > std::numeric_limits<int>::max()) {
    throw engine::OutOfRangeError(std::string(key) + " is out of range");
  }
  return static_cast<int>(rounded);
}

const json& Optional(const json& map, const char* key) {
  // Static, because the function returns a reference that has to outlive the call.
  static const json null;
  const json* value = Find(map, key);
  return value ? *value : null;
}

}  // namespace Framework::Model::Ads::MediationJson
