#include "platform/sdk/net/Http.h"

#include <curl/curl.h>

#include <map>
#include <memory>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/core/SharedLibrary.h"
#include "platform/sdk/net/Url.h"

namespace engine {
namespace {

constexpr long MaxRedirects = 5;
constexpr long StallSeconds = 30;

#if defined(__ANDROID__)
constexpr const char* SystemCurlFile = "libcurl.so";
#elif defined(_WIN32)
constexpr const char* SystemCurlFile = "libcurl.dll";
#elif defined(__APPLE__)
constexpr const char* SystemCurlFile = "libcurl.4.dylib";
#else
constexpr const char* SystemCurlFile = "libcurl.so.4";
#endif

// clang-format off
#define KIVO_CURL_FUNCTIONS(X)                                                                                       \
  X(curl_global_init) X(curl_easy_init) X(curl_easy_cleanup) X(curl_easy_setopt) X(curl_easy_getinfo)                 \
  X(curl_easy_strerror) X(curl_multi_init) X(curl_multi_cleanup) X(curl_multi_add_handle) X(curl_multi_remove_handle) \
  X(curl_multi_perform) X(curl_multi_poll) X(curl_multi_wakeup) X(curl_multi_info_read) X(curl_url)                   \
  X(curl_url_cleanup) X(curl_url_set) X(curl_url_get) X(curl_free)
// clang-format on

// libcurl, with its TLS, name lookup and compression libraries, is loaded on the first request: a launch that stays
// offline never maps it.
struct Curl {
#define KIVO_DECLARE(name) decltype(&::name) name = nullptr;
  KIVO_CURL_FUNCTIONS(KIVO_DECLARE)
#undef KIVO_DECLARE

  explicit Curl(const std::string& file) : library(file) {
#define KIVO_FIND(name) library.Find(#name, name);
    KIVO_CURL_FUNCTIONS(KIVO_FIND)
#undef KIVO_FIND
    if (library.isLoaded() && curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) initialised = false;
  }

  bool isUsable() const { return library.isLoaded() && initialised; }

  SharedLibrary library;
  bool initialised = true;
};
#undef KIVO_CURL_FUNCTIONS

struct CurlFiles {
  std::mutex mutex;
  std::string file = SystemCurlFile;
  // Each file is tried once, so that a missing one is logged once.
  std::map<std::string, std::unique_ptr<const Curl>> loaded;
};

// Process-wide, as the library mappings are; requests come from any thread.
CurlFiles& CurlLibraries() {
  static CurlFiles files;
  return files;
}

// Null, logged the first time, when it cannot be loaded.
const Curl* LoadedCurl() {
  CurlFiles& files = CurlLibraries();
  const std::lock_guard lock(files.mutex);
  const auto [entry, isNew] = files.loaded.try_emplace(files.file);
  if (isNew) {
    entry->second = std::make_unique<const Curl>(files.file);
    if (!entry->second->library.isLoaded()) {
      Log::Error("No network library, every request fails: " + entry->second->library.error());
    }
  }
  return entry->second->isUsable() ? entry->second.get() : nullptr;
}

struct Transfer {
  const Curl& curl;
  const HttpRequest& request;
  std::string body;
};

std::size_t OnData(char* data, std::size_t, std::size_t size, void* user) {
  Transfer& transfer = *static_cast<Transfer*>(user);
  if (size > transfer.request.maxBytes - transfer.body.size()) return 0;
  transfer.body.append(data, size);
  return size;
}

int OnProgress(void* user, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
  const HttpRequest& request = static_cast<Transfer*>(user)->request;
  if (request.onProgress) request.onProgress(received, expected);
  return 0;
}

// A proxy would look for such a server on its own machine.
bool IsLoopback(const Curl& curl, const std::string& url) {
  const std::unique_ptr<CURLU, decltype(curl.curl_url_cleanup)> parsed(curl.curl_url(), curl.curl_url_cleanup);
  char* text = nullptr;
  if (!parsed || curl.curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl.curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) {
    return false;
  }
  const std::unique_ptr<char, decltype(curl.curl_free)> owner(text, curl.curl_free);
  const std::string_view host(text);
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

void Configure(CURL* easy, Transfer& transfer) {
  const auto setopt = transfer.curl.curl_easy_setopt;
  const std::string& url = transfer.request.url;
  setopt(easy, CURLOPT_URL, url.c_str());
  setopt(easy, CURLOPT_NOBODY, transfer.request.headersOnly ? 1L : 0L);
  setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
  setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https://") ? "https" : "http,https");
  if (IsLoopback(transfer.curl, url)) setopt(easy, CURLOPT_PROXY, "");
  setopt(easy, CURLOPT_CONNECTTIMEOUT, StallSeconds);
  setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  setopt(easy, CURLOPT_LOW_SPEED_TIME, StallSeconds);
  setopt(easy, CURLOPT_NOSIGNAL, 1L);
  setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // quitting must not wait for a slow name lookup
  setopt(easy, CURLOPT_WRITEFUNCTION, &OnData);
  setopt(easy, CURLOPT_WRITEDATA, &transfer);
  setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  setopt(easy, CURLOPT_XFERINFODATA, &transfer);
  setopt(easy, CURLOPT_NOPROGRESS, 0L);
}

// Through the multi interface, whose wait can be interrupted; curl_easy_perform looks up only once a second.
CURLcode Perform(const Curl& curl, CURL* easy, const std::stop_token& stop) {
  const std::unique_ptr<CURLM, decltype(curl.curl_multi_cleanup)> multi(curl.curl_multi_init(),
                                                                        curl.curl_multi_cleanup);
  if (!multi || curl.curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;
  const std::stop_callback wake(stop, [&] { curl.curl_multi_wakeup(multi.get()); });
  int running = 1;
  while (!stop.stop_requested() && curl.curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
    if (curl.curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr) != CURLM_OK) break;
  }
  int remaining = 0;
  const CURLMsg* done = curl.curl_multi_info_read(multi.get(), &remaining);
  const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl.curl_multi_remove_handle(multi.get(), easy);
  return result;
}

HttpResponse Failure(std::string error) {
  HttpResponse response;
  response.error = std::move(error);
  return response;
}

}  // namespace

void UseHttpLibrary(std::string file) {
  CurlFiles& files = CurlLibraries();
  const std::lock_guard lock(files.mutex);
  files.file = file.empty() ? SystemCurlFile : std::move(file);
}

HttpResponse SendHttpRequest(const HttpRequest& request, std::stop_token stop) {
  if (!Url::IsHttp(request.url)) return Failure("Not an http or https address");
  const Curl* curl = LoadedCurl();
  if (!curl) return Failure("No network library");
  const std::unique_ptr<CURL, decltype(curl->curl_easy_cleanup)> easy(curl->curl_easy_init(), curl->curl_easy_cleanup);
  if (!easy) return Failure(curl->curl_easy_strerror(CURLE_FAILED_INIT));

  Transfer transfer{*curl, request, {}};
  Configure(easy.get(), transfer);
  const CURLcode result = Perform(*curl, easy.get(), stop);
  if (result == CURLE_WRITE_ERROR) return Failure("The answer is too large");
  if (result != CURLE_OK) return Failure(stop.stop_requested() ? "Cancelled" : curl->curl_easy_strerror(result));

  long code = 0;
  curl_off_t retryAfter = 0;
  const char* finalUrl = nullptr;
  curl->curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &code);
  curl->curl_easy_getinfo(easy.get(), CURLINFO_RETRY_AFTER, &retryAfter);
  curl->curl_easy_getinfo(easy.get(), CURLINFO_EFFECTIVE_URL, &finalUrl);
  return {.code = code,
          .body = std::move(transfer.body),
          .error = code / 100 == 2 ? "" : "HTTP " + std::to_string(code),
          .finalUrl = finalUrl ? finalUrl : request.url,
          .retryAfter = std::chrono::seconds(retryAfter)};
}

}  // namespace engine
