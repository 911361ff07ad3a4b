/*
 * Declares a sticker gallery with a single purchase, whose widgets are handles that Build() fills
 * in and the visit methods then use without testing them for null.
 */
#pragma once
#include <string>
#include <vector>

#include "framework/scenes/Controller.h"
#include "framework/ui/XButton.h"
#include "framework/ui/XText.h"
#include "framework/ui/XTextImage.h"
#include "platform/ui/ScrollSnap.h"

namespace Scenes {

// "SpecialSticker": pages through the fifteen special stickers and sells them, once, for 40 gold fish.
class SpecialSticker : public Qx::Controller {
 public:
  static constexpr int Price = 40;
  static constexpr int PageCount = 15;
  static constexpr const char* PurchasedMessage = "Special Stickers are now available to use in iMessage App.";
  static constexpr float OpeningScale = 1.3f, PagedScale = 1.4f;

  static void Build();

  // The index is the page number: Build() appends in page order, and pageChange() looks stickers
  // up by it.
  std::vector<engine::Handle<UI::XTextImage>> Images;
  engine::Handle<UI::XText> PageNumber;
  engine::Handle<UI::XButton> CloseBt, PurchaseBt;
  engine::Handle<engine::ScrollSnap> _snapScroll;
  engine::Handle<engine::GameObject> _coin;
  engine::Color _highlightColor, _normalColor;

  std::string SceneName() const override;
  void OnActive(const Qx::DataPtr& data) override;
  void OnShown() override;
  void OnHidden() override;

  void pageChange(int nextPageIndex);
  void buy(UI::XButton&);
  int CurrentPage() const { return _lastPageIdx; }

 private:
  // The page highlighted now. pageChange() needs it to know which sticker to shrink, and
  // OnActive() sets it back to 0.
  int _lastPageIdx = 0;
};

}  // namespace Scenes
