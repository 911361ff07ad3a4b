#pragma once
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/core/DateTime.h"
#include "platform/sdk/remoteconfig/RemoteValue.h"

namespace engine {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableOther };
std::string ToString(DependencyStatus status);

// Stands in for a remote-configuration SDK. The setting "remote_config.source" names one flat JSON object: an
// asset (a relative path), a file (an absolute path) or an http(s) address.
//
// Main thread only. Completions arrive through the main-thread queue, and never after the client is destroyed.
class RemoteConfigClient {
 public:
  enum class FetchOutcome { Completed, Faulted, Cancelled };
  enum class FetchStatus { Success, Failure, Pending };
  enum class FailureReason { Invalid, Throttled, Error };
  struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    FailureReason failureReason = FailureReason::Invalid;
    DateTime throttledEndTime;  // UTC
  };

  RemoteConfigClient();

  // Disabled without a source, invalid with an address of another scheme.
  DependencyStatus CheckDependencies() const;
  void FixDependencies(std::function<void()> onDone);

  // Values fetched less than `cacheExpiry` ago, in this run or an earlier one, are reused. A fetch still under
  // way is cancelled.
  void Fetch(DateTime::Duration cacheExpiry, std::function<void(FetchOutcome)> onDone);
  const FetchInfo& info() const;

  // Fetched values are not seen by GetValue before this. False when there is nothing new to activate.
  bool ActivateFetched();
  RemoteValue GetValue(const std::string& key) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
  std::jthread worker_;
};

}  // namespace engine
