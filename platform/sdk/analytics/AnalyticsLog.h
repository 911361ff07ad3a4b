#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// Where a stand-in analytics client puts its events: analytics/<name>.jsonl in the data folder, a line each.
//   {"time":"2024-05-15T12:00:00Z","event":"RATING","parameters":[{"name":"RATE","type":"int64","value":5}]}
// An event sent without a parameter list has no "parameters"; one sent with an empty list has [].
class AnalyticsLog {
 public:
  using Value = std::variant<std::string, std::int32_t, std::int64_t, float, double>;
  using Parameters = std::vector<std::pair<std::string, Value>>;

  // A log this long becomes <name>.jsonl.old, replacing the one before.
  static constexpr std::uintmax_t MaxBytes = 4 << 20;

  explicit AnalyticsLog(const std::string& name);

  // These throw IoError when the line cannot be written.
  void Write(const std::string& event) { Append(event, nullptr); }
  template <class ClientValue>
  void Write(const std::string& event, const std::vector<std::pair<std::string, ClientValue>>& parameters) {
    Parameters converted;
    for (const auto& [name, value] : parameters) converted.emplace_back(name, ToValue(value));
    Append(event, &converted);
  }

 private:
  static Value ToValue(const std::string& text) { return text; }
  template <class... Types>
  static Value ToValue(const std::variant<Types...>& value) {
    return std::visit([](const auto& held) { return Value(held); }, value);
  }
  void Append(const std::string& event, const Parameters* parameters);
  void Open();

  std::filesystem::path file_;
  std::ofstream out_;
  std::uintmax_t size_ = 0;
};

}  // namespace engine
