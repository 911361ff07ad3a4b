/*
 * Runs the settings popup: activation connects the buttons and loads the audio switches, and
 * hiding disconnects them. The sub-panels belong to the same popup, so opening one only switches
 * an object on and loads no scene. A switch change goes to the audio player first and then to its
 * On/Off label. Store and policy links leave through OpenURL.
 */
#include "hub/settings/SettingController.h"

#include "framework/audio/AudioPlayer.h"
#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "platform/device/Application.h"
#include "profile/ProfileService.h"
#include "services/ads/IAdsService.h"
#include "services/analytics/TrackingManager.h"

namespace Scenes::Popups {

using namespace engine;

std::string SettingController::SceneName() const { return C::Scenes::Popups::Settings; }

// Adapts a handler without parameters to an event that passes the button. The member pointer is
// captured by value, because the lambda runs long after wire has returned.
void SettingController::wire(UI::XButton& button, void (SettingController::*handler)()) {
  button.OnClicked.Add({this, [this, handler](UI::XButton&) { (this->*handler)(); }});
}

void SettingController::OnActive(const Qx::DataPtr& data) {
  if (auto own = std::dynamic_pointer_cast<Data>(data)) _data = std::move(own);
  lbVersion->SetValue("Version " + Application::version());
  wire(*BackBtn, &SettingController::onClose);
  wire(*LanguageBt, &SettingController::onChangeLang);
  wire(*AboutBtn, &SettingController::onAboutClicked);
  wire(*CloseAboutBt, &SettingController::onCloseAboutClicked);
  wire(*CreditsBt, &SettingController::onCreditsClicked);
  wire(*CloseCreditBt, &SettingController::onCloseCreditClicked);
  wire(*RateBt, &SettingController::onRateClicked);
  wire(*CloseRateBt, &SettingController::onCloseRateClicked);
  wire(*MoreAppBt, &SettingController::onMoreAppClicked);
  wire(*CloseMoreAppBt, &SettingController::onCloseMoreAppClicked);
  wire(*RateAppBt, &SettingController::onRateAppClicked);
  wire(*TermOfUseBt, &SettingController::onTermOfUseClicked);
  wire(*PrivacyPolicyBt, &SettingController::onPrivacyPolicyClicked);
  wire(*OpenApp1Bt, &SettingController::onOpenApp1Click);
  wire(*OpenApp2Bt, &SettingController::onOpenApp2Click);
  wire(*WallpapersBt, &SettingController::onWallpapersClicked);

  // Setting a toggle notifies, so the state goes in before anyone listens.
  auto audio = G::AudioPlayer();
  MusicToggle->SetIsOn(audio->IsEnableMusic());
  MusicToggle->OnChange.Add({this, &SettingController::onMusicChanged});
  SoundToggle->SetIsOn(audio->IsEnableSound());
  SoundToggle->OnChange.Add({this, &SettingController::onSoundChanged});
  // The listeners were added after SetIsOn and so missed the starting state. The labels are
  // therefore filled in by hand, over the "On" they were built with.
  updateTextButtonMusic(audio->IsEnableMusic());
  updateTextButtonSound(audio->IsEnableSound());
  // The language panel's own close button is CloseLanguageBt.
  languageChoice->OnClose = {this, &SettingController::onLanguagePopupClosed};
  languageChoice->Init();
  // Hides the only button whose handler opens MoreAppPopup.
  MoreAppBt->gameObject().SetActive(false);
}

void SettingController::OnHidden() {
  // The list holds the addresses of the handles, not of the buttons, so an unset handle can be
  // tested before it is followed. A button wired in OnActive has to appear here, or it would gain
  // a second listener when the popup opens again.
  for (const auto* button :
       {&BackBtn, &LanguageBt, &AboutBtn, &TermOfUseBt, &WallpapersBt, &RateBt, &CreditsBt, &PrivacyPolicyBt,
        &MoreAppBt, &RateAppBt, &OpenApp1Bt, &OpenApp2Bt, &CloseLanguageBt, &CloseCreditBt, &CloseAboutBt,
        &CloseRateBt, &CloseMoreAppBt}) {
    if (*button) (*button)->RemoveAllListeners();
  }
  MusicToggle->RemoveAllListeners();
  SoundToggle->RemoveAllListeners();
  // Pairs with the Init call in OnActive.
  languageChoice->Hidden();
}

void SettingController::onClose() { Qx::SceneManager::Close(false); }

void SettingController::onChangeLang() { LanguagePopup->SetActive(true); }
void SettingController::onLanguagePopupClosed() { LanguagePopup->SetActive(false); }

// The banner goes away while the about panel is up; onCloseAboutClicked decides whether it
// returns.
void SettingController::onAboutClicked() {
  AboutPopup->SetActive(true);
  G::AdsService()->HideBanner();
}

void SettingController::onCloseAboutClicked() {
  auto ads = G::AdsService();
  // The profile is asked at closing time, so a player who needs no ads doesn't get the banner
  // back.
  if (G::ProfileService()->NeedShowAds()) {
    ads->ShowBanner();
  } else {
    ads->HideBanner();
  }
  AboutPopup->SetActive(false);
}

void SettingController::onAboutCloseClicked() { AboutPopup->SetActive(false); }

void SettingController::onCreditsClicked() { CreditsPopup->SetActive(true); }
void SettingController::onCloseCreditClicked() { CreditsPopup->SetActive(false); }
void SettingController::onRateClicked() { RatePopup->SetActive(true); }
void SettingController::onCloseRateClicked() { RatePopup->SetActive(false); }
void SettingController::onMoreAppClicked() { MoreAppPopup->SetActive(true); }
void SettingController::onCloseMoreAppClicked() { MoreAppPopup->SetActive(false); }

void SettingController::onRateAppClicked() { Application::OpenURL(C::Link::LinkRateAppAndroid()); }
void SettingController::onTermOfUseClicked() { Application::OpenURL(C::Link::LinkTermOfUse()); }
void SettingController::onPrivacyPolicyClicked() { Application::OpenURL(C::Link::LinkPrivacyPolicy()); }

// The tap is tracked first, since opening a link can send the app to the background.
void SettingController::onOpenApp1Click() {
  Utils::TrackingManager::TrackMoreAppWeatherClick();
  Application::OpenURL(C::Link::LinkWeatherApp());
}

void SettingController::onOpenApp2Click() {
  Utils::TrackingManager::TrackMoreAppAlarmClick();
  Application::OpenURL(C::Link::LinkArlarmApp());
}

// Hears changes made after OnActive; the starting state was set before this was subscribed.
void SettingController::onMusicChanged(bool isOn, UI::XToggle&) {
  G::AudioPlayer()->SetIsEnableMusic(isOn);
  updateTextButtonMusic(isOn);
}

void SettingController::onSoundChanged(bool isOn, UI::XToggle&) {
  G::AudioPlayer()->SetIsEnableSound(isOn);
  updateTextButtonSound(isOn);
}

void SettingController::updateTextButtonMusic(bool vl) { lbMusic->SetValue(vl ? "On" : "Off"); }
void SettingController::updateTextButtonSound(bool vl) { lbSound->SetValue(vl ? "On" : "Off"); }

}  // namespace Scenes::Popups
