/*
 * Picks the analytics back-ends, forwards events to them through one TrackingHelper and turns raw
 * values into the names and ranges that events carry. The static methods share one TrackingState,
 * while start times, the join date and session days live in the settings store. Init has to run
 * before an event is logged, since the helper throws otherwise. Opened scenes arrive through
 * onOpenScene, which tracks those that have a screen id.
 */
#include "services/analytics/TrackingManager.h"

#include <algorithm>
#include <locale>
#include <map>
#include <sstream>

#include "framework/scenes/Controller.h"
#include "framework/scenes/ControllerSupporter.h"
#include "framework/startup/C.h"
#include "platform/core/LocalClock.h"
#include "platform/core/Log.h"
#include "platform/core/Shared.h"
#include "platform/core/Time.h"
#include "platform/sdk/EditorMode.h"
#include "platform/settings/SettingsStore.h"
#include "services/analytics/CompactDate.h"
#include "services/analytics/TrackingHelper.h"
#include "services/analytics/backends/AppsFlyerAnalytic.h"
#include "services/analytics/backends/ConsoleLogAnalytic.h"
#include "services/analytics/backends/FacebookAnalytic.h"
#include "services/analytics/backends/FirebaseAnalytic.h"
#include "services/analytics/backends/FlurryAnalytic.h"

namespace Utils {
namespace {

using engine::Settings;
using NameTable = std::map<std::string_view, std::string_view>;

constexpr const char* UnknownScreen = "unknown";
// Stands in when no join date is stored, as Parse would throw on an empty text.
constexpr const char* DefaultJoinDate = "20180127";

struct TrackingState {
  std::string InterstitialAction;
  std::string RewardedAdAction;
  bool IsInitialized = false;
  // Holds the last network named to getAdNetworkName, for calls that come without a name.
  std::string CurrentAdNetwork = "Unknown";
  QTracking::TrackingHelper _helper;
};

TrackingState& State() { return engine::Shared<TrackingState>(); }

std::string Lookup(const NameTable& table, std::string_view name, std::string_view fallback) {
  const auto found = table.find(name);
  return std::string(found == table.end() ? fallback : found->second);
}

// The name comes first: "pong" gives "pongstart_at_". Another form would no longer find start
// times already stored.
std::string StartTimeKey(const std::string& gameName) { return gameName + "start_at_"; }

// A stored day that cannot be read counts as long past, so that the session it marks is still reported.
engine::DateTime ParseOrDawn(const std::string& stored) {
  try {
    return CompactDate::Parse(stored);
  } catch (const engine::FormatError& error) {
    engine::Log::Warning(std::string("A stored session day is replaced: ") + error.what());
    return {};
  }
}

// Answers true at most once per key and day, because a true answer also stores the day. It is
// saved at once, so that a restart on the same day finds it.
bool ClaimFirstSessionOfDay(const std::string& key) {
  const engine::DateTime today = engine::LocalClock::Now().date();
  const std::string last = Settings().GetString(key);
  // Uses <= rather than == so that a clock set back opens no new day: with 20240310 stored, 9
  // March gives false.
  if (!last.empty() && today <= ParseOrDawn(last)) return false;
  Settings().SetString(key, CompactDate::Format(today));
  Settings().Save();
  return true;
}

}  // namespace

// Meant for one call per run: on a second one AddAnalytic throws, before the scene handler could
// be added twice.
void TrackingManager::Init() {
  QTracking::TrackingHelper& helper = State()._helper;
  // In editor mode a single back-end takes the place of the four others, so that they get no
  // events from there.
  if (engine::IsEditorMode()) {
    helper.AddAnalytic(std::make_shared<QTracking::ConsoleLogAnalytic>());
  } else {
    helper.AddAnalytic(std::make_shared<QTracking::FirebaseAnalytic>());
    helper.AddAnalytic(std::make_shared<QTracking::FlurryAnalytic>());
    helper.AddAnalytic(std::make_shared<QTracking::FacebookAnalytic>());
    helper.AddAnalytic(std::make_shared<QTracking::AppsFlyerAnalytic>());
  }
  Qx::ControllerSupporter::OnOpen().Add(&TrackingManager::onOpenScene);
  helper.Init();
  State().IsInitialized = true;
}

bool TrackingManager::IsInitialized() { return State().IsInitialized; }
const std::string& TrackingManager::InterstitialAction() { return State().InterstitialAction; }
void TrackingManager::SetInterstitialAction(std::string action) { State().InterstitialAction = std::move(action); }
const std::string& TrackingManager::RewardedAdAction() { return State().RewardedAdAction; }
void TrackingManager::SetRewardedAdAction(std::string action) { State().RewardedAdAction = std::move(action); }
const std::string& TrackingManager::CurrentAdNetwork() { return State().CurrentAdNetwork; }

void TrackingManager::StartMiniGame(const std::string& gameName) {
  Settings().SetFloat(StartTimeKey(gameName), engine::Time::timeSinceLevelLoad());
  Settings().Save();
}

int TrackingManager::GetDurationFromStartMiniGame(const std::string& gameName) {
  const float seconds = engine::Time::timeSinceLevelLoad() - Settings().GetFloat(StartTimeKey(gameName));
  // The level clock starts over with each level, so a stored start may lie ahead of it. Start 40
  // and now 12.5 give -27.5, which is raised to 0; start 10 and now 72.9 give 62.
  return static_cast<int>(std::max(0.0f, seconds));
}

engine::DateTime TrackingManager::GetJoinDate() {
  // The default covers a missing date only. A stored text that is not a date makes Parse throw
  // FormatError.
  return CompactDate::Parse(Settings().GetString(C::PlayerPrefKeys::JoinDate, DefaultJoinDate));
}

float TrackingManager::PriceStringToFloat(const std::string& s, float default_value) {
  std::istringstream in(s);
  // The classic locale fixes the decimal point as a dot, whatever the device's language.
  in.imbue(std::locale::classic());
  float price = 0;
  // The second read has to fail, which proves that nothing but blanks follows the number: "4.99"
  // gives 4.99, while "4.99 USD" and "$4.99" give default_value.
  if (std::string rest; in >> price && !(in >> rest)) return price;
  engine::Log::Info("Error parse float: '" + engine::Shortened(s) + "' is not a number");
  return default_value;
}

float TrackingManager::GetCPCByCountry(const std::string&, const std::string&, const std::string&) {
  return CPC::DEFAULT_CPC_VALUE;
}

std::string TrackingManager::convertScreenName(const std::string& sceneName) {
  namespace Scenes = C::Scenes;
  // Built once, on the first call. It holds views, so its texts must live for the whole run. A
  // scene without an entry gives UnknownScreen, which onOpenScene takes as the sign not to track
  // it.
  static const NameTable ScreenIds{
      {Scenes::Loading, "scr_loading"},
      {Scenes::Home, "scr_home"},
      {Scenes::Playground, "scr_playground"},
      {Scenes::MiniGameCollection, "scr_game_collection"},
      {Scenes::Shop, "scr_shop"},
      {Scenes::WallpaperPack, "scr_wallpaper"},
      {Scenes::Popups::DailyReward, "scr_daily_reward"},
      {Scenes::Popups::Settings, "scr_settings"},
      {Scenes::GachaMachine, "scr_gacha"},
      {Scenes::SpecialSticker, "scr_sticker"},
      {Scenes::LuckyDraw, "scr_lucky_draw"},
      {Scenes::MiniGames::FlappyBird, "scr_minigame_flappy"},
      {Scenes::MiniGames::StackJump, "scr_minigame_pillow"},
      {Scenes::MiniGames::G2048, "scr_minigame_2048"},
      {Scenes::MiniGames::CirclePong, "scr_minigame_pong"},
      {Scenes::MiniGames::Sudoku, "scr_minigame_sudoku"},
      {Scenes::MiniGames::BlockPuzzle, "scr_minigame_blockpz"},
  };
  return Lookup(ScreenIds, sceneName, UnknownScreen);
}

float TrackingManager::getMinuteRange(int seconds) {
  // Counts in half minutes, with the step after second 30: 30 gives 0.5, 31 gives 1.0, 60 gives
  // 1.5 and 91 gives 2.0.
  return static_cast<float>(seconds / 60) + (seconds % 60 < 31 ? 0.5f : 1.0f);
}

// Groups scores by tens: 0 to 9 give 0 and 57 gives 5.
int TrackingManager::getScoreRange(int score) { return score / 10; }

std::string TrackingManager::makeStandardString(std::string str) {
  std::ranges::replace(str, ' ', '_');
  return str;
}

QTracking::Parameters TrackingManager::buildParameters(const QTracking::Parameters& keyValues) {
  QTracking::Parameters parameters;
  for (const auto& entry : keyValues) {
    // A repeated name keeps its first place and takes its last value: a=1, b=2, a=3 becomes a=3,
    // b=2.
    const auto earlier = std::ranges::find(parameters, entry.first, &QTracking::Parameters::value_type::first);
    if (earlier == parameters.end()) {
      parameters.push_back(entry);
    } else {
      *earlier = entry;
    }
  }
  return parameters;
}

void TrackingManager::logEvent(const std::string& eventName) { State()._helper.LogEvent(eventName); }

void TrackingManager::logEvent(const std::string& eventName, const QTracking::Parameters& keyValues) {
  State()._helper.LogEvent(eventName, buildParameters(keyValues));
}

void TrackingManager::onOpenScene(Qx::Controller& ctrl) {
  const std::string screenId = convertScreenName(ctrl.SceneName());
  if (screenId != UnknownScreen) TrackOpenScreen(screenId);
}

std::string TrackingManager::getAdNetworkName(const std::string& adNetwork) {
  static const NameTable Networks{
      {"GADMAdapterGoogleAdMobAds", "Google"}, {"GADMAdapterVungleInterstitial", "Vungle"},
      {"GADMAdapterApplovin", "Applovin"},     {"GADMAdapterFacebook", "Facebook"},
      {"GADMAdapterChartboost", "Chartboost"}, {"GADMAdapterHouseAds", "House"},
  };
  // A name missing from the table is remembered as it stands. An empty one changes nothing, so the
  // previous network is returned.
  if (!adNetwork.empty()) State().CurrentAdNetwork = Lookup(Networks, adNetwork, adNetwork);
  return State().CurrentAdNetwork;
}

bool TrackingManager::isFirstSessionOfDay() {
  // Asking uses up the day's claim, so a caller that needs the answer twice has to keep it.
  return ClaimFirstSessionOfDay(C::PlayerPrefKeys::GameSession::SessionOfDay);
}

bool TrackingManager::isFirstSessionOfDayMiniGame(const std::string& gameName) {
  // The game's name extends the key, so that each named game has a claim of its own beside the
  // general one.
  return ClaimFirstSessionOfDay(C::PlayerPrefKeys::GameSession::SessionOfDay + gameName);
}

}  // namespace Utils
