#include "platform/sdk/net/Http.h"

#include <curl/curl.h>

#include <memory>

#include "platform/sdk/net/Url.h"

namespace engine {
namespace {

constexpr long MaxRedirects = 5;
constexpr long StallSeconds = 30;

struct Transfer {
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
bool IsLoopback(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
  char* text = nullptr;
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) {
    return false;
  }
  const std::unique_ptr<char, decltype(&curl_free)> owner(text, &curl_free);
  const std::string_view host(text);
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

void Configure(CURL* easy, Transfer& transfer) {
  const std::string& url = transfer.request.url;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_NOBODY, transfer.request.headersOnly ? 1L : 0L);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https://") ? "https" : "http,https");
  if (IsLoopback(url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, StallSeconds);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, StallSeconds);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // quitting must not wait for a slow name lookup
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnData);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
}

// Through the multi interface, whose wait can be interrupted; curl_easy_perform looks up only once a second.
CURLcode Perform(CURL* easy, const std::stop_token& stop) {
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), &curl_multi_cleanup);
  if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
  int running = 1;
  while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
    if (curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr) != CURLM_OK) break;
  }
  int remaining = 0;
  const CURLMsg* done = curl_multi_info_read(multi.get(), &remaining);
  const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), easy);
  return result;
}

HttpResponse Failure(std::string error) {
  HttpResponse response;
  response.error = std::move(error);
  return response;
}

}  // namespace

HttpResponse SendHttpRequest(const HttpRequest& request, std::stop_token stop) {
  if (!Url::IsHttp(request.url)) return Failure("Not an http or https address");
  static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(initialised == CURLE_OK ? curl_easy_init() : nullptr,
                                                                 &curl_easy_cleanup);
  if (!easy) return Failure(curl_easy_strerror(CURLE_FAILED_INIT));

  Transfer transfer{request, {}};
  Configure(easy.get(), transfer);
  const CURLcode result = Perform(easy.get(), stop);
  if (result == CURLE_WRITE_ERROR) return Failure("The answer is too large");
  if (result != CURLE_OK) return Failure(stop.stop_requested() ? "Cancelled" : curl_easy_strerror(result));

  long code = 0;
  curl_off_t retryAfter = 0;
  const char* finalUrl = nullptr;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &code);
  curl_easy_getinfo(easy.get(), CURLINFO_RETRY_AFTER, &retryAfter);
  curl_easy_getinfo(easy.get(), CURLINFO_EFFECTIVE_URL, &finalUrl);
  return {.code = code,
          .body = std::move(transfer.body),
          .error = code / 100 == 2 ? "" : "HTTP " + std::to_string(code),
          .finalUrl = finalUrl ? finalUrl : request.url,
          .retryAfter = std::chrono::seconds(retryAfter)};
}

}  // namespace engine
