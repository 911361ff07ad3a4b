#pragma once
#include <functional>
#include <string>

namespace Utils {

class TextHelper {
 public:
  using Lookup = std::function<std::string(const std::string& key)>;

  // The empty text when the table lacks the key or is not loaded yet.
  static std::string GetTextByKey(const std::string& key);
  // The table lives a layer up: Data::DataService installs it here when it loads.
  static void SetLookup(Lookup lookup);
};

}  // namespace Utils
