/*
 * Carries out one HTTP request with a libcurl that is loaded at run time. SendHttpRequest makes an
 * easy handle for that request alone, Configure sets it up, and Perform drives it until it ends or
 * the stop token fires. Meanwhile libcurl calls OnData and OnProgress on the requesting thread,
 * and both work on a Transfer that lives on SendHttpRequest's stack. A failure before a complete
 * answer keeps code 0, while an answer with a status outside 200 to 299 has both a code and an
 * error.
 */
#include "platform/sdk/net/Http.h"

#include <curl/curl.h>

#include <memory>

#include "platform/core/SharedLibrary.h"
#include "platform/sdk/net/Url.h"

namespace engine {
namespace {

constexpr long MaxRedirects = 5;
constexpr long StallSeconds = 30;

constexpr const char* SystemCurlFile =
    SystemLibraryFile("libcurl.so.4", "libcurl.so", "libcurl.dll", "libcurl.4.dylib");

// libcurl, with its TLS, name lookup and compression libraries, is loaded on the first request: a launch that stays
// offline never maps it.
struct Curl {
  explicit Curl(const std::string& file) : library(file) {
    // libcurl wants its global set-up done before other calls, so it happens once here, when the
    // library is loaded. The body runs after the members are initialised, so the function members
    // are ready by then.
    if (library.isLoaded() && curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) initialised = false;
  }
  bool isUsable() const { return library.isLoaded() && initialised; }

  SharedLibrary library;
  bool initialised = true;
  KIVO_LIBRARY_FUNCTION(curl_global_init);
  KIVO_LIBRARY_FUNCTION(curl_easy_init);
  KIVO_LIBRARY_FUNCTION(curl_easy_cleanup);
  KIVO_LIBRARY_FUNCTION(curl_easy_setopt);
  KIVO_LIBRARY_FUNCTION(curl_easy_getinfo);
  KIVO_LIBRARY_FUNCTION(curl_easy_strerror);
  KIVO_LIBRARY_FUNCTION(curl_multi_init);
  KIVO_LIBRARY_FUNCTION(curl_multi_cleanup);
  KIVO_LIBRARY_FUNCTION(curl_multi_add_handle);
  KIVO_LIBRARY_FUNCTION(curl_multi_remove_handle);
  KIVO_LIBRARY_FUNCTION(curl_multi_perform);
  KIVO_LIBRARY_FUNCTION(curl_multi_poll);
  KIVO_LIBRARY_FUNCTION(curl_multi_wakeup);
  KIVO_LIBRARY_FUNCTION(curl_multi_info_read);
  KIVO_LIBRARY_FUNCTION(curl_url);
  KIVO_LIBRARY_FUNCTION(curl_url_cleanup);
  KIVO_LIBRARY_FUNCTION(curl_url_set);
  KIVO_LIBRARY_FUNCTION(curl_url_get);
  KIVO_LIBRARY_FUNCTION(curl_free);
};

// Process-wide, as the library mappings are; requests come from any thread.
OnDemandLibrary<Curl>& CurlFiles() {
  static OnDemandLibrary<Curl> files(SystemCurlFile, "No network library, every request fails");
  return files;
}

// Holds references, so the library and the request must outlive the transfer; SendHttpRequest
// ensures this by finishing the transfer before it returns.
struct Transfer {
  const Curl& curl;
  const HttpRequest& request;
  std::string body;
};

// The unnamed parameter is the size of one element, which libcurl sets to 1, so `size` is already
// in bytes.
std::size_t OnData(char* data, std::size_t, std::size_t size, void* user) {
  Transfer& transfer = *static_cast<Transfer*>(user);
  // The body never grows past maxBytes, so this subtraction cannot wrap, as a sum of the sizes
  // might. Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR. With a limit
  // of 100 and 90 held, a block of 10 is taken and one of 11 refused.
  if (size > transfer.request.maxBytes - transfer.body.size()) return 0;
  transfer.body.append(data, size);
  return size;
}

int OnProgress(void* user, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
  const HttpRequest& request = static_cast<Transfer*>(user)->request;
  if (request.onProgress) request.onProgress(received, expected);
  // Zero tells libcurl to carry on.
  return 0;
}

// A proxy would look for such a server on its own machine.
bool IsLoopback(const Curl& curl, const std::string& url) {
  // libcurl's own parser splits off the user, port and path, so the host compared below is the one
  // it will connect to. An IPv6 host keeps its brackets.
  const std::unique_ptr<CURLU, decltype(curl.curl_url_cleanup)> parsed(curl.curl_url(), curl.curl_url_cleanup);
  char* text = nullptr;
  if (!parsed || curl.curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl.curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) {
    return false;
  }
  // libcurl allocated the text, so it has to go back through curl_free.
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
  // A request that begins on https cannot be redirected to http; one that begins on http may go to
  // either.
  setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https://") ? "https" : "http,https");
  if (IsLoopback(transfer.curl, url)) setopt(easy, CURLOPT_PROXY, "");
  setopt(easy, CURLOPT_CONNECTTIMEOUT, StallSeconds);
  // With the next option, less than 1 byte a second for 30 seconds ends the transfer. Its total
  // time has no limit, so a large download may go on while data keeps coming.
  setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  setopt(easy, CURLOPT_LOW_SPEED_TIME, StallSeconds);
  // Keeps libcurl from using signals for timeouts, which do not mix with several threads.
  setopt(easy, CURLOPT_NOSIGNAL, 1L);
  setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // quitting must not wait for a slow name lookup
  setopt(easy, CURLOPT_WRITEFUNCTION, &OnData);
  setopt(easy, CURLOPT_WRITEDATA, &transfer);
  setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  setopt(easy, CURLOPT_XFERINFODATA, &transfer);
  // Progress reports are off by default, and OnProgress would not be called without this.
  setopt(easy, CURLOPT_NOPROGRESS, 0L);
}

// Through the multi interface, whose wait can be interrupted; curl_easy_perform looks up only once a second.
CURLcode Perform(const Curl& curl, CURL* easy, const std::stop_token& stop) {
  const std::unique_ptr<CURLM, decltype(curl.curl_multi_cleanup)> multi(curl.curl_multi_init(),
                                                                        curl.curl_multi_cleanup);
  if (!multi || curl.curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;
  // Declared after `multi` and so destroyed before it; its destructor waits for a callback in
  // progress, so the wake-up cannot reach a handle that has been cleaned up.
  const std::stop_callback wake(stop, [&] { curl.curl_multi_wakeup(multi.get()); });
  int running = 1;
  while (!stop.stop_requested() && curl.curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
    // A wake-up that arrives between the stop check and this call is not lost: it makes the poll
    // return at once.
    if (curl.curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr) != CURLM_OK) break;
  }
  int remaining = 0;
  const CURLMsg* done = curl.curl_multi_info_read(multi.get(), &remaining);
  const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
  // The easy handle must leave the multi handle before either is cleaned up. The result is copied
  // first because the message does not survive the removal.
  curl.curl_multi_remove_handle(multi.get(), easy);
  return result;
}

HttpResponse Failure(std::string error) {
  HttpResponse response;
  response.error = std::move(error);
  return response;
}

}  // namespace

void UseHttpLibrary(std::string file) { CurlFiles().Use(std::move(file)); }

HttpResponse SendHttpRequest(const HttpRequest& request, std::stop_token stop) {
  if (!Url::IsHttp(request.url)) return Failure("Not an http or https address");
  const Curl* curl = CurlFiles().Get();
  if (!curl) return Failure("No network library");
  const std::unique_ptr<CURL, decltype(curl->curl_easy_cleanup)> easy(curl->curl_easy_init(), curl->curl_easy_cleanup);
  if (!easy) return Failure(curl->curl_easy_strerror(CURLE_FAILED_INIT));

  Transfer transfer{*curl, request, {}};
  Configure(easy.get(), transfer);
  const CURLcode result = Perform(*curl, easy.get(), stop);
  if (result == CURLE_WRITE_ERROR) return Failure("The answer is too large");
  // The stop token only words a failure, so a transfer that completed just before the stop still
  // returns its answer.
  if (result != CURLE_OK) return Failure(stop.stop_requested() ? "Cancelled" : curl->curl_easy_strerror(result));

  long code = 0;
  curl_off_t retryAfter = 0;
  const char* finalUrl = nullptr;
  curl->curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &code);
  curl->curl_easy_getinfo(easy.get(), CURLINFO_RETRY_AFTER, &retryAfter);
  // The address belongs to the easy handle, so it is copied into the response before the handle is
  // cleaned up.
  curl->curl_easy_getinfo(easy.get(), CURLINFO_EFFECTIVE_URL, &finalUrl);
  // Status 404 gives 404 / 100 = 4 and the error "HTTP 404", with the body kept; 204 gives 2 and
  // no error.
  return {.code = code,
          .body = std::move(transfer.body),
          .error = code / 100 == 2 ? "" : "HTTP " + std::to_string(code),
          .finalUrl = finalUrl ? finalUrl : request.url,
          .retryAfter = std::chrono::seconds(retryAfter)};
}

}  // namespace engine
