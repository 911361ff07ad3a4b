#pragma once
#include <variant>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/sdk/ads/Ad.h"
#include "platform/sdk/ads/AdSize.h"

namespace engine::ads {

class BannerPanel;

// Centred along that edge of the screen.
enum class AdDock { Top, Bottom };
// Of the banner's top-left corner from the screen's, in density-independent pixels.
struct AdOffset {
  int x = 0, y = 0;
};
using AdPlacement = std::variant<AdDock, AdOffset>;

// Appears by itself when its first load completes, unless it was hidden.
class BannerView final : public Ad {
 public:
  BannerView(std::string unitId, AdSize size, AdPlacement placement);
  ~BannerView() override;

  void Load(const AdRequest& request) { BeginLoad(request, unitId()); }
  void Show();
  void Hide();
  void Destroy();

  bool isOnScreen() const { return holdsAdvert() && !hidden_; }
  // In screen pixels, origin at the bottom left.
  Rect screenRect() const;

 private:
  void OnFilled() override { Refresh(); }
  void Refresh();
  void RemovePanel();

  AdSize size_;
  AdPlacement placement_;
  Handle<BannerPanel> panel_;
  bool hidden_ = false;
};

}  // namespace engine::ads
