/*
 * Trims, escapes and completes addresses purely as text, without checking that they are valid.
 */
#include "platform/sdk/net/Url.h"

namespace engine {

std::string Url::WithoutSecrets(std::string_view url) {
  if (url.starts_with(FileScheme)) return std::string(url);  // a plain path, where '?' and '#' are just letters
  std::string clean(url.substr(0, url.find_first_of("?#")));
  const std::size_t scheme = clean.find("://");
  if (scheme == std::string::npos) return clean;
  const std::size_t host = scheme + 3;
  // Searches backward from the first '/' after the host, or from the end if there is none, so an
  // '@' in the path stays: "user:pass@host/a@b" after the scheme becomes "host/a@b".
  const std::size_t at = clean.rfind('@', clean.find('/', host));
  if (at != std::string::npos && at >= host) clean.erase(host, at + 1 - host);
  return clean;
}

std::string Url::EscapePath(std::string_view path) {
  constexpr std::string_view Plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~/";
  constexpr std::string_view Digits = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : path) {
    // A plain char may be negative and would index outside Digits. A space, byte 32, becomes
    // "%20".
    const auto byte = static_cast<unsigned char>(c);
    if (Plain.find(c) != std::string_view::npos) {
      escaped += c;
    } else {
      escaped += {'%', Digits[byte / 16], Digits[byte % 16]};
    }
  }
  return escaped;
}

std::string Url::WithTrailingSlash(std::string url) {
  if (!url.ends_with('/')) url += '/';
  return url;
}

}  // namespace engine
