/*
 * Builds the lookup tables declared in the header and answers the calls that depend on the running
 * engine. The tables are filled during static initialization, so initializers of globals in other
 * source files must not rely on them.
 */
#include "framework/startup/C.h"

#include "platform/core/Engine.h"
#include "platform/settings/Config.h"

namespace C {

// Gold and Silver are the price and Reward is what it buys: ExtraLifeGold gives 3 for 5 gold,
// ExtraLifeSilver gives 1 for 2000 silver.
const std::map<std::string, ShopConfig::PriceReward> ShopConfig::Prices{
    {ShopItemId::ExtraLifeGold, {.Gold = 5, .Silver = 0, .Reward = 3}},
    {ShopItemId::DoubleCoin, {.Gold = 4, .Silver = 0, .Reward = 1}},
    {ShopItemId::VideoAds, {.Gold = 0, .Silver = 0, .Reward = 100}},
    {ShopItemId::WallPaper, {.Gold = 40, .Silver = 0, .Reward = 4}},
    {ShopItemId::Sticker, {.Gold = 40, .Silver = 0, .Reward = 3}},
    {ShopItemId::ExtraLifeSilver, {.Gold = 0, .Silver = 2000, .Reward = 1}},
};

// The packs split w_01 to w_12 into consecutive fours without overlap.
const std::map<std::string, std::vector<std::string>> ShopConfig::WallpaperPacks{
    {WallpaperPackIds[0], {"w_01", "w_02", "w_03", "w_04"}},
    {WallpaperPackIds[1], {"w_05", "w_06", "w_07", "w_08"}},
    {WallpaperPackIds[2], {"w_09", "w_10", "w_11", "w_12"}},
};

// The id has a padded number and the path has not: w_01 leads to w1.
const std::map<std::string, std::string> ResourcePaths::Wallpapers{
    {"w_01", "Images/Wallpapers/w1"},  {"w_02", "Images/Wallpapers/w2"},  {"w_03", "Images/Wallpapers/w3"},
    {"w_04", "Images/Wallpapers/w4"},  {"w_05", "Images/Wallpapers/w5"},  {"w_06", "Images/Wallpapers/w6"},
    {"w_07", "Images/Wallpapers/w7"},  {"w_08", "Images/Wallpapers/w8"},  {"w_09", "Images/Wallpapers/w9"},
    {"w_10", "Images/Wallpapers/w10"}, {"w_11", "Images/Wallpapers/w11"}, {"w_12", "Images/Wallpapers/w12"},
};

// The folder is asked of the engine on each call and nothing is cached here.
std::string FilePaths::Profile() {
  return (engine::Engine::Get().options().dataFolder / "218638612381263811112223").string();
}

std::string Link::LinkRateApp() { return engine::Config::GetString("links.rate_app"); }
std::string Link::LinkRateAppAndroid() { return engine::Config::GetString("links.rate_app_android"); }
std::string Link::LinkWeatherApp() { return engine::Config::GetString("links.weather_app"); }
std::string Link::LinkArlarmApp() { return engine::Config::GetString("links.alarm_app"); }
std::string Link::LinkPrivacyPolicy() { return engine::Config::GetString("links.privacy_policy"); }
std::string Link::LinkTermOfUse() { return engine::Config::GetString("links.terms_of_use"); }

}  // namespace C
