#pragma once
#include "platform/sdk/ads/AdRequest.h"
#include "services/ads/IAdRequest.h"

namespace Framework::Service::Ads {

// The SDK's form of a request. It has no place for the extras.
engine::ads::AdRequest ToAdmobRequest(const Interface::Ads::IAdRequest& request);

}  // namespace Framework::Service::Ads
