/*
 * Brings the services up one after another and puts each into its slot in G. G::Init awaits every
 * StartService before the next, so a later service can look up an earlier one. A failure is logged
 * and leaves the slot empty, so whoever reads a slot must expect null.
 */
#include "data/DataService.h"
#include "framework/audio/AudioPlayer.h"
#include "framework/startup/G.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "profile/ProfileService.h"
#include "services/ads/AdsService.h"
#include "services/crash/FabricCrashlyticService.h"
#include "services/remoteconfig/RemoteConfigService.h"

namespace {

using engine::Task;
using namespace Framework::Service;

// A service that fails is taken out of G again, so that nobody finds it half set up, and the start-up goes on.
template <class Service, class Slot, class Owner>
Task StartService(const char* name, std::shared_ptr<Slot>* slot, Task (Owner::*initialize)(),
                  void (*prepare)(Service&) = nullptr) {
  try {
    // The slot is filled before `initialize` runs, so the service can be reached through G while
    // it starts. The local pointer keeps it alive across the wait even if the slot changes.
    const auto service = std::make_shared<Service>();
    *slot = service;
    if (prepare) prepare(*service);
    co_await (service.get()->*initialize)();
  } catch (...) {
    slot->reset();
    engine::Log::Exception(std::string("Cannot start the ") + name, std::current_exception());
  }
}

void StartAudio() {
  auto& player = engine::GameObject::Create("AudioPlayer").AddComponent<AudioPlayer>();
  player.Init();
  // Only after Init has returned, so a player that throws there never reaches G. This is a plain
  // pointer: the game object owns the component.
  G::services()._audioPlayer = &player;
}

// Before the service starts, so that its first fetch already reaches the adverts.
void PassUnitIdsToAdverts(RemoteConfigService& remote) {
  if (const auto ads = G::AdsService()) {
    remote.SetUpdateAdsDataCallback({ads.get(), &Framework::Interface::Ads::IAdsService::OnUpdateData});
  }
}

}  // namespace

Task G::Init() {
  Services& s = services();
  co_await StartService<FabricCrashlyticService>("crash reporting", &s._crashlyticService,
                                                 &FabricCrashlyticService::Initialize);
  engine::Guarded("Cannot start the audio player", StartAudio);
  co_await StartService<Data::DataService>("game data", &s._dataService, &Data::DataService::Init);
  co_await StartService<Profile::ProfileService>("player profile", &s._profileService, &Profile::ProfileService::Init);
  // Ahead of the remote configuration, because PassUnitIdsToAdverts looks the advert service up in
  // G and sets no callback when it finds none.
  co_await StartService<Ads::AdsService>("advert service", &s._adsService, &Ads::AdsService::Initialize);
  co_await StartService<Framework::Service::RemoteConfigService>("remote configuration", &s._remoteConfigService,
                                                                 &Framework::Service::RemoteConfigService::Initialize,
                                                                 PassUnitIdsToAdverts);
  co_await engine::EndOfFrame();
}
