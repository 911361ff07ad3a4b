#pragma once
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// A web server on a free port of 127.0.0.1, for tests of code that downloads. Unknown paths answer 404.
class LoopbackServer {
 public:
  struct Reply {
    std::string body = {};
    int status = 200;
    std::string header = {};  // one extra line, such as "Location: /elsewhere"
    // Sends this much of the body and then keeps the client waiting; with 0 not even the headers are sent.
    std::size_t stallAfter = std::string::npos;
    // Runs on the server's thread once the request is in, before anything is sent, so that a test can hold the
    // answer back until a moment of its choosing. Nothing else is answered meanwhile.
    std::function<void()> beforeAnswer = {};
  };

  LoopbackServer();
  ~LoopbackServer();

  // "http://127.0.0.1:<port>" followed by the path.
  std::string Address(const std::string& path = {}) const;
  // Each GET of the path (whatever its query) uses up one reply; the last one is repeated.
  void Serve(const std::string& path, std::deque<Reply> replies);
  void Serve(const std::string& path, std::string body) { Serve(path, {Reply{std::move(body)}}); }
  // So far, in order, in the form "GET /path?query".
  std::vector<std::string> Requests() const;
  int Count(const std::string& request) const;

 private:
  void Run();
  // False when the connection is to be left hanging.
  bool Answer(int connection);
  Reply Take(const std::string& method, const std::string& target);

  int listener_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, std::deque<Reply>> replies_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace engine
