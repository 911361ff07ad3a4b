/*
 * Sells the shop's goods for gold and silver fish, or for watching a video. A tap reaches buyItem,
 * which looks up the price, checks the balance and takes the payment before it grants the goods.
 * Balances and ownership live in the profile, and updateUI reads them afresh for the widgets.
 * Video rewards arrive later through a shared relay, whose callbacks are cleared on success or
 * failure. Listeners go on in OnShown and come off in OnHidden.
 */
#include "hub/shop/ShopController.h"

#include "framework/audio/AudioPlayer.h"
#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "framework/utils/XRandom.h"
#include "hub/effects/GenerateFishEffect.h"
#include "hub/popups/MessageBox.h"
#include "hub/popups/ReceiveReward.h"
#include "hub/scenes/HubBanner.h"
#include "hub/shop/ShopMessages.h"
#include "hub/wallpapers/PhotoAlbumAccess.h"
#include "hub/wallpapers/SpecialSticker.h"
#include "hub/wallpapers/WallpaperPack.h"
#include "hub/wallpapers/WallpaperSaver.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/ui/RectTransform.h"
#include "profile/ProfileService.h"
#include "services/ads/AdsRewardHelper.h"
#include "services/ads/IAdsService.h"
#include "services/analytics/TrackingManager.h"

namespace Scenes {

using namespace engine;
namespace Item = C::ShopConfig::ShopItemId;
using Gameplay::Components::Effect;
using Gameplay::Components::GenerateFishEffect;

namespace {

constexpr const char* RewardSound = "Collect_reward_daily";
constexpr float RewardVolume = 0.7f;

// Either callback may be an empty delegate: the video reward uses only OnShown and the extra life
// only OnHidden.
std::shared_ptr<Popups::ReceiveReward::ReceiveRewardData> Reward(std::string id, int value,
                                                                 Qx::Data::CallbackDelegate onShown,
                                                                 Qx::Data::CallbackDelegate onHidden) {
  auto data = std::make_shared<Popups::ReceiveReward::ReceiveRewardData>(std::move(id), value);
  data->OnShown = std::move(onShown);
  data->OnHidden = std::move(onHidden);
  return data;
}

// Drops the depth, so an effect flies to the plane z = 0 whatever the icon's own depth is.
Vec3 FlatPosition(const Component& target) {
  Vec3 at = target.transform().position();
  at.z = 0;
  return at;
}

}  // namespace

std::string ShopController::SceneName() const { return C::Scenes::Shop; }

void ShopController::OnActive(const Qx::DataPtr&) { updateUI(); }

// OnActive has already filled in the numbers; input is connected only now.
void ShopController::OnShown() {
  for (const auto& button : ShopBts) button->OnClick.Add({this, &ShopController::buyItem});
  showBannerAd(0.2f);
  CloseBt->OnClicked.Add({this, &ShopController::closeClicked});
  // Copied into each lambda, which runs after this method has returned. The order of the ids
  // decides which pack each view button opens.
  const auto packs = C::ShopConfig::WallpaperPackIds;
  ViewWallPaper1->OnClicked.Add({this, [this, packs](UI::XButton&) { openWallpaperScreen(packs[0]); }});
  ViewWallPaper2->OnClicked.Add({this, [this, packs](UI::XButton&) { openWallpaperScreen(packs[1]); }});
  ViewWallPaper3->OnClicked.Add({this, [this, packs](UI::XButton&) { openWallpaperScreen(packs[2]); }});
  ViewSpecialSticker->OnClicked.Add({this, [this](UI::XButton&) { openSpecialStickerScreen(); }});
  G::AdsService()->AddRewardedAdLoadedEvent({this, &ShopController::onRewardAdLoaded});
}

void ShopController::OnHidden() {
  // Takes off just this screen's listener, matched by object and method, while the buttons below
  // are cleared completely.
  for (const auto& button : ShopBts) button->OnClick.Remove({this, &ShopController::buyItem});
  for (UI::XButton* button :
       {CloseBt.get(), ViewWallPaper1.get(), ViewWallPaper2.get(), ViewWallPaper3.get(), ViewSpecialSticker.get()})
    button->RemoveAllListeners();
  G::AdsService()->RemoveRewardedAdLoadedEvent({this, &ShopController::onRewardAdLoaded});
  G::AdsService()->HideBanner();
}

// Finds the first button with the key. An empty package id matches any pack, so wallpapers, which
// share one key, need theirs given. Returns nullptr when nothing fits, and callers have to test
// for it.
UI::ShopButton* ShopController::ButtonOf(const std::string& key, const std::string& packageId) const {
  for (const auto& button : ShopBts) {
    if (button->Key == key && (packageId.empty() || button->PackageId == packageId)) return button.get();
  }
  return nullptr;
}

void ShopController::updateUI() {
  const auto& profile = *G::ProfileService();
  Gold->SetValue(std::to_string(profile.Gold()));
  DoubleCoin->SetValue("x" + std::to_string(profile.DoubleCoin()));
  ExtraLife->SetValue("x" + std::to_string(profile.ExtraLife()));
  // Only wallpaper packs and the sticker can be owned and so become disabled. Lives and doublers
  // can be bought again and skip that part.
  for (const auto& button : ShopBts) {
    bool owned = false;
    if (button->Key == Item::WallPaper) {
      owned = profile.IsExistWallpaperPack(button->PackageId);
    } else if (button->Key == Item::Sticker) {
      owned = profile.IsExistSpecialSticker();
    } else {
      // The video button depends on a loaded ad and not on the profile; onRewardAdLoaded repeats
      // this test when an ad arrives later.
      if (button->Key == Item::VideoAds) button->Button->SetEnable(G::AdsService()->IsRewardedAdLoaded());
      continue;
    }
    button->Button->SetEnable(!owned);
    if (owned) {
      button->Button->SetText("Purchased");
      if (button->Coin) button->Coin->SetActive(false);
      // Centred once the badge beside it has gone.
      if (auto* caption = button->Button->_optText.get()) RectTransform::Of(*caption).anchoredPosition = {};
    }
  }
  SilverNum->Init(profile.Silver());
}

void ShopController::showBannerAd(float delayInSeconds) {
  // Not tied to the shop: it runs even when the shop has closed meanwhile, as the screens below rely on.
  CallAfter(delayInSeconds, Delegate<>([] { ApplyHubBannerRule(); }), Clock::Real);
}

// Both currencies have to suffice, and an exact balance is enough. On failure it shows the dialog
// itself, so callers only have to stop.
bool ShopController::checkFishAmount(int goldRequire, int silverRequire) {
  const auto& profile = *G::ProfileService();
  if (profile.Gold() >= goldRequire && profile.Silver() >= silverRequire) return true;
  showDialogNotEnoughCoin();
  return false;
}

void ShopController::showDialogNotEnoughCoin() {
  ShopMessages::ShowNotEnoughFishes();
}

void ShopController::buyItem(UI::ShopButton& target) {
  const auto found = C::ShopConfig::Prices.find(target.Key);
  // An unlisted key gets a default price instead of a failed lookup. A key that no branch below
  // knows ends in the warning, with nothing charged.
  const C::ShopConfig::PriceReward price = found != C::ShopConfig::Prices.end() ? found->second : C::ShopConfig::PriceReward{};
  auto& profile = *G::ProfileService();
  // Takes the payment without looking at the balance, so it must follow a successful
  // checkFishAmount.
  const auto consume = [&] {
    profile.ConsumeGold(price.Gold);
    profile.ConsumeSilver(price.Silver);
  };
  if (target.Key == Item::ExtraLifeGold || target.Key == Item::ExtraLifeSilver) {
    Utils::TrackingManager::TrackTapButton(target.Key == Item::ExtraLifeGold ? "btn_extra_life_gold_shop"
                                                                              : "btn_extra_life_silver_shop");
    if (!checkFishAmount(price.Gold, price.Silver)) return;
    consume();
    profile.AddExtraLife(price.Reward);
    // The heart starts flying once the reward popup has hidden. This branch returns without
    // updateUI, so the old counters stay on screen until the heart lands and its OnComplete
    // refreshes them; the profile already holds the new values.
    Qx::SceneManager::View(
        C::Scenes::Popups::ReceiveReward, false, true,
        Reward("extra_life", price.Reward, Qx::Data::CallbackDelegate{},
            Qx::Data::CallbackDelegate{this, [this](Qx::Controller&) { StartCoroutine(showCollectHeartEffect(0.2f)); }}));
    G::AudioPlayer()->PlaySound(RewardSound, RewardVolume);
    Utils::TrackingManager::TrackResourceSpend("buy_extra_life_shop", price.Gold, price.Silver);
    return;
  }
  if (target.Key == Item::DoubleCoin) {
    Utils::TrackingManager::TrackTapButton("btn_double_coin_shop");
    if (checkFishAmount(price.Gold, price.Silver)) {
      consume();
      profile.AddDoubleCoin(price.Reward);
      Qx::SceneManager::View(C::Scenes::Popups::ReceiveReward, false, true,
                             std::make_shared<Popups::ReceiveReward::ReceiveRewardData>("double_coin", price.Reward));
      G::AudioPlayer()->PlaySound(RewardSound, RewardVolume);
      Utils::TrackingManager::TrackResourceSpend("buy_double_fishes_shop", price.Gold, price.Silver);
    }
  } else if (target.Key == Item::VideoAds) {
    Utils::TrackingManager::TrackTapButton("btn_silver_fishes_watch_ad_shop");
    // Nothing has been earned yet, so there is nothing to refresh; the relay reports the outcome
    // later.
    showVideoAds();
    return;
  } else if (target.Key == Item::WallPaper) {
    Utils::TrackingManager::TrackTapButton("btn_wallpaper_gold_shop");
    // updateUI disables the button of an owned pack, but ownership is tested here too, so a tap
    // that still gets through charges nothing.
    if (checkFishAmount(price.Gold, price.Silver) && !profile.IsExistWallpaperPack(target.PackageId)) {
      checkAndBuyWallpapers(price.Gold, target.PackageId);
    }
  } else if (target.Key == Item::Sticker) {
    Utils::TrackingManager::TrackTapButton("btn_sticker_gold_shop");
    if (checkFishAmount(price.Gold, price.Silver) && !profile.IsExistSpecialSticker()) {
      consume();
      profile.BuySpecialSticker();
      ShopMessages::ShowPurchased(SpecialSticker::PurchasedMessage);
      Utils::TrackingManager::TrackResourceSpend("buy_special_sticker_shop", price.Gold, price.Silver);
    }
  } else {
    Log::Warning("the shop sells nothing under '" + target.Key + "'");
  }
  updateUI();
}

// Access comes before payment because buyWallPaper saves the pictures at once. A refusal costs the
// player nothing.
void ShopController::checkAndBuyWallpapers(int gold, const std::string& packageId) {
  if (Wallpapers::RequestPhotoAlbumAccess()) buyWallPaper(gold, packageId);
}

void ShopController::buyWallPaper(int gold, const std::string& packageId) {
  auto& profile = *G::ProfileService();
  profile.ConsumeGold(gold);
  profile.BuyWallpaperPack(packageId);
  Wallpapers::WallpaperSaver::Save(packageId);
  Utils::TrackingManager::TrackResourceSpend("buy_wallpaper_shop", gold, 0);
}

void ShopController::showVideoAds() {
  if (!Application::IsInternetReachable()) {
    ShopMessages::ShowMessage("Network Unavailable", "Please connect your device and try again.");
    return;
  }
  // Names the action that the coming video is tracked under, so it is set before the video starts.
  Utils::TrackingManager::SetRewardedAdAction("watchads_free_fish");
  const auto relay = Utils::AdsRewardHelper::Instance();
  if (!relay) {
    Log::Warning("no rewarded-video relay, so no video in the shop");
    showPopupAdsNotAvailabel();
    return;
  }
  // The callbacks have to be in place before ShowVideoAds, in case it answers at once.
  relay->OnWatchAdsSuccess = {this, &ShopController::onWatchAdsSuccess};
  relay->OnWatchAdsFailed = {this, &ShopController::onWatchAdsFailed};
  relay->OnNoAds = {this, &ShopController::showPopupAdsNotAvailabel};
  relay->ShowVideoAds();
}

void ShopController::showPopupAdsNotAvailabel() { ShopMessages::ShowMessage("Ads Not Available", "Please check your internet connection"); }

// The relay is shared, so callbacks left behind would bring later videos back to this shop. It may
// also be gone by now, hence the test.
void ShopController::clearRelay() {
  if (const auto relay = Utils::AdsRewardHelper::Instance()) relay->ClearCallbacks();
}

void ShopController::onWatchAdsFailed() { clearRelay(); }

void ShopController::onWatchAdsSuccess() {
  // Cleared before paying, so the same video can't be reported here a second time.
  clearRelay();
  payVideoReward(Utils::XRandom::Range(100, 501));
}

// The silver is credited before the popup opens, so a player who closes it without tapping Collect
// loses nothing. Only the number on screen waits for the fish.
void ShopController::payVideoReward(int reward) {
  G::ProfileService()->AddSilver(reward);
  // Whole fish only: 320 gives 2 and 500 gives 3. Below 150 none fly, and the counter alone is
  // updated.
  const int fish = reward / 150;
  Qx::SceneManager::View(
      C::Scenes::Popups::ReceiveReward, false, true,
      Reward("luckydraw001", reward, Qx::Data::CallbackDelegate{this, [this, fish](Qx::Controller& popup) {
            // Only a tap on Collect flies the fish; the popup drops this handler when it hides.
            static_cast<Popups::ReceiveReward&>(popup).CloseBtn->OnClicked.Add(
                {this, [this, fish](UI::XButton&) { showCollectCoinEffect(fish); }});
          }},
          Qx::Data::CallbackDelegate{}));
  G::AudioPlayer()->PlaySound(RewardSound, RewardVolume);
}

// Touches just the video button and spares a full refresh. The result of ButtonOf is tested, as a
// shop may have no such button.
void ShopController::onRewardAdLoaded(const std::string&) {
  if (UI::ShopButton* video = ButtonOf(Item::VideoAds)) video->Button->SetEnable(G::AdsService()->IsRewardedAdLoaded());
}

void ShopController::openWallpaperScreen(const std::string& wallpaperPackId) {
  openPreview(C::Scenes::WallpaperPack, std::make_shared<WallpaperPack::WallpaperPackData>(wallpaperPackId));
}

void ShopController::openSpecialStickerScreen() { openPreview(C::Scenes::SpecialSticker, std::make_shared<Qx::Data>()); }

// Overwrites both callbacks, so the data must not be null and must not carry its own. The refresh
// on hiding catches anything bought on the preview screen.
void ShopController::openPreview(const char* sceneName, Qx::DataPtr data) {
  data->OnShown = Qx::Data::CallbackDelegate{this, [](Qx::Controller&) {}};
  data->OnHidden = Qx::Data::CallbackDelegate{this, [this](Qx::Controller&) { updateUI(); }};
  Qx::SceneManager::View(sceneName, false, true, std::move(data));
}

void ShopController::closeClicked(UI::XButton&) { Qx::SceneManager::Close(false); }

// Starts the fish 0.03 seconds apart, so three leave at 0, 0.03 and 0.06. The counter's update
// runs beside them, once for the whole group, even when count is 0.
void ShopController::showCollectCoinEffect(int count) {
  for (int i = 0; i < count; ++i) StartCoroutine(showCollectSilverEffect(0.03f * static_cast<float>(i)));
  StartCoroutine(corUpdateUI());
}

Task ShopController::showCollectSilverEffect(float delayInSeconds) {
  co_await WaitForSeconds(delayInSeconds);
  // Positions are read after the wait, so they are the ones valid when the fish sets off.
  const Vec3 target = FlatPosition(*SilverIcon);
  auto& fish = _effectController->CreateEffect<GenerateFishEffect>(Effect::Type::GENERATE_SILVER_FISH);
  const Vec3 from = _highlightObject->transform().position();
  fish.transform().SetPosition(from);
  fish.JumpToTarget(12, from, target, 0.1f);
}

Task ShopController::showCollectHeartEffect(float delayInSeconds) {
  co_await WaitForSeconds(delayInSeconds);
  const Vec3 target = FlatPosition(*HeartIcon);
  auto& heart = _effectController->CreateEffect<GenerateFishEffect>(Effect::Type::GENERATE_HEART);
  const Vec3 from = _highlightObject->transform().position();
  heart.transform().SetPosition(from);
  // Makes up for the updateUI that buyItem skipped. It is added before the jump starts, so the
  // landing can't be missed.
  heart.OnComplete.Add({this, &ShopController::updateUI});
  heart.JumpToTarget(10, from, target, 0.1f, 0, false, true);
}

Task ShopController::corUpdateUI() {
  // Counted from the start of the whole group and not from a fish's landing, so changing the
  // flight or the spacing means adjusting this too.
  co_await WaitForSeconds(0.9f);
  G::AudioPlayer()->PlaySound("fish_raise");
  // Reads the balance at this moment; payVideoReward has already added the silver.
  SilverNum->Set(G::ProfileService()->Silver(), true);
}

}  // namespace Scenes
