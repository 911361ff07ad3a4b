#pragma once
#include <optional>
#include <string>

namespace engine {

// A remote value is text; the typed readings throw FormatError when it is not of that type.
class RemoteValue {
 public:
  RemoteValue() = default;
  explicit RemoteValue(std::string text) : text_(std::move(text)) {}

  // False for a key the service does not have, which reads as empty text.
  bool isDefined() const { return text_.has_value(); }
  std::string AsString() const { return text_.value_or(""); }
  // "true" or "false" in any letter case.
  bool AsBool() const;
  // A finite decimal number with a point, whatever the device's language.
  double AsDouble() const;

 private:
  std::optional<std::string> text_;
};

}  // namespace engine
