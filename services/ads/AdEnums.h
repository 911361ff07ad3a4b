/*
 * Scoped enums with fixed numbers for the advert code; a zero-initialised value reads as Top,
 * Banner, Invalid or Unknown.
 */
#pragma once

namespace Framework::Interface::Ads {

enum class IAdPosition { Top = 0, Bottom = 1, Custom = 2 };
enum class IAdSize { Banner = 0, MediumRectangle = 1, IABBanner = 2, Leaderboard = 3, SmartBanner = 4, Custom = 5 };
enum class IAdType { Invalid = 0, Admob = 1, Facebook = 2, Vungle = 3, AdColony = 4, Applovin = 5, EngineAds = 6 };
enum class IAdGender { Unknown = 0, Male = 1, Female = 2 };

}  // namespace Framework::Interface::Ads
