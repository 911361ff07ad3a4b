/*
 * Fetches remote values and hands them on in two ways: advert unit ids through the callback,
 * banner padding through the settings store. Initialize checks the client's dependencies, repairs
 * them if needed, and starts the fetch; the rest happens in the completion handler. Only a fetch
 * whose status is Success changes the ids or the settings.
 */
#include "services/remoteconfig/RemoteConfigService.h"

#include <cmath>
#include <limits>

#include "framework/startup/FrameworkC.h"
#include "framework/userdata/Iso8601.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/settings/SettingsStore.h"

namespace Framework::Service {
namespace {

using engine::Log;
using Client = engine::RemoteConfigClient;

constexpr std::chrono::hours CacheExpiry(24);

void WarnUnusable(const std::string& key, const std::string& reason) {
  Log::Warning("The remote value '" + key + "' is " + reason + "; the stored value is kept");
}

// Empty when missing, which the advert service takes as "no change".
std::string ReadUnitId(const Client& client, const char* key) {
  const engine::RemoteValue value = client.GetValue(key);
  if (!value.isDefined()) WarnUnusable(key, "missing");
  return value.AsString();
}

// The setting is an int, so true is stored as 1 and false as 0.
int ToFlag(const engine::RemoteValue& value) { return value.AsBool() ? 1 : 0; }

int ToRoundedInt(const engine::RemoteValue& value) {
  const double rounded = std::nearbyint(value.AsDouble());  // a half goes to the even neighbour
  // The bound is symmetric, so -2147483648 is refused although an int could hold it. Store catches
  // the error.
  if (std::abs(rounded) > std::numeric_limits<int>::max()) throw engine::FormatError("out of range");
  return static_cast<int>(rounded);
}

void Store(const Client& client, const char* key, const char* settingsKey, int (*convert)(const engine::RemoteValue&)) {
  const engine::RemoteValue value = client.GetValue(key);
  if (!value.isDefined()) return WarnUnusable(key, "missing");
  try {
    // The conversion runs before SetInt, so a value that throws leaves the setting untouched.
    engine::Settings().SetInt(settingsKey, convert(value));
  } catch (const engine::FormatError& error) {
    WarnUnusable(key, error.what());
  }
}

const char* Describe(Client::FetchOutcome outcome) {
  if (outcome == Client::FetchOutcome::Cancelled) return "Fetch canceled.";
  return outcome == Client::FetchOutcome::Faulted ? "Fetch encountered an error." : "Fetch completed successfully!";
}

}  // namespace

engine::Task RemoteConfigService::Initialize() {
  // When the first check fails, the repair's callback tries once more; a second failure is logged
  // and nothing is fetched.
  if (!fetchIfAvailable()) {
    _client.FixDependencies([this] {
      if (fetchIfAvailable()) return;
      Log::Error("Could not resolve the remote-configuration dependencies: " + ToString(dependencyStatus));
    });
  }
  co_await engine::EndOfFrame();
}

bool RemoteConfigService::fetchIfAvailable() {
  dependencyStatus = _client.CheckDependencies();
  if (dependencyStatus != engine::DependencyStatus::Available) return false;
  FetchData();
  return true;
}

void RemoteConfigService::FetchData() {
  // Stays false if this fetch fails, while ids from an earlier successful one remain readable.
  _isFetchDataCompleted = false;
  _client.Fetch(CacheExpiry, [this](Client::FetchOutcome outcome) { onFetchComplete(outcome); });
}

void RemoteConfigService::onFetchComplete(Client::FetchOutcome outcome) {
  Log::Info(Describe(outcome));
  const Client::FetchInfo info = _client.info();
  // The outcome is only logged; the client's own status decides what happens.
  if (info.status == Client::FetchStatus::Success) {
    // Activation comes first, so that the reads below see the newly fetched values.
    _client.ActivateFetched();
    applyFetchedValues();
  } else if (info.status == Client::FetchStatus::Pending) {
    Log::Info("Latest Fetch call still pending.");
  } else if (info.failureReason == Client::FailureReason::Throttled) {
    Log::Info("Fetch throttled until " + QUserData::Iso8601::Format(info.throttledEndTime));
  } else if (info.failureReason == Client::FailureReason::Error) {
    Log::Info("Fetch failed for unknown reason");
  }
}

void RemoteConfigService::applyFetchedValues() {
  _isFetchDataCompleted = true;
  _adConfigurationData =
      Model::Ads::AdConfigurationData{.Admob_Banner_AUID = ReadUnitId(_client, C::Firebase_BannerIDKey),
                                      .Admob_Interstitial_AUID = ReadUnitId(_client, C::Firebase_InterstitialIDKey),
                                      .Admob_Rewarded_AUID = ReadUnitId(_client, C::Firebase_RewardedIDKey)};
  // Each setting is handled alone: a missing X value does not stop Y from being stored.
  Store(_client, C::Firebase_Use_Padding_Banner_Key, C::Use_Padding_Banner_Key, &ToFlag);
  Store(_client, C::Firebase_Padding_Banner_X_Value_Key, C::Padding_Banner_X_Value_Key, &ToRoundedInt);
  Store(_client, C::Firebase_Padding_Banner_Y_Value_Key, C::Padding_Banner_Y_Value_Key, &ToRoundedInt);
  engine::Settings().Save();
  // Runs last, so the callback finds the flag set and the padding already saved.
  onUpdateAdsDataCallback(*_adConfigurationData);
}

}  // namespace Framework::Service
