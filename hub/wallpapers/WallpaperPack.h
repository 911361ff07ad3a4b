/*
 * Declares a preview screen that is told which pack to show each time it opens, and keeps that
 * choice until a purchase needs it.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/scenes/Controller.h"
#include "framework/scenes/Data.h"
#include "framework/ui/XButton.h"
#include "framework/ui/XText.h"
#include "framework/ui/XTextImage.h"
#include "platform/ui/ScrollSnap.h"

namespace Scenes {

// "WallpaperPack": pages through the four wallpapers of one pack and sells the pack for 40 gold fish.
class WallpaperPack : public Qx::Controller {
 public:
  // Has to be passed when the screen is opened; the id selects the pictures, the title and the
  // pack that is bought.
  struct WallpaperPackData : Qx::Data {
    explicit WallpaperPackData(std::string wallpaperPackId) : WallpaperPackId(std::move(wallpaperPackId)) {}
    std::string WallpaperPackId;
  };

  static constexpr int Price = 40;
  static constexpr int PageCount = 4;

  static void Build();

  std::vector<engine::Handle<UI::XTextImage>> Images;
  // The white frames around the pictures, one for each entry of Images and in the same order.
  // These are scaled, not the pictures.
  std::vector<engine::Handle<engine::Transform>> ParentTransforms;
  engine::Handle<UI::XText> PageNumber, Title;
  engine::Handle<UI::XButton> CloseBt, PurchaseBt;
  engine::Handle<engine::ScrollSnap> _snapScroll;
  engine::Handle<engine::GameObject> _coin;

  std::string SceneName() const override;
  // Throws InvalidStateError without a WallpaperPackData of a known pack.
  void OnActive(const Qx::DataPtr& data) override;
  void OnShown() override;
  void OnHidden() override;

  void pageChange(int nextPageIndex);
  void buy(UI::XButton&);
  static std::string getWallpaperPackName(const std::string& packId);
  int CurrentPage() const { return _lastPageIdx; }

 private:
  // The paying half of buy(), to be called only after its checks have passed.
  void buyWallPaper();

  int _lastPageIdx = 0;
  // Set by OnActive() and read again in buyWallPaper(), long after the call that delivered it.
  std::shared_ptr<WallpaperPackData> _data;
};

}  // namespace Scenes
