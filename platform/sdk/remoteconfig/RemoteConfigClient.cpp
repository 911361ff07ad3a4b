/*
 * Runs a fetch of remote values on a worker thread and takes its result back through the
 * main-thread queue, where it is recorded. Fetched values wait apart from the active ones until
 * ActivateFetched moves them over, and GetValue reads only the active ones. Queued callbacks hold
 * a weak pointer to the shared state, so one that runs after the client is gone does nothing.
 */
#include "platform/sdk/remoteconfig/RemoteConfigClient.h"

#include "platform/core/BackgroundWork.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/sdk/net/Url.h"
#include "platform/sdk/remoteconfig/RemoteFetch.h"
#include "platform/settings/Config.h"

namespace engine {
namespace {

std::string Source() { return Config::GetString("remote_config.source"); }

RemoteConfigClient::FetchOutcome OutcomeOf(const RemoteFetch::Result& result) {
  using enum RemoteConfigClient::FetchOutcome;
  // Tested first, because a cancelled fetch has no values either and would otherwise count as
  // Faulted.
  if (result.cancelled) return Cancelled;
  return result.values ? Completed : Faulted;
}

}  // namespace

std::string ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    default:
      return "UnavailableOther";
  }
}

struct RemoteConfigClient::State {
  // A failure changes only the info: values from an earlier fetch that still wait in fetched can
  // be activated all the same.
  void Record(const RemoteFetch::Result& result) {
    if (result.values) {
      fetched = result.values;
      info = {FetchStatus::Success, FailureReason::Invalid, {}};
      return;
    }
    Log::Warning("The remote configuration could not be fetched: " + Shortened(result.error));
    info = {FetchStatus::Failure, result.throttledUntil ? FailureReason::Throttled : FailureReason::Error,
            result.throttledUntil.value_or(DateTime())};
  }

  FetchInfo info;
  // Number of the newest fetch. If fetch 1 has posted its result and fetch 2 begins before the
  // queue runs it, 1 no longer equals 2: the callback of fetch 1 is still called, but its result
  // is not recorded.
  int latestFetch = 0;
  std::optional<RemoteFetch::Values> fetched;
  RemoteFetch::Values active;
};

RemoteConfigClient::RemoteConfigClient() : state_(std::make_shared<State>()) {}

DependencyStatus RemoteConfigClient::CheckDependencies() const {
  const std::string source = Source();
  if (source.empty()) return DependencyStatus::UnavailableDisabled;
  const bool isAddress = source.find("://") != std::string::npos;
  return isAddress && !Url::IsHttp(source) ? DependencyStatus::UnavailableInvalid : DependencyStatus::Available;
}

void RemoteConfigClient::FixDependencies(std::function<void()> onDone) {
  // There is nothing to install here; the caller still gets its turn to check again.
  MainThreadQueue::Get()->Post([alive = std::weak_ptr(state_), onDone = std::move(onDone)] {
    if (!alive.expired()) onDone();
  });
}

void RemoteConfigClient::Fetch(DateTime::Duration cacheExpiry, std::function<void(FetchOutcome)> onDone) {
  // Assigning an empty jthread asks the old worker to stop and then waits here until it has ended.
  worker_ = {};  // joined first: two fetches must not write the cache at once
  state_->info = {};
  auto finish = [alive = std::weak_ptr(state_), number = ++state_->latestFetch,
                 onDone = std::move(onDone)](const RemoteFetch::Result& result) {
    const auto state = alive.lock();
    if (!state) return;
    if (number == state->latestFetch) state->Record(result);
    onDone(OutcomeOf(result));
  };
  // The RemoteFetch is built in the capture, so its constructor still runs on the main thread. The
  // lambda is mutable so that finish can be moved on into the posted one.
  worker_ = std::jthread([fetch = RemoteFetch(Source(), cacheExpiry), queue = MainThreadQueue::Get(),
                          finish = std::move(finish), running = BackgroundWork::Begin()](std::stop_token stop) mutable {
    RemoteFetch::Result result;
    // An exception that left the thread's function would end the program. Here it becomes a result
    // without values, which is reported as Faulted.
    try {
      result = fetch.Run(stop);
    } catch (const std::exception& error) {
      result.error = error.what();
    }
    queue->Post([finish = std::move(finish), result = std::move(result)] { finish(result); });
  });
}

const RemoteConfigClient::FetchInfo& RemoteConfigClient::info() const { return state_->info; }

bool RemoteConfigClient::ActivateFetched() {
  if (!state_->fetched) return false;
  state_->active = std::move(*state_->fetched);
  // A moved-from optional still counts as holding a value, so without the reset a second call
  // would return true and overwrite the active values with what the move left.
  state_->fetched.reset();
  return true;
}

RemoteValue RemoteConfigClient::GetValue(const std::string& key) const {
  const auto found = state_->active.find(key);
  return found == state_->active.end() ? RemoteValue() : RemoteValue(found->second);
}

}  // namespace engine
