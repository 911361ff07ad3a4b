#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "framework/audio/AudioPlayer.h"
#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "hub/settings/CrossPromo.h"
#include "hub/settings/FeedbackController.h"
#include "hub/settings/Rates.h"
#include "hub/settings/SettingController.h"
#include "hub/settings/UtilityController.h"
#include "framework/utils/TextHelper.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/sdk/ads/view/AdLayer.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/InputField.h"
#include "tests/support/HubScreens.h"
#include "tests/support/Shot.h"

namespace Scenes::Popups {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct Popups : testing::Test {
  // The scenes are registered before Home is opened at the end, so a test may open any of them
  // straight away. The save is a parameter with a finished tutorial as its default.
  explicit Popups(const std::string& profile = R"({"TutorialStep":3})") {
    test_support::StartHub(host, profile);
    test_support::RegisterStandIns({C::Scenes::Home});
    SceneLoader::Register(C::Scenes::Popups::Settings, SettingController::Build);
    SceneLoader::Register(C::Scenes::Popups::Rate, Rates::Build);
    SceneLoader::Register(C::Scenes::Popups::CrossPromo, CrossPromo::Build);
    SceneLoader::Register(C::Scenes::Popups::Feedback, FeedbackController::Build);
    SceneLoader::Register(C::Scenes::Utility, UtilityController::Build);
    // Keeps each address in order and reports success, so nothing leaves the test. The handler
    // holds this fixture's pointer and must not be called after the fixture is gone.
    Device::Get().openLink = [this](const std::string& url) {
      links.push_back(url);
      return true;
    };
    test_support::OpenScene(host, C::Scenes::Home);
  }

  void Open(const std::string& name) {
    Qx::SceneManager::View(name, false, true);
    test_support::SettleScreens(host);
  }
  std::string TopName() const { return Qx::SceneManager::Top()->SceneName(); }
  // An object that does not exist counts as not shown, so a misspelt name passes a check for
  // false.
  bool Shown(const char* name) const {
    const GameObject* object = GameObject::FindInWorld(name);
    return object && object->activeInHierarchy();
  }
  // Unlike Shown, this needs the object and its text to exist; a wrong name is a null dereference.
  std::string Label(const char* name) const { return GameObject::FindInWorld(name)->GetComponent<UI::XText>()->Value(); }
  void Tap(const char* target) {
    // A failed ASSERT leaves only this helper. The test is marked as failed but goes on with its
    // next line.
    ASSERT_TRUE(host.TapOn(target)) << target;
    host.Step();
  }

  HeadlessHost host;
  std::vector<std::string> links;
};

TEST_F(Popups, SettingsShowTheSwitchesAsTheyAreAndEachFlipStoresAndRelabelsAtOnce) {
  // Music is switched off before the screen opens, so the two switches start in different states
  // and a screen that always showed "On" would be caught.
  G::AudioPlayer()->SetIsEnableMusic(false);
  const int music = TimesPlayed("maingame_bg_music");
  Open(C::Scenes::Popups::Settings);
  auto& settings = *GameObject::FindInWorld(C::Scenes::Popups::Settings)->GetComponent<SettingController>();
  EXPECT_FALSE(settings.MusicToggle->IsOn());
  EXPECT_EQ(Label("lbMusic"), "Off");
  EXPECT_TRUE(settings.SoundToggle->IsOn());
  EXPECT_EQ(Label("lbSound"), "On");
  EXPECT_THAT(Label("lbVersion"), HasSubstr("Version "));
  EXPECT_FALSE(Shown("MoreAppBt"));
  test_support::Shot("settings");

  Tap("MusicToggle");
  EXPECT_EQ(Label("lbMusic"), "On");
  // Read straight after the tap, with the screen still open: the value must not wait for the popup
  // to close.
  EXPECT_EQ(Settings().GetInt("is_enable_music"), 1);
  Tap("MusicToggle");
  EXPECT_EQ(Label("lbMusic"), "Off");
  EXPECT_EQ(Settings().GetInt("is_enable_music"), 0);
  Tap("SoundToggle");
  EXPECT_EQ(Label("lbSound"), "Off");
  EXPECT_EQ(Settings().GetInt("is_enable_sound"), 0);
  Tap("SoundToggle");
  EXPECT_EQ(Settings().GetInt("is_enable_sound"), 1);
  EXPECT_GE(TimesPlayed("maingame_bg_music"), music) << "the music came back with its switch";

  Tap("BackBtn");
  test_support::SettleScreens(host);
  EXPECT_EQ(TopName(), C::Scenes::Home);
}

TEST_F(Popups, SubPanelsOpenAndCloseAndAboutMindsTheBanner) {
  Open(C::Scenes::Popups::Settings);
  struct Case {
    const char *open, *panel, *close;
  };
  // Each row names the button that opens a panel, the panel, and the button that closes it. About
  // is tested apart because it also changes the banner.
  for (const Case& c : {Case{"LanguageBt", "LanguagePopup", "CloseLanguageBt"},
                        Case{"CreditsBt", "CreditsPopup", "CloseCreditBt"},
                        Case{"RateBt", "RatePopup", "CloseRateBt"}}) {
    Tap(c.open);
    EXPECT_TRUE(Shown(c.panel)) << c.panel;
    test_support::Shot(std::string("settings-") + c.panel);
    Tap(c.close);
    EXPECT_FALSE(Shown(c.panel)) << c.panel;
  }
  G::AdsService()->SetAutoLoadAndShowBanner(true);
  host.Advance(3);
  // Without a banner on the screen first, the check that About hides it would prove nothing.
  ASSERT_TRUE(ads::AdLayer::Get().banner());
  Tap("AboutBtn");
  EXPECT_TRUE(Shown("AboutPopup"));
  EXPECT_FALSE(ads::AdLayer::Get().banner()) << "about hides the banner";
  test_support::Shot("settings-AboutPopup");
  Tap("CloseAboutBt");
  host.Step();
  EXPECT_FALSE(Shown("AboutPopup"));
  // Closing the panel has to bring the banner back, not just leave it allowed.
  EXPECT_TRUE(ads::AdLayer::Get().banner()) << "the gate is open at step 3";
}

TEST_F(Popups, EveryLinkGoesToTheDeviceWithItsEvent) {
  Open(C::Scenes::Popups::Settings);
  auto& settings = *GameObject::FindInWorld(C::Scenes::Popups::Settings)->GetComponent<SettingController>();
  Tap("TermOfUseBt");
  Tap("PrivacyPolicyBt");
  Tap("RateBt");
  Tap("RateAppBt");
  // These two handlers are called directly, not through a tap, and they are the ones whose
  // analytics events are checked below.
  settings.onOpenApp1Click();
  settings.onOpenApp2Click();
  // ElementsAre also compares the order, so the list follows the calls above one by one; opening
  // the rate panel itself adds no link.
  EXPECT_THAT(links, ElementsAre(C::Link::LinkTermOfUse(), C::Link::LinkPrivacyPolicy(), C::Link::LinkRateAppAndroid(),
                                 C::Link::LinkWeatherApp(), C::Link::LinkArlarmApp()));
  const auto events = test_support::AnalyticsEvents();
  EXPECT_THAT(events, Contains(HasSubstr("MORE_APP_WEATHER_CLICK")));
  EXPECT_THAT(events, Contains(HasSubstr("MORE_APP_ALARM_CLICK")));

  // From here the device refuses links. A refusal must be logged as an error and leave the player
  // on the settings screen.
  Device::Get().openLink = [](const std::string&) { return false; };
  Tap("RateAppBt");
  EXPECT_TRUE(host.log().Contains(LogLevel::Error, "Could not open"));
  EXPECT_EQ(TopName(), C::Scenes::Popups::Settings) << "nothing else happens";
}

TEST_F(Popups, RateStoresOneAndOpensTheStoreNoStoresTenAndZero) {
  Open(C::Scenes::Popups::Rate);
  test_support::Shot("rate");
  Tap("RateBt");
  test_support::SettleScreens(host);
  EXPECT_EQ(Settings().GetInt(C::PlayerPrefKeys::Rate::IsRateApp), 1);
  EXPECT_THAT(links, ElementsAre(C::Link::LinkRateAppAndroid()));
  EXPECT_EQ(TopName(), C::Scenes::Home);

  // Starts from 5, so the 0 read after No shows a real reset and not a value that was never set.
  Settings().SetInt(C::PlayerPrefKeys::Rate::CountOpenApp, 5);
  Open(C::Scenes::Popups::Rate);
  Tap("NoBtn");
  test_support::SettleScreens(host);
  EXPECT_EQ(Settings().GetInt(C::PlayerPrefKeys::Rate::AmountOpenAppShowRate), 10);
  EXPECT_EQ(Settings().GetInt(C::PlayerPrefKeys::Rate::CountOpenApp), 0);
  EXPECT_EQ(TopName(), C::Scenes::Home);
}

TEST_F(Popups, CrossPromotionOpensTheOtherAppAndRemembersIt) {
  Open(C::Scenes::Popups::CrossPromo);
  test_support::Shot("crosspromo");
  Tap("OpenAppBt");
  test_support::SettleScreens(host);
  // The stored 1 is what remembers the visit after the popup has closed.
  EXPECT_EQ(Settings().GetInt(C::PlayerPrefKeys::CrossPromo::OpenCrossPromo), 1);
  EXPECT_THAT(links, ElementsAre(C::Link::LinkWeatherApp()));
  EXPECT_THAT(test_support::AnalyticsEvents(), Contains(HasSubstr("CROSS_PROMO_CLICK")));
  EXPECT_EQ(TopName(), C::Scenes::Home);
}

struct Feedback : Popups {
  Feedback() {
    auto data = std::make_shared<FeedbackController::Data>();
    // Counts how often the form reports its closing, so a callback that ran twice would show as 2.
    data->OnClose = [this] { ++closed; };
    Qx::SceneManager::View(C::Scenes::Popups::Feedback, false, true, data);
    test_support::SettleScreens(host);
    // Looked up only after the screen has settled, when the form exists; the pointer is used by
    // the tests that follow.
    form = GameObject::FindInWorld(C::Scenes::Popups::Feedback)->GetComponent<FeedbackController>();
  }
  void Type(const std::string& email, const std::string& content) {
    form->Email->SetText(email);
    form->Content->SetText(content);
  }
  int closed = 0;
  FeedbackController* form = nullptr;
};

TEST_F(Feedback, AnEmailNeedsAnAtAndTheMessageFortyUtf16Units) {
  struct Case {
    std::string email, content;
    bool passes;
  };
  // One short of the limit of 40, to test the boundary from below.
  const std::string thirtyNine(39, 'a');
  const Case cases[] = {{"kivo.example", std::string(40, 'a'), false},
                        {"kivo@example", thirtyNine, false},
                        {"kivo@example", std::string(40, 'a'), true},
                        {"kivo@example", std::string(38, 'a') + "\xF0\x9F\x90\x88", true},  // a cat is two units
                        {"kivo@example", std::string(38, 'a') + "\xC3\xA9", false}};       // é is one
  for (const Case& c : cases) {
    Type(c.email, c.content);
    EXPECT_EQ(form->checkFeedback(), c.passes) << c.email << " " << c.content.size();
    // A second between the cases is longer than the 0.69 s within which the next test sees a flash
    // end, so one case does not run into another.
    host.Advance(1);
  }
}

TEST_F(Feedback, BadFieldsFlashRedThreeTimesOnTheRealClockEvenWhenTheGameIsPaused) {
  Type("nobody", "too short");
  // With the time scale at 0 a flash driven by game time would never move, so this proves that it
  // uses unscaled time.
  Time::SetTimeScale(0);
  Tap("SendBtn");
  EXPECT_FALSE(Shown("ThankYouPopup"));
  EXPECT_EQ(form->EmailPlaceholder->Value(), Utils::TextHelper::GetTextByKey("email_invalid"));
  // Early enough to fall in the first red phase. The next wait ends at 0.09 + 0.6 = 0.69 s, when
  // the whole flash must be over.
  host.Advance(0.09);
  // Red at full and green below 0.3, so a field in a pale or white colour does not count.
  const auto reddened = [](const Image& image) { return image.color.r == 1 && image.color.g < 0.3f; };
  EXPECT_TRUE(reddened(*form->Email->GetComponent<Image>()));
  EXPECT_TRUE(reddened(*form->Content->GetComponent<Image>())) << "both flash together";
  test_support::Shot("feedback-flash");
  host.Advance(0.6);
  // The colour must return to exactly the one the form remembered, or repeated mistakes would
  // slowly tint the field.
  EXPECT_EQ(form->Email->GetComponent<Image>()->color, form->_emailColor);
  EXPECT_EQ(form->EmailPlaceholder->Value(), "Enter Email...");
  EXPECT_EQ(form->Content->text(), "too short") << "the player's words come back";
  // Time has to run again before the successful sending and closing below.
  Time::SetTimeScale(1);

  Type("kivo@example", std::string(45, 'k'));
  Tap("SendBtn");
  EXPECT_TRUE(Shown("ThankYouPopup"));
  EXPECT_FALSE(Shown("FeedbackPopup"));
  test_support::Shot("feedback-thanks");
  // The message is 45 times the letter k, so a run of eight finds even a shortened copy of it in
  // the log.
  EXPECT_FALSE(host.log().Contains(LogLevel::Info, "kkkkkkkk")) << "the texts are never logged";
  Tap("OkBtn");
  test_support::SettleScreens(host);
  // Sending alone does not close the form; the callback runs once, after the OK on the thank-you
  // panel.
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(TopName(), C::Scenes::Home);
}

TEST_F(Popups, OnlyTheFeedbackFormHearsTheBackKey) {
  for (const char* name : {C::Scenes::Popups::Settings, C::Scenes::Popups::Rate, C::Scenes::Popups::CrossPromo,
                           C::Scenes::Utility}) {
    Open(name);
    host.Press(Key::Back);
    test_support::SettleScreens(host);
    EXPECT_EQ(TopName(), name);
    // The screen ignored the key, so it is closed from code to keep it from lying under the next
    // one.
    Qx::SceneManager::Close(false);
    test_support::SettleScreens(host);
  }
  // Opened without a record here, so closing by the back key must also work with no callback
  // given.
  Open(C::Scenes::Popups::Feedback);
  host.Press(Key::Back);
  test_support::SettleScreens(host);
  EXPECT_EQ(TopName(), C::Scenes::Home);
}

TEST_F(Popups, TheUtilityPagesGrowAsTheyComeIntoView) {
  Open(C::Scenes::Utility);
  auto& utility = *GameObject::FindInWorld(C::Scenes::Utility)->GetComponent<UtilityController>();
  test_support::Shot("utility");
  struct Case {
    float x, first, second;
    const char* indicator;
  };
  // Each page shrinks by 0.2 times its distance from the view: at x 0.5 both are half a page away,
  // 1 - 0.2 x 0.5 = 0.9. The indicator already changes to the second page at that midpoint.
  for (const Case& c : {Case{0, 1, 0.8f, "1/2"}, Case{0.5f, 0.9f, 0.9f, "2/2"}, Case{1, 0.8f, 1, "2/2"}}) {
    utility.onScrolling({c.x, 0});
    EXPECT_FLOAT_EQ(utility.listItem[0]->localScale().x, c.first) << c.x;
    EXPECT_FLOAT_EQ(utility.listItem[1]->localScale().x, c.second) << c.x;
    EXPECT_EQ(Label("lbIndicator"), c.indicator);
  }
  Tap("OpenApp1Bt");
  EXPECT_THAT(links, ElementsAre(C::Link::LinkWeatherApp()));
  // The same link from the settings screen does send this event, so the check keeps the two
  // screens apart.
  EXPECT_THAT(test_support::AnalyticsEvents(), testing::Not(Contains(HasSubstr("MORE_APP_WEATHER_CLICK")))) << "no analytics here";
}

}  // namespace
}  // namespace Scenes::Popups
