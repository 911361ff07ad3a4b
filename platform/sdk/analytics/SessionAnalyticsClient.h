#pragma once
#include <optional>

#include "platform/core/Errors.h"
#include "platform/core/Shared.h"
#include "platform/sdk/analytics/AnalyticsLog.h"

namespace engine {

// Stands in for a session-based analytics SDK with text parameters. Any key will do, and none is written out.
class SessionAnalyticsClient {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  struct Session {
    std::string iosKey;
    std::string androidKey;
    bool reportsErrors;
  };

  static SessionAnalyticsClient& Get() { return Shared<SessionAnalyticsClient>(); }

  bool debugLogging = true;

  void StartSession(Session session) { session_ = std::move(session); }
  const std::optional<Session>& session() const { return session_; }

  // These throw InvalidStateError before StartSession.
  void LogEvent(const std::string& name) { SessionLog().Write(name); }
  void LogEvent(const std::string& name, const Parameters& parameters) { SessionLog().Write(name, parameters); }

 private:
  AnalyticsLog& SessionLog() {
    if (!session_) throw InvalidStateError("the analytics session has not been started");
    return log_;
  }

  std::optional<Session> session_;
  AnalyticsLog log_{"session_analytics"};
};

}  // namespace engine
