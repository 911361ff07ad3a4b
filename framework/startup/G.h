#pragma once
#include <memory>

#include "framework/startup/ServiceRef.h"
#include "platform/core/Handle.h"
#include "platform/core/Shared.h"
#include "platform/core/Task.h"

class AudioPlayer;
namespace Data {
class DataService;
}
namespace Profile {
class ProfileService;
}
namespace Framework::Interface {
class ICrashlyticService;
class IRemoteConfigService;
}  // namespace Framework::Interface
namespace Framework::Interface::Ads {
class IAdsService;
}

// The service locator. It only names the service types, so that every layer can reach the ones below it.
class G {
 public:
  static ServiceRef<::AudioPlayer> AudioPlayer();
  static ServiceRef<Data::DataService> DataService() { return {services()._dataService.get(), "game data"}; }
  static ServiceRef<Profile::ProfileService> ProfileService() {
    return {services()._profileService.get(), "player profile"};
  }
  static ServiceRef<Framework::Interface::Ads::IAdsService> AdsService() {
    return {services()._adsService.get(), "advert service"};
  }
  static ServiceRef<Framework::Interface::IRemoteConfigService> RemoteConfigService() {
    return {services()._remoteConfigService.get(), "remote configuration"};
  }

  // Builds the services in order. Defined in app/, the one layer that knows them all.
  static engine::Task Init();

  // Filled by Init, or by a test with just the services it needs.
  struct Services {
    std::shared_ptr<Framework::Interface::ICrashlyticService> _crashlyticService;
    engine::Handle<::AudioPlayer> _audioPlayer;
    std::shared_ptr<Data::DataService> _dataService;
    std::shared_ptr<Profile::ProfileService> _profileService;
    std::shared_ptr<Framework::Interface::Ads::IAdsService> _adsService;
    std::shared_ptr<Framework::Interface::IRemoteConfigService> _remoteConfigService;
  };
  static Services& services() { return engine::Shared<Services>(); }
};
