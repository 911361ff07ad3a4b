#pragma once
#include <string>
#include <vector>

#include "framework/scenes/Controller.h"
#include "framework/scenes/Data.h"
#include "framework/ui/ShopButton.h"
#include "framework/ui/XButton.h"
#include "framework/ui/XImage.h"
#include "framework/ui/XNumberLabel.h"
#include "framework/ui/XText.h"
#include "hub/effects/EffectController.h"
#include "platform/core/Task.h"
#include "platform/render/Camera.h"

namespace Scenes {

// The shop, "Shop": extra lives, the reward doubler, silver fish for a video, the wallpaper packs and the special
// stickers. Every payment is made in the profile before any popup or effect shows it.
class ShopController : public Qx::Controller {
 public:
  struct Data : Qx::Data {};

  static void Build();

  engine::Handle<engine::Camera> m_Camera;  // the effects fly in its world, over the shop's canvas
  std::vector<engine::Handle<UI::ShopButton>> ShopBts;
  engine::Handle<UI::XText> Gold, DoubleCoin, ExtraLife;
  engine::Handle<UI::XButton> CloseBt, ViewWallPaper1, ViewWallPaper2, ViewWallPaper3, ViewSpecialSticker;
  engine::Handle<UI::XImage> SilverIcon, HeartIcon;
  engine::Handle<UI::XNumberLabel> SilverNum;
  engine::Handle<Gameplay::Controllers::EffectController> _effectController;
  engine::Handle<engine::GameObject> _highlightObject;

  std::string SceneName() const override;
  void OnActive(const Qx::DataPtr& data) override;
  void OnShown() override;
  void OnHidden() override;

  void buyItem(UI::ShopButton& target);
  bool checkFishAmount(int goldRequire, int silverRequire);
  void updateUI();

  // Pays a watched video's silver and shows it; the fish fly when the popup's Collect is tapped.
  void payVideoReward(int reward);

  UI::ShopButton* ButtonOf(const std::string& key, const std::string& packageId = {}) const;

 private:
  void showVideoAds();
  void onWatchAdsSuccess();
  void onWatchAdsFailed();
  void showPopupAdsNotAvailabel();
  void onRewardAdLoaded(const std::string&);
  void clearRelay();
  void checkAndBuyWallpapers(int gold, const std::string& packageId);
  void buyWallPaper(int gold, const std::string& packageId);
  void openWallpaperScreen(const std::string& wallpaperPackId);
  void openSpecialStickerScreen();
  void closeClicked(UI::XButton&);
  void showDialogNotEnoughCoin();
  static void showBannerAd(float delayInSeconds);
  void showCollectCoinEffect(int count);
  engine::Task showCollectSilverEffect(float delayInSeconds);
  engine::Task showCollectHeartEffect(float delayInSeconds);
  engine::Task corUpdateUI();
  void openPreview(const char* sceneName, Qx::DataPtr data);
};

}  // namespace Scenes
