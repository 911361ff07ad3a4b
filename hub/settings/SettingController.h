/*
 * The popup's widgets are public handles that Build fills in, and the controller then works on
 * them between OnActive and OnHidden. OnActive follows most handles without a test, so Build has
 * to run first.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/scenes/Controller.h"
#include "framework/scenes/Data.h"
#include "framework/ui/LanguagePopup.h"
#include "framework/ui/XButton.h"
#include "framework/ui/XText.h"
#include "framework/ui/XToggle.h"
#include "platform/core/GameObject.h"

namespace Scenes::Popups {

// The settings: version, music and sound switches, the language, about, credits and rating panels, and links.
class SettingController : public Qx::Controller {
 public:
  struct Data : Qx::Data {};

  static void Build();

  // OnHidden walks its own list of these, so a newly wired button has to be added there as well.
  engine::Handle<UI::XButton> BackBtn, LanguageBt, AboutBtn, TermOfUseBt, WallpapersBt, RateBt, CreditsBt,
      PrivacyPolicyBt, MoreAppBt, RateAppBt, OpenApp1Bt, OpenApp2Bt, CloseLanguageBt, CloseCreditBt, CloseAboutBt,
      CloseRateBt, CloseMoreAppBt;
  engine::Handle<UI::XToggle> MusicToggle, SoundToggle;
  engine::Handle<UI::XText> lbVersion, lbSound, lbMusic;
  engine::Handle<engine::GameObject> LanguagePopup, CreditsPopup, AboutPopup, RatePopup, MoreAppPopup;
  // The component that sits on the LanguagePopup object. The controller switches the object on and
  // off, and this part handles the choice.
  engine::Handle<UI::LanguagePopup> languageChoice;

  std::string SceneName() const override;
  void OnActive(const Qx::DataPtr& data) override;
  void OnHidden() override;

  void onClose();
  void onChangeLang();
  void onLanguagePopupClosed();
  void onAboutClicked();
  void onCloseAboutClicked();
  void onAboutCloseClicked();
  void onTermOfUseClicked();
  void onWallpapersClicked() {}
  void onRateClicked();
  void onCloseRateClicked();
  void onCreditsClicked();
  void onCloseCreditClicked();
  void onPrivacyPolicyClicked();
  void onRateAppClicked();
  void onMoreAppClicked();
  void onCloseMoreAppClicked();
  void onOpenApp1Click();
  void onOpenApp2Click();
  void onMusicChanged(bool isOn, UI::XToggle& target);
  void onSoundChanged(bool isOn, UI::XToggle& target);
  // Writes the label only; the audio player's state is the caller's business.
  void updateTextButtonMusic(bool vl);
  void updateTextButtonSound(bool vl);

 private:
  void wire(UI::XButton& button, void (SettingController::*handler)());

  std::shared_ptr<Data> _data;
};

}  // namespace Scenes::Popups
