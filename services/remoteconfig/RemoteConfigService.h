#pragma once
#include "platform/sdk/remoteconfig/RemoteConfigClient.h"
#include "services/BaseService.h"
#include "services/remoteconfig/IRemoteConfigService.h"

namespace Framework::Service {

// Fetches the advert unit ids and the banner padding once per run. The ids go to the callback, the padding to
// the settings store; when the fetch fails, what earlier runs stored stays in force.
class RemoteConfigService : public BaseService, public Interface::IRemoteConfigService {
 public:
  // Starts the fetch but does not wait for it.
  engine::Task Initialize() override;
  bool IsFetchDataCompleted() const override { return _isFetchDataCompleted; }
  const std::optional<Model::Ads::AdConfigurationData>& GetAdConfigurationData() const override {
    return _adConfigurationData;
  }
  void FetchData() override;
  void SetUpdateAdsDataCallback(UpdateAdsDataCallback onUpdateAdsData) override {
    onUpdateAdsDataCallback = std::move(onUpdateAdsData);
  }
  void initializeFirebase() { FetchData(); }

 private:
  bool fetchIfAvailable();
  void onFetchComplete(engine::RemoteConfigClient::FetchOutcome outcome);
  void applyFetchedValues();

  bool _isFetchDataCompleted = false;
  std::optional<Model::Ads::AdConfigurationData> _adConfigurationData;
  UpdateAdsDataCallback onUpdateAdsDataCallback;
  engine::DependencyStatus dependencyStatus = engine::DependencyStatus::UnavailableOther;
  engine::RemoteConfigClient _client;
};

}  // namespace Framework::Service
