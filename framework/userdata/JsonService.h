#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/utils/JsonValue.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"

namespace QUserData {

// Turns records into JSON text and back. A record lists its fields once, for both directions, in the order they are
// written:
//
//   static void Fields(auto& self, auto&& field) { field("Gold", self.Gold); field("Items", self.Items); }
//
// A field is an int, float, bool, string, enumeration, DateTime, another record, or a vector or shared_ptr of one of
// these.
class JsonService {
 public:
  template <class T>
  static std::string ToJson(const T& obj, bool isPrettyPrint) {
    return write(obj).dump(isPrettyPrint ? 2 : -1);
  }

  // Members that are missing or null keep the record's defaults and unknown ones are skipped. Throws FormatError,
  // naming the member, when a value does not fit its field.
  template <class T>
  static T ToObject(std::string_view str) {
    T obj;
    read(ParseJson(str), obj);
    return obj;
  }

 private:
  static JsonValue write(int value) { return value; }
  static JsonValue write(bool value) { return value; }
  static JsonValue write(const std::string& value) { return value; }
  static JsonValue write(float value);
  static JsonValue write(const engine::DateTime& value);

  template <class T>
  static JsonValue write(const std::vector<T>& list) {
    JsonValue array = JsonValue::array();
    for (const T& element : list) array.push_back(write(element));
    return array;
  }

  template <class T>
  static JsonValue write(const std::shared_ptr<T>& record) {
    return record ? write(*record) : JsonValue();
  }

  template <class T>
  static JsonValue write(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<int>(value);
    } else {
      JsonValue object = JsonValue::object();
      // Growing an ordered object copies every member it already has.
      std::size_t count = 0;
      T::Fields(value, [&](const char*, const auto&) { ++count; });
      object.get_ref<JsonValue::object_t&>().reserve(count);
      T::Fields(value, [&](const char* name, const auto& field) { object[name] = write(field); });
      return object;
    }
  }

  static void read(const JsonValue& json, int& value);
  static void read(const JsonValue& json, bool& value);
  static void read(const JsonValue& json, std::string& value);
  static void read(const JsonValue& json, float& value);
  static void read(const JsonValue& json, engine::DateTime& value);

  template <class T>
  static void read(const JsonValue& json, std::vector<T>& list) {
    expect(json.is_array(), "an array", json);
    list.clear();
    for (const JsonValue& element : json) read(element, list.emplace_back());
  }

  template <class T>
  static void read(const JsonValue& json, std::shared_ptr<T>& record) {
    record = std::make_shared<T>();
    read(json, *record);
  }

  template <class T>
  static void read(const JsonValue& json, T& value) {
    if constexpr (std::is_enum_v<T>) {
      int number = 0;
      read(json, number);
      value = static_cast<T>(number);
    } else {
      expect(json.is_object(), "an object", json);
      T::Fields(value, [&](const char* name, auto& field) { readMember(json, name, field); });
    }
  }

  template <class T>
  static void readMember(const JsonValue& object, const char* name, T& field) {
    const auto member = object.find(name);
    if (member == object.end() || member->is_null()) return;
    try {
      read(*member, field);
    } catch (const engine::FormatError& error) {
      throw engine::FormatError(std::string(name) + ": " + error.what());
    }
  }

  static void expect(bool fits, const char* wanted, const JsonValue& found);
};

}  // namespace QUserData
