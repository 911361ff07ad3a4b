#pragma once
#include <string>

#include "platform/core/DateTime.h"
#include "services/analytics/Parameters.h"
#include "services/analytics/TrackingVocabulary.h"

namespace Qx {
class Controller;
}

namespace Utils {

// One operation for each kind of analytics event. Sending one before Init throws InvalidStateError; a failing
// back-end never reaches the caller. Main thread only.
class TrackingManager : public TrackingVocabulary {
 public:
  // Once per run. From then on every screen that opens is reported without its own doing.
  static void Init();
  static bool IsInitialized();

  // The placement names sent with advert events. Set one before showing the advert; it stays until set again.
  static const std::string& InterstitialAction();
  static void SetInterstitialAction(std::string action);
  static const std::string& RewardedAdAction();
  static void SetRewardedAdAction(std::string action);
  static const std::string& CurrentAdNetwork();

  static void TrackTapButton(const std::string& btName);
  static void TrackOpenScreen(const std::string& scrName);
  static void TrackSessionStart(int hour);
  static void TrackSessionEnd(int durationInSeconds);
  static void TrackDay1Return(int durationInSeconds, int numMiniGames);
  static void TrackResourceSpend(const std::string& triggerSource, int gold, int silver);
  static void TrackResourceEarn(const std::string& triggerSource, const std::string& sceneName, int gold, int silver);
  static void TrackSessionStartMiniGame(const std::string& gameName);
  static void TrackGameoverMiniGame(const std::string& gameName, int durationInSeconds, int score, int fishes);
  // OMC: one more chance.
  static void TrackOMCMiniGame(const std::string& gameName, int durationInSeconds);
  static void TrackDailyLevelProgress(int level, const std::string& gameName);
  static void TrackFinishTutorialPart(int part);
  static void TrackCrossPromoClick();
  static void TrackMoreAppAlarmClick();
  static void TrackMoreAppWeatherClick();
  static void TrackRating(int stars);
  static void TrackPushNotifResult(bool isSuccess);
  static void TrackTutorialStart();
  static void TrackTutorialStep(int step);
  static void TrackTutorialComplete();
  static void TrackSendFeedbackSuccess();
  static void TrackSendFeedbackFail();

  // Handlers for the advert service's events; `adNetwork` is the mediation adapter's class name.
  static void TrackShowInterstitial(const std::string& adNetwork);
  static void TrackCloseInterstitial(const std::string& adNetwork);
  static void TrackClickInterstitialAd(const std::string& adNetwork);
  static void TrackShowRewardedAd(const std::string& adNetwork);
  static void TrackCloseRewardedAd(const std::string& adNetwork);
  static void TrackCompleteRewardedAd(const std::string& adNetwork);
  static void TrackClickBannerAd(const std::string& adNetwork);
  static void TrackLoadBannerSuccess(const std::string& adNetwork);
  static void TrackLoadBannerFailed(const std::string& error);
  static void TrackLoadInterstitialSuccess(const std::string& adNetwork);
  static void TrackLoadInterstitialFailed(const std::string& error);
  static void TrackLoadRewardedAdSuccess(const std::string& adNetwork);
  static void TrackLoadRewardedAdFailed(const std::string& error);
  static void TrackShowBanner();

  static void StartMiniGame(const std::string& gameName);
  // Whole seconds of game time; never negative, though the start time may be one left by an earlier scene.
  static int GetDurationFromStartMiniGame(const std::string& gameName);
  // Throws FormatError when the stored text is not a date.
  static engine::DateTime GetJoinDate();

  static float PriceStringToFloat(const std::string& s, float default_value);
  static float GetCPCByCountry(const std::string& country, const std::string& adFormat, const std::string& platform);

  // The screen id, or "unknown".
  static std::string convertScreenName(const std::string& sceneName);
  // To the half minute above: up to 30 s is 0.5, up to 59 s is 1, 60 s is 1.5.
  static float getMinuteRange(int seconds);
  static int getScoreRange(int score);
  static std::string makeStandardString(std::string str);
  // A name given again replaces the value and keeps its first place.
  static QTracking::Parameters buildParameters(const QTracking::Parameters& keyValues);

 private:
  static void logEvent(const std::string& eventName);
  static void logEvent(const std::string& eventName, const QTracking::Parameters& keyValues);
  static void onOpenScene(Qx::Controller& ctrl);
  // Remembers the network, because some events arrive without one.
  static std::string getAdNetworkName(const std::string& adNetwork);
  // Asking uses the day's first session up.
  static bool isFirstSessionOfDay();
  static bool isFirstSessionOfDayMiniGame(const std::string& gameName);
};

}  // namespace Utils
