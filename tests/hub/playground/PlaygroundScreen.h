#pragma once
#include <string>

#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "hub/playground/Playground.h"
#include "platform/scene/SceneLoader.h"
#include "tests/support/AdsTestKit.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/PlayerProfile.h"
#include "tests/support/Screens.h"
#include "tests/support/TestAudio.h"

namespace test_support {

// A finished tutorial, stickers 1 and 11 owned, 100 silver fish on sticker 1 dealt a minute ago (so no new deal).
inline constexpr const char* PlaygroundProfile = R"({"TutorialStep":3,"Silver":500,"Gold":4,
  "Stickers":[{"Id":1,"PlaygroundId":0},{"Id":11,"PlaygroundId":0}],
  "LastTimeResetStickerFish":"2024-05-15T11:59:00",
  "CurrentStickerFishIds":[{"Id":1,"CurrencyType":1,"RemainValue":100,"Enabled":true}]})";

// The game's own services and the "Playground" scene as Game::Launch registers it.
struct PlaygroundScreen {
  explicit PlaygroundScreen(engine::HeadlessHost& host, const std::string& profileJson = PlaygroundProfile)
      : host(host), audio(InstallAudioPlayer()), profile(StartProfile(host, profileJson)) {
    StartAnalytics();
    if (!G::services()._adsService) AdsTestKit::Install(host);  // the screen shows or hides the banner
    engine::SceneLoader::Register(C::Scenes::Playground, Scenes::Playground::Build);
  }

  Scenes::Playground& Open(int playgroundId) {
    Qx::SceneManager::Scene(C::Scenes::Playground, true, std::make_shared<Scenes::PlaygroundData>(playgroundId));
    SettleScreens(host);
    return Screen();
  }
  Scenes::Playground& Screen() const { return *static_cast<Scenes::Playground*>(Qx::SceneManager::Top()); }
  Gameplay::Controllers::PlaygroundController& World() const { return *Screen().PlaygroundController; }
  Gameplay::Components::Sticker& StickerOf(int id) const {
    for (const auto& sticker : World().stickers()) {
      if (sticker->data().Id == id) return *sticker;
    }
    throw engine::KeyNotFoundError("no sticker " + std::to_string(id));
  }
  // Where a world point is on the screen, in pixels.
  engine::Vec2 OnScreen(engine::Vec3 world) const { return engine::Camera::main()->WorldToScreenPoint(world); }
  engine::Vec2 OnScreen(const Gameplay::Components::Sticker& sticker) const {
    return OnScreen(sticker.transform().position());
  }

  engine::HeadlessHost& host;
  AudioPlayer& audio;
  Profile::ProfileService& profile;
};

}  // namespace test_support
