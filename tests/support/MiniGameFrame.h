#pragma once
#include <string>

#include "platform/sdk/ads/AdScript.h"
#include "tests/support/AdsTestKit.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/PlayerProfile.h"
#include "tests/support/TestAudio.h"

namespace test_support {

// What a mini-game scene finds running when the hub opens it: sounds, the profile (from `profileJson`, as for
// StartProfile), analytics and the advert service with its relay, nothing loaded yet.
struct MiniGameServices {
  engine::HeadlessHost& host;
  AudioPlayer& audio;
  Profile::ProfileService& profile;
  Framework::Interface::Ads::IAdsService& ads;

  MiniGameServices(engine::HeadlessHost& h, const std::string& profileJson)
      : host(h), audio(InstallAudioPlayer()), profile(StartProfile(h, profileJson)), ads(StartAds(h)) {}

 private:
  static Framework::Interface::Ads::IAdsService& StartAds(engine::HeadlessHost& h) {
    StartAnalytics();
    return AdsTestKit::Install(h);
  }
};

}  // namespace test_support
