/*
 * Starts the game in two coroutines that meet at _isGameReady. Awake prepares the engine and
 * starts initAllServices, which awaits G::Init, hands the audio player its clips and sets the
 * flag. Start counts the opening and starts openFirstScene, which waits for the flag, starts what
 * leans on the services and then opens the playground or the home screen. A failed G::Init is
 * logged and the flag is still set, so the later steps must cope with services that are not there.
 */
#include "app/DebugBuild.h"

#include "framework/scenes/ErrorNotice.h"
#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "framework/startup/TaskExtensions.h"
#include "framework/userdata/StoredCount.h"
#include "hub/scenes/PlaygroundData.h"
#include "hub/tutorial/TutorialController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LocalClock.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/sdk/analytics/AppEventsClient.h"
#include "platform/sdk/crash/CrashReporterInit.h"
#include "platform/settings/SettingsStore.h"
#include "profile/ProfileService.h"
#include "services/ads/AdsRewardHelper.h"
#include "services/ads/IAdsService.h"
#include "services/analytics/CompactDate.h"
#include "services/analytics/GameSession.h"
#include "services/analytics/TrackingManager.h"

namespace Entrances {

using engine::GameObject;
using engine::Guarded;
using engine::Time;
using Qx::SceneManager;
using Utils::TrackingManager;

namespace {

constexpr float MinimumLoadingSeconds = 1;

// The session tracker reads the join date at every start, and would fail on one it cannot read.
bool isReadableDate(const std::string& text) {
  try {
    Utils::CompactDate::Parse(text);
    return true;
  } catch (const engine::FormatError&) {
    return false;
  }
}

// Works on the settings store alone, because Start calls it without waiting for the services.
void countAppOpening() {
  namespace Keys = C::PlayerPrefKeys;
  constexpr int DefaultOpeningsBeforeRating = 5;
  engine::SettingsStore& settings = engine::Settings();

  const std::string joinDate = settings.GetString(Keys::JoinDate);
  // A missing date and an unreadable one both end as today's date, but only the unreadable one is
  // worth a warning.
  if (!settings.HasKey(Keys::JoinDate) || !isReadableDate(joinDate)) {
    if (settings.HasKey(Keys::JoinDate)) {
      engine::Log::Warning("The stored join date '" + engine::Shortened(joinDate) +
                           "' cannot be read; today's date replaces it");
    }
    settings.SetString(Keys::JoinDate, Utils::CompactDate::Format(engine::LocalClock::Now()));
    settings.Save();
  }
  using QUserData::StoredCount;
  const int openings = StoredCount(Keys::Rate::CountOpenApp);
  // The count stops at the threshold, or as soon as IsRateApp is set. With the default of 5 it
  // goes from 4 to 5 and then stays there.
  if (openings < StoredCount(Keys::Rate::AmountOpenAppShowRate, DefaultOpeningsBeforeRating) &&
      settings.GetInt(Keys::Rate::IsRateApp) == 0) {
    settings.SetInt(Keys::Rate::CountOpenApp, openings + 1);
  }
  // Written at every start, with no threshold tested here, and IsShowCrossPromo goes back to 0
  // whatever the last run left in it.
  settings.SetInt(Keys::CrossPromo::CountOpenAppCrossPromo,
                  QUserData::RaisedCount(StoredCount(Keys::CrossPromo::CountOpenAppCrossPromo)));
  settings.SetInt(Keys::CrossPromo::IsShowCrossPromo, 0);
}

// Has to run before beginsInPlayground is asked, since that reads the tutorial step of the same
// profile.
void startProfile() {
  Profile::ProfileService& profile = *G::ProfileService();
  profile.AddPlayTimes();
  profile.SkipTutorialForOldUser();
  profile.CheckAndUnlockPlayground();
}

// The tutorial's first and last phases play in the first playground.
bool beginsInPlayground() {
  const auto profile = G::ProfileService();
  // Without a profile the answer is false and the game opens on the home screen. Steps 0 and 2
  // lead to the playground, step 1 does not.
  return profile && (profile->CurrentTutorialStep() == 0 || profile->CurrentTutorialStep() == 2);
}

}  // namespace

void DebugBuild::Awake() {
  engine::AppEventsClient::Get().Init();
  addObjects();
  initGameSettings();
  // Last, so that the objects and the engine's settings are in place before the first service
  // starts.
  StartCoroutine(initAllServices());
}

void DebugBuild::Start() {
  // Before openFirstScene, whose initTracking creates the game session and needs a join date that
  // can be read.
  countAppOpening();
  StartCoroutine(openFirstScene());
}

void DebugBuild::addObjects() {
  // Kept across scene loads, because openFirstScene soon replaces the scene this object is made
  // in.
  engine::DontDestroyOnLoad(
      GameObject::Create("Crashlytic").AddComponent<engine::crash::CrashReporterInit>().gameObject());
  GameObject::Create(Utils::AdsRewardHelper::ObjectName).AddComponent<Utils::AdsRewardHelper>();
}

void DebugBuild::initGameSettings() {
  // Set before openFirstScene asks SceneManager for a scene, so that the first change already has
  // these times and this loading scene. The shield is black at 60 percent opacity.
  SceneManager::SetShieldColor({0, 0, 0, 0.6f});
  SceneManager::SetSceneFadeTime(0.25f);
  SceneManager::SetSceneAnimationTime(0.25f);
  SceneManager::AddAudioListener();
  SceneManager::SetLoadingSceneName(C::Scenes::Loading);
  engine::Engine::Get().targetFrameRate = 60;
  engine::Engine::Get().vSyncCount = 0;
  engine::Screen::SetKeepAwake(true);
  engine::Input::SetMultiTouchEnabled(true);
}

engine::Task DebugBuild::initAllServices() {
  const auto init = Utils::TaskExtensions::StartTask<std::monostate>(*this, G::Init());
  co_await init->task;
  // A failure of G::Init is read from the task's result here, so the coroutine goes on to set the
  // flag.
  if (init->e) engine::Log::Exception("Start-up", init->e);
  co_await engine::EndOfFrame();
  // There is no player when its start failed; the game then goes on without its clips.
  if (const auto audio = G::AudioPlayer())
    audio->Ready(_superData.AudioData.Audios, _superData.AudioData.RegularAudioIds);
  // Set last: openFirstScene looks at it at each frame's end and starts the music afterwards,
  // which needs the clips handed over above.
  _isGameReady = true;
}

engine::Task DebugBuild::openFirstScene() {
  const float began = Time::timeSinceLevelLoad();
  while (!_isGameReady) co_await engine::EndOfFrame();
  const float waited = Time::timeSinceLevelLoad() - began;
  // Keeps the loading screen up for at least a second: after 0.3 seconds of waiting 0.7 are added,
  // after 1.4 none.
  if (waited < MinimumLoadingSeconds) co_await engine::WaitForSeconds(MinimumLoadingSeconds - waited);

  // Each step stands alone, so that a service that did not come up costs only what needs it. The player is told
  // about the profile alone: the game can be played without the others.
  Qx::ErrorNotice::Guard("Starting the profile", startProfile);
  Guarded("Starting analytics", [this] { initTracking(); });
  // After tracking is up, which the handlers report to, and before the adverts load, so that no
  // advert event comes ahead of its handler.
  Guarded("Tracking adverts", [this] { registerAdEvents(); });
  Guarded("Loading adverts", [this] { preLoadAds(); });
  Guarded("Starting the music", [] { G::AudioPlayer()->PlayLoopBackgroundMusic(C::AudioIds::Music::MaingameBG); });
  Guarded("Starting the tutorial", [] {
    if (auto* tutorial = Gameplay::Controllers::TutorialController::GetInstance()) tutorial->Init();
  });

  // Asked only now, once the profile has been started and may have moved past the tutorial.
  if (beginsInPlayground()) {
    SceneManager::Scene(C::Scenes::Playground, true, std::make_shared<Scenes::PlaygroundData>(0));
  } else {
    SceneManager::Scene(C::Scenes::Home, true);
  }
}

void DebugBuild::initTracking() {
  TrackingManager::Init();
  GameObject::Create("_GameSession").AddComponent<Utils::GameSession>().Init();
}

void DebugBuild::registerAdEvents() {
  auto& ads = *G::AdsService();
  ads.AddBannerLeaveAppEvent(&TrackingManager::TrackClickBannerAd);
  ads.AddInterstitialCloseEvent(&TrackingManager::TrackCloseInterstitial);
  ads.AddInterstitialShowingEvent(&TrackingManager::TrackShowInterstitial);
  ads.AddInterstitialLeaveAppEvent(&TrackingManager::TrackClickInterstitialAd);
  ads.AddRewardedAdReceivedRewardEvent(&TrackingManager::TrackCompleteRewardedAd);
  ads.AddRewardedAdShowingEvent(&TrackingManager::TrackShowRewardedAd);
  ads.AddRewardedAdClosedEvent(&TrackingManager::TrackCloseRewardedAd);
}

void DebugBuild::preLoadAds() {
  auto& ads = *G::AdsService();
  // The banner's setting goes in before LoadBanner, so that the first load already follows it.
  ads.SetAutoLoadAndShowBanner(G::ProfileService()->NeedShowAds());
  ads.LoadBanner();
  ads.CheckAndPreLoadAds();
}

}  // namespace Entrances
