#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>

namespace engine {

struct HttpRequest {
  std::string url;
  bool headersOnly = false;
  // The body is held in memory, so a longer one fails the request.
  std::size_t maxBytes = 256 << 20;
  // Bytes received and bytes expected (0 when the server does not say), on the requesting thread.
  std::function<void(std::int64_t, std::int64_t)> onProgress;
};

struct HttpResponse {
  std::int64_t code = 0;  // 0 when no complete answer came
  std::string body;
  std::string error;     // empty on success; never quotes the address, so it is safe to log
  std::string finalUrl;  // after redirects
  std::chrono::seconds retryAfter{};

  bool isHttpError() const { return code != 0 && !error.empty(); }
  bool isNetworkError() const { return code == 0; }
};

// The libcurl that requests load from now on (empty: the system's), for a build that ships its own. Any thread.
void UseHttpLibrary(std::string file);

// Blocks, so it belongs on a worker thread; a stop request ends it at once. Takes http and https addresses only.
HttpResponse SendHttpRequest(const HttpRequest& request, std::stop_token stop);

}  // namespace engine
