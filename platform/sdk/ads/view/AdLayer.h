#pragma once
#include <deque>
#include <set>
#include <vector>

#include "platform/input/Input.h"
#include "platform/sdk/ads/view/BannerPanel.h"
#include "platform/sdk/ads/view/FullScreenPanel.h"

namespace engine::ads {

// The adverts on the screen. Like the system views of a real SDK they lie over the whole game, outlive its
// scenes, and the input they take never reaches it.
class AdLayer {
 public:
  AdLayer();
  static AdLayer& Get();

  BannerPanel& AddBanner(const Rect& screenRect, Delegate<> clicked);
  // Opens at once, or after the adverts ahead of it have closed.
  void Present(FullScreenShow show);

  // Null when there is none on the screen. Of several banners, the newest.
  BannerPanel* banner() const;
  FullScreenPanel* fullScreen() const { return fullScreen_.get(); }

 private:
  void OpenNext();
  void OnFullScreenClosed();
  void Tick();
  bool Take(const InputEvent& event);
  bool TakePointer(const PointerInput& pointer);
  bool TakeKey(const KeyInput& key);
  AdPanel* PanelAt(Vec2 position) const;

  struct Press {
    Handle<AdPanel> panel;
    int pointerId = 0;
    Vec2 position;
  };

  std::vector<Handle<BannerPanel>> banners_;
  Handle<FullScreenPanel> fullScreen_;
  std::deque<FullScreenShow> waiting_;
  Press press_;
  std::set<Key> takenKeys_;
};

}  // namespace engine::ads
