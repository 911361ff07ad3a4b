/*
 * Answers HTTP requests one at a time on a single thread, which the constructor starts and the
 * destructor stops. Run accepts a connection, Answer reads the request and sends what Take picks
 * from the queue of that path. The queues and the list of requests are shared with the test's
 * thread under a mutex.
 */
#include "platform/testing/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <sstream>

#include "platform/core/Errors.h"

namespace engine {
namespace {

// One send may take only part of the bytes, so it repeats with the rest. MSG_NOSIGNAL turns a
// client that has gone away into a failed send; otherwise SIGPIPE could end the process.
void Send(int connection, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
}

}  // namespace

LoopbackServer::LoopbackServer() : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // The port stays 0, which lets the system choose a free one; getsockname then tells which.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (::bind(listener_, generic, size) != 0 || ::listen(listener_, 16) != 0 ||
      ::getsockname(listener_, generic, &size) != 0) {
    ::close(listener_);
    throw IoError("cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread(&LoopbackServer::Run, this);
}

LoopbackServer::~LoopbackServer() {
  ::shutdown(listener_, SHUT_RDWR);  // ends the accept
  // Joined before the listener is closed, so that the thread never calls accept on a descriptor
  // number that has been given to something else.
  thread_.join();
  ::close(listener_);
}

std::string LoopbackServer::Address(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::Serve(const std::string& path, std::deque<Reply> replies) {
  std::scoped_lock lock(mutex_);
  replies_[path] = std::move(replies);
}

std::vector<std::string> LoopbackServer::Requests() const {
  std::scoped_lock lock(mutex_);
  return requests_;
}

int LoopbackServer::Count(const std::string& request) const {
  return static_cast<int>(std::ranges::count(Requests(), request));
}

void LoopbackServer::Run() {
  // Stalled connections stay open until the server stops, because closing one would end the
  // client's wait.
  std::vector<int> hanging;
  for (;;) {
    const int connection = ::accept(listener_, nullptr, nullptr);
    if (connection < 0 && (errno == EINTR || errno == ECONNABORTED)) continue;
    if (connection < 0) break;
    if (Answer(connection)) {
      ::close(connection);
    } else {
      hanging.push_back(connection);
    }
  }
  for (const int connection : hanging) ::close(connection);
}

bool LoopbackServer::Answer(int connection) {
  // Bounds each read, so a client that connects and falls silent cannot hold up the only thread
  // for good.
  const timeval patience{.tv_sec = 5, .tv_usec = 0};
  ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  std::string request;
  while (request.find("\r\n\r\n") == std::string::npos) {
    char buffer[1024];
    const ssize_t received = ::recv(connection, buffer, sizeof buffer, 0);
    if (received <= 0) return true;
    request.append(buffer, static_cast<std::size_t>(received));
  }
  std::string method, target;
  std::istringstream(request) >> method >> target;

  // Take returns a copy and releases the lock, so `beforeAnswer` may itself call Serve or
  // Requests.
  const Reply reply = Take(method, target);
  if (reply.beforeAnswer) reply.beforeAnswer();
  if (reply.stallAfter == 0) return false;
  std::ostringstream head;
  // The full body length is announced even when the reply stalls, so the client knows that more is
  // due.
  head << "HTTP/1.1 " << reply.status << " Status\r\nConnection: close\r\nContent-Length: " << reply.body.size();
  if (!reply.header.empty()) head << "\r\n" << reply.header;
  Send(connection, head.str() + "\r\n\r\n");
  if (method == "HEAD") return true;
  Send(connection, std::string_view(reply.body).substr(0, reply.stallAfter));
  // For a body of 10 bytes, a `stallAfter` of 4 sends 4 and leaves the connection hanging; the
  // default sends all 10 and closes it.
  return reply.stallAfter >= reply.body.size();
}

LoopbackServer::Reply LoopbackServer::Take(const std::string& method, const std::string& target) {
  std::scoped_lock lock(mutex_);
  requests_.push_back(method + " " + target);
  // An unknown path gets an empty queue here, which leads to the 404.
  std::deque<Reply>& replies = replies_[target.substr(0, target.find('?'))];
  if (replies.empty()) return {.status = 404};
  Reply reply = replies.front();
  // A HEAD sees the next reply without using it up.
  if (method == "GET" && replies.size() > 1) replies.pop_front();
  return reply;
}

}  // namespace engine
