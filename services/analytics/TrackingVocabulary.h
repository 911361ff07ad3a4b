/*
 * Declares the fixed texts that TrackingManager sends to the analytics services or looks up in the
 * settings, and one number, the default click price. TrackingManager inherits the outer struct,
 * which is how its methods can write EventName or CPC without a prefix. An event takes its name
 * from EventName and its keys from EventParam; the remaining groups mostly supply values for those
 * keys. All of it is compile-time constant, so it holds no state and can be used before Init.
 */
#pragma once

namespace Utils {

// The names agreed with the analytics services, reached as TrackingManager::EventName and so on. Their reports
// match on the exact text, so a spelling here is never corrected.
struct TrackingVocabulary {
  // Two styles live side by side: capitals with underscores, and the advert events from SHOW_ADS
  // to COMPLETE_REWARDED_AD written like "ShowAds". The constant's name is therefore no guide to
  // the text sent; search a report for the value.
  struct EventName {
    static constexpr const char* FIRST_LAUNCH = "FIRST_LAUNCH";
    static constexpr const char* FIRST_INTERACTION = "FIRST_INTERACTION";
    static constexpr const char* FIRST_GAMEOVER = "FIRST_GAMEOVER";
    static constexpr const char* FIRST_GAMEOVER_DAY_1 = "FIRST_GAMEOVER_DAY_1";
    static constexpr const char* NEW_GAME_START = "NEW_GAME_START";
    static constexpr const char* TUTO_START = "TUTO_START";
    static constexpr const char* TUTO_COMPLETE = "TUTO_COMPLETE";
    // One name serves every step; the step's number travels in STEP_INDEX.
    static constexpr const char* TUTO_STEP = "TUTO_STEP";
    static constexpr const char* SCREEN_VIEW = "SCREEN_VIEW";
    static constexpr const char* BUTTON_TAP = "BUTTON_TAP";
    static constexpr const char* RATING = "RATING";
    static constexpr const char* PUSH_NOTIFICATION_RESULT = "PUSH_NOTIFICATION_RESULT";
    static constexpr const char* SESSION_START_MAIN = "SESSION_START_MAIN";
    static constexpr const char* SESSION_END_MAIN = "SESSION_END_MAIN";
    static constexpr const char* RESOURCE_SPEND = "RESOURCE_SPEND";
    static constexpr const char* RESOURCE_EARN = "RESOURCE_EARN";
    // Sent straight after SHOW_INTERSTITIAL, SHOW_REWARDED_AD or SHOW_BANNER, so one advert shown
    // gives two events.
    static constexpr const char* SHOW_ADS = "ShowAds";
    static constexpr const char* LOAD_BANNER_SUCCESS = "LoadBannerSuccess";
    static constexpr const char* LOAD_BANNER_FAILED = "LoadBannerFailed";
    static constexpr const char* SHOW_BANNER = "ShowBanner";
    static constexpr const char* LOAD_INTERSTITIAL_SUCCESS = "LoadInterstitialSuccess";
    static constexpr const char* LOAD_INTERSTITIAL_FAILED = "LoadInterstitialFailed";
    static constexpr const char* SHOW_INTERSTITIAL = "ShowInterstitial";
    static constexpr const char* CLOSE_INTERSTITIAL = "CloseInterstitial";
    static constexpr const char* LOAD_REWARDED_AD_SUCCESS = "LoadRewardedAdSuccess";
    static constexpr const char* LOAD_REWARDED_AD_FAILED = "LoadRewardedAdFailed";
    static constexpr const char* SHOW_REWARDED_AD = "ShowRewardedAd";
    static constexpr const char* CLOSE_REWARDED_AD = "CloseRewardedAd";
    static constexpr const char* CLICK_BANNER_AD = "ClickBannerAd";
    static constexpr const char* CLICK_INTERSTITIAL_AD = "ClickInterstitialAd";
    static constexpr const char* COMPLETE_REWARDED_AD = "CompleteRewardedAd";
    static constexpr const char* SEND_FEEDBACK_SUCCESS = "SEND_FEEDBACK_SUCCESS";
    static constexpr const char* SEND_FEEDBACK_FAIL = "SEND_FEEDBACK_FAIL";
    static constexpr const char* UNLOCK_PROGRESS = "UNLOCK_PROGRESS";
    static constexpr const char* DAY_1_RETURN = "DAY_1_RETURN";
    static constexpr const char* SESSION_START_MINI_GAME = "SESSION_START_MINI_GAME";
    static constexpr const char* GAMEOVER_MINI_GAME = "GAMEOVER_MINI_GAME";
    static constexpr const char* OMC_MINI_GAME = "OMC_MINI_GAME";
    static constexpr const char* DAILY_LEVEL_PROGRESS = "DAILY_LEVEL_PROGRESS";
    // Used as a prefix: TrackFinishTutorialPart adds the part's number, so part 1 goes out as
    // FINISH_TUTORIAL_PART1.
    static constexpr const char* FINISH_TUTORIAL_PART = "FINISH_TUTORIAL_PART";
    static constexpr const char* CROSS_PROMO_CLICK = "CROSS_PROMO_CLICK";
    static constexpr const char* MORE_APP_ALARM_CLICK = "MORE_APP_ALARM_CLICK";
    static constexpr const char* MORE_APP_WEATHER_CLICK = "MORE_APP_WEATHER_CLICK";
  };

  // Keys of the parameters. Several events share a key, as GAME_NAME is in both the start and the
  // game-over of a mini game, so a changed text here changes all of them.
  struct EventParam {
    static constexpr const char* SCORE = "SCORE";
    // Whole seconds; DURATION_RANGE_MINUTES gives the same time in half-minute bands.
    static constexpr const char* DURATION = "DURATION";
    static constexpr const char* STEP_INDEX = "STEP_INDEX";
    static constexpr const char* SCREEN_ID = "SCREEN_ID";
    static constexpr const char* TAB_ID = "TAB_ID";
    static constexpr const char* BUTTON_ID = "BUTTON_ID";
    static constexpr const char* RATE = "RATE";
    static constexpr const char* RESULT = "RESULT";
    // Sent as 1 or 0. With SESSION_START_MAIN it speaks of the main session, with
    // SESSION_START_MINI_GAME of the game named beside it.
    static constexpr const char* FIRST_SS_OF_DAY = "FIRST_SS_OF_DAY";
    static constexpr const char* TIME_OF_DAY = "TIME_OF_DAY";
    static constexpr const char* DURATION_RANGE_MINUTES = "DURATION_RANGE_MINUTES";
    static constexpr const char* ITEM_CATELOGY = "ITEM_CATELOGY";
    static constexpr const char* ITEM_NAME = "ITEM_NAME";
    static constexpr const char* NEW_BESTSCORE_TRIGGER = "NEW_BESTSCORE_TRIGGER";
    static constexpr const char* SCORE_RANGE = "SCORE_RANGE";
    static constexpr const char* AMOUNT_GOLD = "AMOUNT_GOLD";
    static constexpr const char* AMOUNT_SILVER = "AMOUNT_SILVER";
    static constexpr const char* TRIGGER_SOURCE = "TRIGGER_SOURCE";
    static constexpr const char* IS_ON = "IS_ON";
    static constexpr const char* AD_NETWORK = "ad_network";
    static constexpr const char* ACTION_NAME = "action_name";
    // Separate from SCREEN_ID: banner clicks use this key, screen views and resource earnings the
    // other.
    static constexpr const char* SCREEN_NAME = "screen_name";
    // The key a price is sent under; the CPC_VALUE_ names in CPC say where that price is looked
    // up.
    static constexpr const char* CPC_VALUE = "cpc_value";
    static constexpr const char* HIGH_SCORE = "HIGH_SCORE";
    static constexpr const char* DAY_0_TIME_SPEND = "DAY_0_TIME_SPEND";
    static constexpr const char* NUM_MINI_GAME = "NUM_MINI_GAME";
    static constexpr const char* GAME_NAME = "GAME_NAME";
    // Its value goes as text, unlike SCORE and the amounts, which go as integers.
    static constexpr const char* LEVEL = "LEVEL";
    static constexpr const char* FISHES = "FISHES";
  };

  // Values for BUTTON_ID. TrackTapButton takes any string, so a name typed by hand compiles too
  // and would be reported as a different button.
  struct ButtonName {
    static constexpr const char* BtPlayMiniGames = "bt_play_mini_games";
    static constexpr const char* BtShop = "bt_shop";
    static constexpr const char* BtStorage = "bt_storage";
    static constexpr const char* BtUtility = "bt_utility";
    static constexpr const char* BtMenu = "bt_menu";
    static constexpr const char* BtShowRoom = "bt_show_room";
    static constexpr const char* BtLuckyDraw = "bt_lucky_draw";
    static constexpr const char* BtFeedback = "bt_feedback";
    static constexpr const char* BtGiftsAwait = "bt_gifts_await";
    static constexpr const char* BtFishShop = "bt_fish_shop";
  };

  // Cost per click.
  struct CPC {
    // This and the next two are settings keys, not prices: CostPerClick reads the number stored
    // under them.
    static constexpr const char* CPC_VALUE_BANNER = "cpc_value_banner_android";
    static constexpr const char* CPC_VALUE_INTERSTITIAL = "cpc_value_interstitial_android";
    static constexpr const char* CPC_VALUE_REWARDED_VIDEO = "cpc_value_rewarded_video_android";
    static constexpr const char* PLATFORM = "Android";
    static constexpr const char* LAST_CPC_DATA_DOWNLOAD_TIME = "last_cpc_data_time";
    // Sent under the same CPC_VALUE key as a stored price, with nothing to tell the two apart, so
    // it has to be in the same unit.
    static constexpr float DEFAULT_CPC_VALUE = 0.01f;
  };

  // Placement names for ACTION_NAME, split by format because TrackingManager keeps one current
  // name for each: SetInterstitialAction takes the first group, SetRewardedAdAction the second.
  struct AdsAction {
    struct Interstitial {
      static constexpr const char* GameOver = "gameover";
      static constexpr const char* Home = "home_pause";
      static constexpr const char* Replay = "replay_pause";
      static constexpr const char* HomeGameOver = "home_gameover";
      static constexpr const char* ShowGameOver = "show_gameover";
    };
    struct RewardedVideo {
      static constexpr const char* OMC = "watchads_omc";
      static constexpr const char* Shop = "watchads_shop";
      static constexpr const char* LuckyDraw = "watchads_lucky_draw";
      static constexpr const char* DoubleCoin = "watchads_double_coin";
      static constexpr const char* FreeFish = "watchads_free_fish";
    };
  };

  // Values for TRIGGER_SOURCE: Spend goes with RESOURCE_SPEND, Earn with RESOURCE_EARN.
  struct TriggerSource {
    struct Spend {
      // Differs from Earn::LuckyDraw, which is "lucky_draw", so the two are not interchangeable.
      // Exchange has the same text in both groups.
      static constexpr const char* LuckyDraw = "lucky";
      static constexpr const char* BuyObject = "buy_object";
      static constexpr const char* UnlockRoom = "unlock_room";
      static constexpr const char* Exchange = "exchange";
    };
    struct Earn {
      static constexpr const char* VideoAds = "video_ads";
      static constexpr const char* MiniGames = "mini_games";
      static constexpr const char* Objects = "objects";
      static constexpr const char* Exchange = "exchange";
      static constexpr const char* ShakeKivo = "shake_kivo_sticker";
      static constexpr const char* LuckyDraw = "lucky_draw";
    };
  };

  // Values for GAME_NAME. G2048 starts with a letter because an identifier cannot begin with a
  // digit, and its text keeps that letter.
  struct MiniGameNames {
    static constexpr const char* G2048 = "g2048";
    static constexpr const char* BlockPz = "block_pz";
    static constexpr const char* CirclePong = "circle_pong";
    static constexpr const char* Flappy = "flappy";
    static constexpr const char* Solitaire = "solitaire";
    static constexpr const char* StackJump = "stack_jump";
    static constexpr const char* Sudoku = "sudoku";
  };
};

}  // namespace Utils
