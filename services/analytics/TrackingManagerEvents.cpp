// The events of TrackingManager: their names, and their parameters in the order the services receive them.
#include "framework/scenes/SceneManager.h"
#include "platform/core/LocalClock.h"
#include "platform/settings/SettingsStore.h"
#include "services/analytics/TrackingManager.h"

namespace Utils {
namespace {

using Param = TrackingManager::EventParam;

// The price is read from the settings at the moment of the event, so a newly stored one counts
// from the next event on. With none stored the result is DEFAULT_CPC_VALUE, 0.01.
float CostPerClick(const char* key) {
  return engine::Settings().GetFloat(key, TrackingManager::CPC::DEFAULT_CPC_VALUE);
}

}  // namespace

void TrackingManager::TrackTapButton(const std::string& btName) {
  logEvent(EventName::BUTTON_TAP, {{Param::BUTTON_ID, btName}});
}

// The caller's text goes under SCREEN_ID as given; unlike the banner click, this path applies no
// convertScreenName.
void TrackingManager::TrackOpenScreen(const std::string& scrName) {
  logEvent(EventName::SCREEN_VIEW, {{Param::SCREEN_ID, scrName}});
}

// Call it once for each session: asking isFirstSessionOfDay changes its next answer, so a second
// call on the same day sends 0 for FIRST_SS_OF_DAY. The hour is the caller's, not read from a
// clock here.
void TrackingManager::TrackSessionStart(int hour) {
  logEvent(EventName::SESSION_START_MAIN,
           {{Param::FIRST_SS_OF_DAY, isFirstSessionOfDay() ? 1 : 0}, {Param::TIME_OF_DAY, hour}});
}

// Sends the exact seconds with their half-minute band beside them: 45 gives DURATION 45 and a
// range of 1, while 60 gives 1.5.
void TrackingManager::TrackSessionEnd(int durationInSeconds) {
  logEvent(EventName::SESSION_END_MAIN,
           {{Param::DURATION, durationInSeconds}, {Param::DURATION_RANGE_MINUTES, getMinuteRange(durationInSeconds)}});
}

// Both totals are the caller's; nothing is counted here. The time is in seconds and has no minute
// band.
void TrackingManager::TrackDay1Return(int durationInSeconds, int numMiniGames) {
  logEvent(EventName::DAY_1_RETURN,
           {{Param::DAY_0_TIME_SPEND, durationInSeconds}, {Param::NUM_MINI_GAME, numMiniGames}});
}

// Both amounts are in every event, so a purchase in gold alone still carries the 0 passed for
// silver.
void TrackingManager::TrackResourceSpend(const std::string& triggerSource, int gold, int silver) {
  logEvent(EventName::RESOURCE_SPEND,
           {{Param::TRIGGER_SOURCE, triggerSource}, {Param::AMOUNT_GOLD, gold}, {Param::AMOUNT_SILVER, silver}});
}

// The scene's name goes under SCREEN_ID, which TrackOpenScreen fills too, so the two need the same
// spelling to be matched in a report.
void TrackingManager::TrackResourceEarn(const std::string& triggerSource, const std::string& sceneName, int gold,
                                        int silver) {
  logEvent(EventName::RESOURCE_EARN, {{Param::TRIGGER_SOURCE, triggerSource},
                                      {Param::SCREEN_ID, sceneName},
                                      {Param::AMOUNT_GOLD, gold},
                                      {Param::AMOUNT_SILVER, silver}});
}

// The first-session flag is asked for by game name, apart from the main session's. The hour is
// read from the local clock here, whereas TrackSessionStart takes it as an argument.
void TrackingManager::TrackSessionStartMiniGame(const std::string& gameName) {
  logEvent(EventName::SESSION_START_MINI_GAME, {{Param::GAME_NAME, gameName},
                                                {Param::FIRST_SS_OF_DAY, isFirstSessionOfDayMiniGame(gameName) ? 1 : 0},
                                                {Param::TIME_OF_DAY, engine::LocalClock::Now().hour()}});
}

// The range is worked out from the same seconds as DURATION, so the two cannot disagree: a run of
// 30 s sends 30 and 0.5. The score goes exact, not through getScoreRange.
void TrackingManager::TrackGameoverMiniGame(const std::string& gameName, int durationInSeconds, int score, int fishes) {
  logEvent(EventName::GAMEOVER_MINI_GAME, {{Param::GAME_NAME, gameName},
                                           {Param::DURATION, durationInSeconds},
                                           {Param::DURATION_RANGE_MINUTES, getMinuteRange(durationInSeconds)},
                                           {Param::SCORE, score},
                                           {Param::FISHES, fishes}});
}

void TrackingManager::TrackOMCMiniGame(const std::string& gameName, int durationInSeconds) {
  logEvent(EventName::OMC_MINI_GAME, {{Param::GAME_NAME, gameName},
                                      {Param::DURATION, durationInSeconds},
                                      {Param::DURATION_RANGE_MINUTES, getMinuteRange(durationInSeconds)}});
}

// The level is sent as text, 7 as "7", so even a service that keeps numbers as numbers gets a
// string. Passing the int would change the parameter's type there.
void TrackingManager::TrackDailyLevelProgress(int level, const std::string& gameName) {
  logEvent(EventName::DAILY_LEVEL_PROGRESS, {{Param::LEVEL, std::to_string(level)}, {Param::GAME_NAME, gameName}});
}

// The number is joined to the name with no separator, so part 2 is sent as FINISH_TUTORIAL_PART2,
// an event of its own without parameters.
void TrackingManager::TrackFinishTutorialPart(int part) {
  logEvent(EventName::FINISH_TUTORIAL_PART + std::to_string(part));
}

void TrackingManager::TrackCrossPromoClick() { logEvent(EventName::CROSS_PROMO_CLICK); }
void TrackingManager::TrackMoreAppAlarmClick() { logEvent(EventName::MORE_APP_ALARM_CLICK); }
void TrackingManager::TrackMoreAppWeatherClick() { logEvent(EventName::MORE_APP_WEATHER_CLICK); }
void TrackingManager::TrackRating(int stars) { logEvent(EventName::RATING, {{Param::RATE, stars}}); }

void TrackingManager::TrackPushNotifResult(bool isSuccess) {
  logEvent(EventName::PUSH_NOTIFICATION_RESULT, {{Param::RESULT, isSuccess ? 1 : 0}});
}

void TrackingManager::TrackTutorialStart() { logEvent(EventName::TUTO_START); }

// Here the number travels in a parameter instead of the event's name: step 3 sends TUTO_STEP with
// STEP_INDEX "Step_3".
void TrackingManager::TrackTutorialStep(int step) {
  logEvent(EventName::TUTO_STEP, {{Param::STEP_INDEX, "Step_" + std::to_string(step)}});
}

void TrackingManager::TrackTutorialComplete() { logEvent(EventName::TUTO_COMPLETE); }
void TrackingManager::TrackSendFeedbackSuccess() { logEvent(EventName::SEND_FEEDBACK_SUCCESS); }
void TrackingManager::TrackSendFeedbackFail() { logEvent(EventName::SEND_FEEDBACK_FAIL); }

void TrackingManager::TrackShowInterstitial(const std::string& adNetwork) {
  logEvent(EventName::SHOW_INTERSTITIAL,
           {{Param::AD_NETWORK, getAdNetworkName(adNetwork)}, {Param::ACTION_NAME, InterstitialAction()}});
  // SHOW_ADS carries no parameters and follows interstitials, rewarded adverts and banners alike,
  // so it counts adverts shown of all three kinds.
  logEvent(EventName::SHOW_ADS);
}

// The placement is read again here, so setting a new one between show and close would give the two
// events different names.
void TrackingManager::TrackCloseInterstitial(const std::string& adNetwork) {
  logEvent(EventName::CLOSE_INTERSTITIAL,
           {{Param::AD_NETWORK, getAdNetworkName(adNetwork)}, {Param::ACTION_NAME, InterstitialAction()}});
}

void TrackingManager::TrackClickInterstitialAd(const std::string& adNetwork) {
  logEvent(EventName::CLICK_INTERSTITIAL_AD, {{Param::AD_NETWORK, getAdNetworkName(adNetwork)},
                                              {Param::ACTION_NAME, InterstitialAction()},
                                              {Param::CPC_VALUE, CostPerClick(CPC::CPC_VALUE_INTERSTITIAL)}});
}

void TrackingManager::TrackShowRewardedAd(const std::string& adNetwork) {
  logEvent(EventName::SHOW_REWARDED_AD,
           {{Param::AD_NETWORK, getAdNetworkName(adNetwork)}, {Param::ACTION_NAME, RewardedAdAction()}});
  logEvent(EventName::SHOW_ADS);
}

void TrackingManager::TrackCloseRewardedAd(const std::string& adNetwork) {
  logEvent(EventName::CLOSE_REWARDED_AD,
           {{Param::AD_NETWORK, getAdNetworkName(adNetwork)}, {Param::ACTION_NAME, RewardedAdAction()}});
}

// For rewarded adverts the price goes with completion, not with a click; TrackCloseRewardedAd
// sends none.
void TrackingManager::TrackCompleteRewardedAd(const std::string& adNetwork) {
  logEvent(EventName::COMPLETE_REWARDED_AD, {{Param::AD_NETWORK, getAdNetworkName(adNetwork)},
                                             {Param::ACTION_NAME, RewardedAdAction()},
                                             {Param::CPC_VALUE, CostPerClick(CPC::CPC_VALUE_REWARDED_VIDEO)}});
}

// A banner has no placement name. The scene current at the click is sent instead, as "unknown"
// when convertScreenName has no id for it.
void TrackingManager::TrackClickBannerAd(const std::string& adNetwork) {
  logEvent(EventName::CLICK_BANNER_AD, {{Param::AD_NETWORK, getAdNetworkName(adNetwork)},
                                        {Param::SCREEN_NAME, convertScreenName(Qx::SceneManager::CurrentSceneName())},
                                        {Param::CPC_VALUE, CostPerClick(CPC::CPC_VALUE_BANNER)}});
}

void TrackingManager::TrackLoadBannerSuccess(const std::string& adNetwork) {
  logEvent(EventName::LOAD_BANNER_SUCCESS, {{Param::AD_NETWORK, getAdNetworkName(adNetwork)}});
}

// The error text is dropped and getAdNetworkName is not called, so the remembered network stays as
// it was. The other two load failures work the same way.
void TrackingManager::TrackLoadBannerFailed(const std::string&) { logEvent(EventName::LOAD_BANNER_FAILED); }

void TrackingManager::TrackLoadInterstitialSuccess(const std::string& adNetwork) {
  logEvent(EventName::LOAD_INTERSTITIAL_SUCCESS, {{Param::AD_NETWORK, getAdNetworkName(adNetwork)}});
}

void TrackingManager::TrackLoadInterstitialFailed(const std::string&) { logEvent(EventName::LOAD_INTERSTITIAL_FAILED); }

void TrackingManager::TrackLoadRewardedAdSuccess(const std::string& adNetwork) {
  logEvent(EventName::LOAD_REWARDED_AD_SUCCESS, {{Param::AD_NETWORK, getAdNetworkName(adNetwork)}});
}

void TrackingManager::TrackLoadRewardedAdFailed(const std::string&) { logEvent(EventName::LOAD_REWARDED_AD_FAILED); }

void TrackingManager::TrackShowBanner() {
  logEvent(EventName::SHOW_BANNER);
  logEvent(EventName::SHOW_ADS);
}

}  // namespace Utils
