/*
 * Builds and runs a screen that previews the wallpapers of one pack and sells that pack for gold.
 * Build() makes pages that belong to no pack; OnActive() reads the pack id from the data it is
 * given and fills in pictures, title and ownership, so one set of widgets serves every pack.
 * pageChange() moves the enlargement from frame to frame. A purchase goes from buy(), which checks
 * gold and photo access, to buyWallPaper(), which pays, records the pack and starts the copy into
 * the album.
 */
#include "hub/wallpapers/WallpaperPack.h"

#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/ScreenBuilder.h"
#include "framework/ui/WidgetBuilders.h"
#include "hub/shop/ShopMessages.h"
#include "hub/wallpapers/PhotoAlbumAccess.h"
#include "hub/wallpapers/PreviewLayout.h"
#include "hub/wallpapers/WallpaperSaver.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Errors.h"
#include "profile/ProfileService.h"
#include "services/analytics/TrackingManager.h"

namespace Scenes {

using namespace engine;

namespace {
// Shared by OnActive() and pageChange(), so the first page has the same size on opening as after
// paging back to it.
constexpr float ShownScale = 1.2f;
// The wallpapers' own proportions, 1242 by 2688.
constexpr Vec2 FrameSize{440, 952};

std::string PageText(int page) { return std::to_string(page + 1) + "/" + std::to_string(WallpaperPack::PageCount); }
}  // namespace

void WallpaperPack::Build() {
  const auto [screen, canvas] = Qx::BuildScreen<WallpaperPack>();
  // The title stays empty here because it depends on the pack, which is known only in OnActive().
  const auto layout = Wallpapers::PreviewLayout::Make(screen, canvas, "", Price);
  screen.Title = &layout.title;
  screen.PageNumber = &layout.pageNumber;
  screen.CloseBt = &layout.closeBt;
  screen.PurchaseBt = &layout.purchaseBt;
  screen._coin = &layout.coin;
  screen._snapScroll = &layout.pager;
  GameObject& content = layout.pager.content->gameObject();
  for (int index = 0; index < PageCount; ++index) {
    GameObject& page = MakeRect(content, "Page" + std::to_string(index + 1), Placement::Fill());
    // The frame is 16 units larger than the picture in both directions, 456 by 968, which leaves a
    // white border of 8 on each side.
    GameObject& frame = MakeImage(page, "Frame", Placement::At({}, FrameSize + Vec2{16, 16}), Sprite::RoundedRect(20),
                                  Color::White())
                            .gameObject();
    Image& picture = MakeImage(frame, "Wallpaper", Placement::At({}, FrameSize), nullptr, Color::White());
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    auto& image = picture.gameObject().AddComponent<UI::XTextImage>();
    image._img = &picture;
    screen.Images.emplace_back(&image);
    // Appended in the same turn as the image, so both lists share the page number as index. The
    // picture is a child of the frame, so scaling the frame enlarges both.
    screen.ParentTransforms.emplace_back(&frame.transform());
  }
}

std::string WallpaperPack::SceneName() const { return C::Scenes::WallpaperPack; }

void WallpaperPack::OnActive(const Qx::DataPtr& data) {
  // The cast gives null for missing data as well as for data of another type, so the one test
  // below covers both.
  _data = std::dynamic_pointer_cast<WallpaperPackData>(data);
  if (!_data) throw InvalidStateError("WallpaperPack needs a WallpaperPackData");
  const auto pack = C::ShopConfig::WallpaperPacks.find(_data->WallpaperPackId);
  if (pack == C::ShopConfig::WallpaperPacks.end()) throw InvalidStateError("there is no wallpaper pack '" + _data->WallpaperPackId + "'");
  for (std::size_t index = 0; index < Images.size() && index < pack->second.size(); ++index) {
    Images[index]->LoadImage(C::ResourcePaths::Wallpapers.at(pack->second[index]));
  }
  _snapScroll->onPageChanged.Add({this, &WallpaperPack::pageChange});
  _lastPageIdx = 0;
  _snapScroll->GoToPage(0, false);
  for (std::size_t index = 0; index < ParentTransforms.size(); ++index) {
    // A tween still running from an earlier visit would overwrite the scale set on the next line,
    // so it is stopped first.
    Tweens::KillAll(ParentTransforms[index]->gameObject());
    ParentTransforms[index]->SetLocalScale(Vec3::One() * (index == 0 ? ShownScale : 1.0f));
  }
  // Called for owned and unowned packs alike: the button may still show the state of the pack
  // viewed before.
  Wallpapers::ShowOwnership(*PurchaseBt, *_coin, G::ProfileService()->IsExistWallpaperPack(_data->WallpaperPackId),
                            Price);
  Title->SetValue(getWallpaperPackName(_data->WallpaperPackId));
  PageNumber->SetValue(PageText(_lastPageIdx));
}

void WallpaperPack::OnShown() {
  CloseBt->OnClicked.Add({this, [](UI::XButton&) { Qx::SceneManager::Close(true); }});
  PurchaseBt->OnClicked.Add({this, &WallpaperPack::buy});
}

void WallpaperPack::OnHidden() {
  _snapScroll->onPageChanged.Clear();
  CloseBt->RemoveAllListeners();
  PurchaseBt->RemoveAllListeners();
  for (const auto& image : Images) image->Shutdown();
}

std::string WallpaperPack::getWallpaperPackName(const std::string& packId) {
  // Only the first two ids are compared, so every other id gets the third name. OnActive() has
  // already refused ids that are not in the shop's table.
  if (packId == C::ShopConfig::WallpaperPackIds[0]) return "Wallpaper Pack 1";
  if (packId == C::ShopConfig::WallpaperPackIds[1]) return "Wallpaper Pack 2";
  return "Wallpaper Pack 3";
}

void WallpaperPack::pageChange(int nextPageIndex) {
  if (nextPageIndex == _lastPageIdx) return;
  const auto frame = [this](int page) -> Transform* {
    return page >= 0 && page < static_cast<int>(ParentTransforms.size()) ? ParentTransforms[page].get() : nullptr;
  };
  if (Transform* old = frame(_lastPageIdx)) Tweens::Scale(*old, 1.0f, 0.5f).SetEase(Ease::InOutCubic);
  if (Transform* next = frame(nextPageIndex)) Tweens::Scale(*next, ShownScale, 0.5f).SetEase(Ease::InOutCubic);
  _lastPageIdx = nextPageIndex;
  PageNumber->SetValue(PageText(nextPageIndex));
}

void WallpaperPack::buy(UI::XButton&) {
  Utils::TrackingManager::TrackTapButton("btn_wallpaper_gold_shop");
  if (G::ProfileService()->Gold() < Price) {
    ShopMessages::ShowNotEnoughFishes();
    return;
  }
  // Access is asked for only once the gold suffices, and a refusal ends the purchase before
  // anything is spent.
  if (Wallpapers::RequestPhotoAlbumAccess()) buyWallPaper();
}

// Relies on buy() for the gold and access checks. The saver works on an object of its own, so this
// screen may close while the copy is still running.
void WallpaperPack::buyWallPaper() {
  auto& profile = *G::ProfileService();
  profile.ConsumeGold(Price);
  profile.BuyWallpaperPack(_data->WallpaperPackId);
  Wallpapers::WallpaperSaver::Save(_data->WallpaperPackId);
  Wallpapers::ShowOwnership(*PurchaseBt, *_coin, true, Price);
}

}  // namespace Scenes
