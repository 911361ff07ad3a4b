/*
 * Holds the fixed asset paths, entry names and fallback numbers for adverts and the padded banner.
 * It contains no logic: the constants are inline, so every file that includes the header shares
 * one copy of each.
 */
#pragma once

// Names used by the advert and remote-configuration services. The advertising application id differs between
// deployments and is the engine::Config key "ads.app_id".
namespace Framework::C {

inline constexpr const char* iOSAdConfigurationPath = "Ads/iOSAdConfigurationData";
inline constexpr const char* androidAdConfigurationPath = "Ads/androidAdConfigurationData";
inline constexpr const char* AdConfigurationKey = "AdConfigurationKey";
// The names ending in "android" are different entries from the short padding names further down,
// so one set can't stand in for the other.
inline constexpr const char* Firebase_BannerIDKey = "kivoai_admob_banner_id_android";
inline constexpr const char* Firebase_InterstitialIDKey = "kivoai_admob_interstitial_id_android";
inline constexpr const char* Firebase_RewardedIDKey = "kivoai_admob_reward_id_android";
inline constexpr const char* Firebase_Use_Padding_Banner_Key = "kivoai_use_padding_banner_android";
inline constexpr const char* Firebase_Padding_Banner_X_Value_Key = "kivoai_padding_banner_x_value_android";
inline constexpr const char* Firebase_Padding_Banner_Y_Value_Key = "kivoai_padding_banner_y_value_android";
inline constexpr const char* Firebase_CPCDataUrl = "cpc_data_url";
inline constexpr const char* Use_Padding_Banner_Key = "use_padding_banner";
inline constexpr const char* Padding_Banner_X_Value_Key = "padding_banner_x_value";
inline constexpr const char* Padding_Banner_Y_Value_Key = "padding_banner_Y_value";
// Kept as an int like the two offsets below, not as a bool.
inline constexpr int DefaultUsePaddingBanner = 1;
inline constexpr int DefaultPaddingBannerXValue = 5;
inline constexpr int DefaultPaddingBannerYValue = 15;

}  // namespace Framework::C
