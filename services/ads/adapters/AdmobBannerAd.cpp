/*
 * Shows one Admob banner and works out its size and place from the screen. Create has to come
 * before Load, Show and Hide, which otherwise do nothing. Sizes and offsets go to the SDK in
 * density-independent units, while the screen and the paddings are in pixels, so the helpers
 * convert between the two.
 */
#include "services/ads/adapters/AdmobBannerAd.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "framework/startup/FrameworkC.h"
#include "platform/device/Screen.h"
#include "platform/settings/SettingsStore.h"
#include "services/ads/adapters/AdmobRequest.h"

namespace Framework::Service::Ads {
namespace {

using engine::Screen;
using engine::ads::AdDock;
using engine::ads::AdSize;

constexpr int ShortHeight = 32, RegularHeight = 50, TallHeight = 90;

// Halves go to the even neighbour. Clamped, because the paddings come from outside.
int Round(double value) {
  // Converting a double outside the range of int is undefined behaviour, so the value is limited
  // before the cast.
  constexpr double Limit = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::nearbyint(value), -Limit, Limit));
}

double Density() { return Screen::dpi() / static_cast<double>(engine::ads::BaselineDpi); }
// At least 1, because it serves as a divisor. A density of 0.4 would otherwise round to 0.
int WholeDensity() { return std::max(1, Round(Density())); }

// At a whole density of 2, a screen up to 800 pixels high gets 32, one up to 1440 gets 50 and a
// higher one 90.
int HeightForScreen() {
  if (Screen::height() <= 400 * WholeDensity()) return ShortHeight;
  return Screen::height() <= 720 * WholeDensity() ? RegularHeight : TallHeight;
}

AdSize ToAdmobSize(IAdSize size) {
  switch (size) {
    case IAdSize::MediumRectangle:
      return AdSize::MediumRectangle();
    case IAdSize::IABBanner:
      return AdSize::IABBanner();
    case IAdSize::Leaderboard:
      return AdSize::Leaderboard();
    case IAdSize::SmartBanner:
      return AdSize::SmartBanner();
    case IAdSize::Custom:
      return AdmobBannerAd::calculateAdSize(0);
    default:
      return AdSize::Banner();
  }
}

}  // namespace

void AdmobBannerAd::Create(const std::string& adUnitId, IAdSize adSize, IAdPosition position, const std::string&,
                           AdHandler onLoaded, AdHandler onFailedToLoad, AdHandler onAdLeavingApp) {
  // Removes the previous view before its handlers and the view itself are replaced.
  Destroy();
  onAdLoadedCB = std::move(onLoaded);
  onAdFailedCB = std::move(onFailedToLoad);
  onAdLeavingApplicationCB = std::move(onAdLeavingApp);

  const AdSize size = ToAdmobSize(adSize);
  // Positions other than Bottom and Custom dock at the top.
  engine::ads::AdPlacement placement = position == IAdPosition::Bottom ? AdDock::Bottom : AdDock::Top;
  if (position == IAdPosition::Custom) placement = calculateCustomPosition(size);
  banner = std::make_unique<engine::ads::BannerView>(adUnitId, size, placement);
  banner->OnLoaded.Add(onAdLoadedCB);
  banner->OnFailedToLoad.Add(onAdFailedCB);
  banner->OnLeavingApplication.Add(onAdLeavingApplicationCB);
}

void AdmobBannerAd::Load(const IAdRequest& request) {
  if (banner) banner->Load(ToAdmobRequest(request));
}

void AdmobBannerAd::Show() {
  if (banner) banner->Show();
}

void AdmobBannerAd::Hide() {
  if (banner) banner->Hide();
}

void AdmobBannerAd::Destroy() {
  // The view is told to go before its owner lets it go. A second call finds no banner and does
  // nothing.
  if (banner) banner->Destroy();
  banner.reset();
}

AdSize AdmobBannerAd::calculateAdSize(int paddingX) {
  // A long, narrow phone has no room for the tablet height.
  const bool isNarrow = Screen::height() >= 2 * Screen::width();
  // A 1080 by 2400 screen at density 3 gives 360 by 50: its height alone would allow 90, but it is
  // narrow. A short screen keeps its 32 either way.
  return {Round((Screen::width() - 2.0 * paddingX) / Density()),
          std::min(HeightForScreen(), isNarrow ? RegularHeight : TallHeight)};
}

engine::ads::AdOffset AdmobBannerAd::calculateCustomPosition(const AdSize& size) {
  // Held in 64 bits, so that doubling or subtracting an extreme stored padding can't overflow.
  const std::int64_t padX = engine::Settings().GetInt(C::Padding_Banner_X_Value_Key, C::DefaultPaddingBannerXValue);
  const std::int64_t padY = engine::Settings().GetInt(C::Padding_Banner_Y_Value_Key, C::DefaultPaddingBannerYValue);
  const std::int64_t slack = (Screen::width() - 2 * padX - size.width * WholeDensity()) / 2;
  // At density 3 on 1080 by 2400, with paddings of 40 and 60, a 320 by 50 banner has a slack of
  // 20. It lands at x = 60 / 3 = 20 and y = 2340 / 3 - 50 = 730.
  return {Round((padX + slack) / Density()), Round((Screen::height() - padY) / WholeDensity() - size.height)};
}

int AdmobBannerAd::calculateSmartBannerHeight() { return HeightForScreen() * WholeDensity(); }

// A smart size takes its height from the screen, not from its own field. Otherwise a height of 50
// at density 3 gives 150 pixels.
int AdmobBannerAd::calculateBannerHeightInPixels(const AdSize& size) {
  return size.isSmart ? calculateSmartBannerHeight() : size.height * WholeDensity();
}

}  // namespace Framework::Service::Ads
