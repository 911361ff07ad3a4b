/*
 * Reads fields from JSON leniently. Every reader looks its field up through parseJsonKey, which
 * folds missing, null and "not an object" into one null pointer; the scalar readers then convert
 * the value's text form. They differ in what an absent field means: an empty string, a default,
 * false or an exception.
 */
#include "framework/utils/JsonObjectExtensions.h"

#include <nlohmann/json.hpp>

#include "framework/utils/MathfExtensions.h"
#include "platform/core/Errors.h"

namespace {

std::string Complaint(std::string_view fieldName, const char* fault) {
  return "the key \"" + std::string(fieldName) + "\" " + fault;
}

}  // namespace

const JsonValue* JsonObjectExtensions::parseJsonKey(const JsonValue& jsonObj, std::string_view key) {
  // On anything but an object, find returns end, so arrays and null need no check of their own.
  const auto found = jsonObj.find(key);
  // The pointer leads into jsonObj and is valid only while that stays alive and unchanged.
  return found == jsonObj.end() || found->is_null() ? nullptr : &*found;
}

std::string JsonObjectExtensions::parseJsonString(const JsonValue& jsonObj, std::string_view fieldName) {
  const JsonValue* value = parseJsonKey(jsonObj, fieldName);
  return value ? JsonTextForm(*value) : std::string();
}

int JsonObjectExtensions::parseJsonInt(const JsonValue& jsonObj, std::string_view fieldName) {
  if (const JsonValue* value = parseJsonKey(jsonObj, fieldName)) return MathfExtensions::parseInt(JsonTextForm(*value));
  // From here on the field is known to be absent, and the tests only choose the error.
  if (jsonObj.is_null()) throw engine::NullReferenceError(Complaint(fieldName, "is missing: the record is null"));
  if (!jsonObj.is_object()) throw engine::InvalidCastError(Complaint(fieldName, "is missing: the record is no object"));
  // A key that exists can get here only by being null.
  if (jsonObj.contains(fieldName)) throw engine::NullReferenceError(Complaint(fieldName, "is null"));
  throw engine::KeyNotFoundError(Complaint(fieldName, "is missing"));
}

int JsonObjectExtensions::tryParseJsonInt(const JsonValue& jsonObj, std::string_view fieldName, int defaultVal) {
  // The default stands in for an absent field alone. With a default of 5, a value that does not
  // convert still gives 0.
  return parseJsonKey(jsonObj, fieldName) ? parseJsonInt(jsonObj, fieldName) : defaultVal;
}

float JsonObjectExtensions::parseJsonFloat(const JsonValue& jsonObj, std::string_view fieldName) {
  const JsonValue* value = parseJsonKey(jsonObj, fieldName);
  if (!value) throw engine::NullReferenceError(Complaint(fieldName, "is missing or null"));
  return MathfExtensions::parseFloat(JsonTextForm(*value));
}

bool JsonObjectExtensions::parseJsonBool(const JsonValue& jsonObj, std::string_view fieldName) {
  return MathfExtensions::parseBool(parseJsonString(jsonObj, fieldName));
}

bool JsonObjectExtensions::forEachElement(const JsonValue& jsonObj, std::string_view fieldName,
                                          const std::function<void(const JsonValue&)>& visit) {
  const JsonValue* array = parseJsonKey(jsonObj, fieldName);
  // An empty array returns true without a visit, so parseJsonObjList yields an empty list rather
  // than none.
  if (!array || !array->is_array()) return false;
  for (const JsonValue& element : *array) visit(element);
  return true;
}
