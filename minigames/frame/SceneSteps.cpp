/*
 * Carries out the music, banner and scene changes around a mini-game, from being shown, through
 * the start of play, to leaving for the collection, using the global services and keeping no state
 * of its own.
 */
#include "minigames/frame/SceneSteps.h"

#include "framework/audio/AudioPlayer.h"
#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "profile/ProfileService.h"
#include "services/ads/IAdsService.h"
#include "services/analytics/TrackingManager.h"

namespace MiniGames::Frame {

using Framework::Interface::Ads::IAdPosition;

void SceneSteps::Shown(const MiniGameInfo& game) {
  StartMusic(game);
  G::AdsService()->CheckAndPreLoadAds();
}

void SceneSteps::StartMusic(const MiniGameInfo& game) {
  auto& audio = *G::AudioPlayer();
  if (game.LowersMusic) audio.SetMusicVolume(0.5f);
  audio.PlayLoopBackgroundMusic(game.MusicId);
}

void SceneSteps::Hidden(HiddenOptions options) {
  auto& audio = *G::AudioPlayer();
  if (options.SwitchesMusic) {
    audio.StopLoopBackgroundMusic();
    audio.PlayLoopBackgroundMusic(C::AudioIds::Music::MaingameBG);
  }
  // Outside the branch above, so a volume lowered by StartMusic is restored even when the music
  // itself isn't switched.
  audio.SetMusicVolume(1);
  if (options.HidesBanner) G::AdsService()->HideBanner();
  if (options.BannerToTop) BannerToTop();
}

void SceneSteps::StartPlay() {
  auto& ads = *G::AdsService();
  // The profile's advert gate is set before the banner is hidden and loaded again, so the new
  // request already runs under it.
  ads.SetAutoLoadAndShowBanner(G::ProfileService()->NeedShowAds());
  ads.HideBanner();
  ads.LoadBanner(IAdPosition::Bottom);
}

void SceneSteps::StartRunClock(const MiniGameInfo& game) { Utils::TrackingManager::StartMiniGame(game.GameName()); }

void SceneSteps::Leave(LeaveOptions options) {
  if (options.BannerToTop) BannerToTop();
  if (options.PreloadsAds) G::AdsService()->CheckAndPreLoadAds();
  // Comes after the banner and preload steps, which belong to the scene being left.
  Qx::SceneManager::Scene(C::Scenes::MiniGameCollection, true);
}

void SceneSteps::BannerToTop() {
  auto& ads = *G::AdsService();
  ads.SetAutoLoadAndShowBanner(G::ProfileService()->NeedShowAds());
  ads.HideBanner();
  ads.LoadBanner();
}

}  // namespace MiniGames::Frame
