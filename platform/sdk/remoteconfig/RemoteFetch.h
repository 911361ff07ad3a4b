#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <stop_token>
#include <string>

#include "platform/core/DateTime.h"

namespace engine {

// One reading of the remote-configuration source, or of the cached answer to an earlier one. It is made on the
// main thread, where it takes all it needs from the engine, and run on a worker.
class RemoteFetch {
 public:
  using Values = std::map<std::string, std::string>;
  struct Result {
    std::optional<Values> values;
    std::optional<DateTime> throttledUntil;
    std::string error;
    bool cancelled = false;
  };

  RemoteFetch(std::string source, DateTime::Duration cacheExpiry);
  Result Run(const std::stop_token& stop) const;

 private:
  Result ReadSource(const std::stop_token& stop) const;
  std::optional<Values> ReadCache() const;
  void WriteCache(const Values& values) const;

  std::string source_;
  std::optional<std::string> asset_;
  std::filesystem::path cacheFile_;
  DateTime::Duration cacheExpiry_;
  DateTime now_;
};

}  // namespace engine
