/*
 * Drives one SDK interstitial at a time. Create only stores the unit id and the handlers; Load
 * builds a new SDK object from them, wires the events and starts the request, so Create has to
 * come first.
 */
#include "services/ads/adapters/AdmobInterstitalAd.h"

#include "services/ads/adapters/AdmobRequest.h"

namespace Framework::Service::Ads {

void AdmobInterstitalAd::Create(const std::string& adUnitId, const std::string&, AdHandler onLoaded,
                                AdHandler onFailedToLoad, AdHandler onClosed, AdHandler onAdLeavingApp,
                                AdHandler onAdShowing) {
  Destroy();
  adId = adUnitId;
  onAdLoadedCB = std::move(onLoaded);
  onAdFailedCB = std::move(onFailedToLoad);
  onAdClosedCB = std::move(onClosed);
  onAdShowingCB = std::move(onAdShowing);
  onAdLeavingApplicationCB = std::move(onAdLeavingApp);
}

void AdmobInterstitalAd::Load(const IAdRequest& request) {
  Destroy();
  interstitial = std::make_unique<engine::ads::InterstitialAd>(adId);
  interstitial->OnLoaded.Add(onAdLoadedCB);
  interstitial->OnFailedToLoad.Add(onAdFailedCB);
  interstitial->OnClosed.Add(onAdClosedCB);
  // Goes through a member rather than the stored handler, so that isShowed is already true when
  // the caller hears of the opening.
  interstitial->OnOpening.Add({this, &AdmobInterstitalAd::onOpening});
  interstitial->OnLeavingApplication.Add(onAdLeavingApplicationCB);
  interstitial->Load(ToAdmobRequest(request));
  isShowed = false;
}

void AdmobInterstitalAd::Show() {
  if (interstitial) interstitial->Show();
}

void AdmobInterstitalAd::Destroy() {
  // Can be called repeatedly: after the reset the pointer is null and both steps do nothing.
  // isShowed keeps its value here.
  if (interstitial) interstitial->Destroy();
  interstitial.reset();
}

void AdmobInterstitalAd::onOpening(const std::string& adapterClassName) {
  isShowed = true;
  onAdShowingCB(adapterClassName);
}

}  // namespace Framework::Service::Ads
