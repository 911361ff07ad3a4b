#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/utils/JsonValue.h"

// Reads one field of a JSON object. "Absent" below means that the field is missing or null, or that `jsonObj` is
// not an object. A value that is present but does not convert reads as 0.
class JsonObjectExtensions {
 public:
  // Null when absent.
  static const JsonValue* parseJsonKey(const JsonValue& jsonObj, std::string_view key);

  // Empty when absent.
  static std::string parseJsonString(const JsonValue& jsonObj, std::string_view fieldName);
  static std::string tryParseJsonString(const JsonValue& jsonObj, std::string_view fieldName) {
    return parseJsonString(jsonObj, fieldName);
  }

  // Throws KeyNotFoundError (missing), NullReferenceError (null) or InvalidCastError (no object), naming the field.
  static int parseJsonInt(const JsonValue& jsonObj, std::string_view fieldName);
  static int tryParseJsonInt(const JsonValue& jsonObj, std::string_view fieldName, int defaultVal);

  // Throws NullReferenceError, naming the field, when absent.
  static float parseJsonFloat(const JsonValue& jsonObj, std::string_view fieldName);

  // False when absent.
  static bool parseJsonBool(const JsonValue& jsonObj, std::string_view fieldName);
  static bool tryParseJsonBool(const JsonValue& jsonObj, std::string_view fieldName) {
    return parseJsonBool(jsonObj, fieldName);
  }

  // No list when the field is absent or is not an array.
  template <class T, class Convert>
  static std::optional<std::vector<T>> parseJsonObjList(const JsonValue& jsonObj, std::string_view fieldName,
                                                        Convert convertFunc) {
    std::vector<T> list;
    const auto append = [&](const JsonValue& element) { list.push_back(convertFunc(element)); };
    if (!forEachElement(jsonObj, fieldName, append)) return std::nullopt;
    return list;
  }
  // With T's constructor as the conversion.
  template <class T>
  static std::optional<std::vector<T>> parseJsonObjList(const JsonValue& jsonObj, std::string_view fieldName) {
    return parseJsonObjList<T>(jsonObj, fieldName, [](const JsonValue& element) { return T(element); });
  }

 private:
  static bool forEachElement(const JsonValue& jsonObj, std::string_view fieldName,
                             const std::function<void(const JsonValue&)>& visit);
};
