#pragma once
#include <algorithm>
#include <cctype>
#include <map>
#include <string>

namespace engine {

struct LessIgnoringCase {
  bool operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
      return std::tolower(x) < std::tolower(y);
    });
  }
};

// The names of bundles and of their assets ignore letter case.
template <class Value>
using BundleNameMap = std::map<std::string, Value, LessIgnoringCase>;

}  // namespace engine
