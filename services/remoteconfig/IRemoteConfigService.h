#pragma once
#include <optional>

#include "platform/core/Delegate.h"
#include "services/ads/model/AdConfigurationData.h"

namespace Framework::Interface {

class IRemoteConfigService {
 public:
  using UpdateAdsDataCallback = engine::Delegate<const Model::Ads::AdConfigurationData&>;

  virtual ~IRemoteConfigService() = default;
  // Whether fetched values have been applied since the last FetchData.
  virtual bool IsFetchDataCompleted() const = 0;
  // Empty until fetched values are first applied.
  virtual const std::optional<Model::Ads::AdConfigurationData>& GetAdConfigurationData() const = 0;
  virtual void FetchData() = 0;
  // There is one callback; it runs on the main thread.
  virtual void SetUpdateAdsDataCallback(UpdateAdsDataCallback onUpdateAdsData) = 0;
};

}  // namespace Framework::Interface
