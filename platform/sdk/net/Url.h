#pragma once
#include <string>
#include <string_view>

namespace engine {

class Url {
 public:
  static constexpr std::string_view FileScheme = "file://";

  static bool IsHttp(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }
  // Without the parts that carry tokens and passwords: the query, the fragment and the user before the host.
  static std::string WithoutSecrets(std::string_view url);
  // Percent-encodes all but the unreserved characters and '/'.
  static std::string EscapePath(std::string_view path);
  static std::string WithTrailingSlash(std::string url);
};

}  // namespace engine
