#pragma once
#include <optional>

#include "platform/core/Delegate.h"
#include "platform/core/Time.h"
#include "platform/sdk/ads/AdScript.h"
#include "platform/sdk/ads/view/AdPanel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace engine::ads {

struct FullScreenShow {
  std::optional<Ticks> videoLength;  // none for an interstitial
  Delegate<> opened;
  Delegate<ShowStep> report;
};

// An interstitial or a rewarded video. It stays until the player closes it, which is possible at any time.
class FullScreenPanel final : public AdPanel {
 public:
  FullScreenPanel(FullScreenShow show, Delegate<> closed) : show_(std::move(show)), closed_(std::move(closed)) {}

  // In screen pixels.
  Rect closeButtonRect() const;
  Rect linkButtonRect() const;
  bool isRewardEarned() const { return rewardEarned_; }

  void Tap(Vec2 down, Vec2 up) override;
  void Close();
  // Every frame, also while the game stands still behind it.
  void Tick();

 protected:
  void Awake() override;

 private:
  void DrawCloseButton();
  void ShowProgress();

  FullScreenShow show_;
  Delegate<> closed_;
  Ticks watched_{};
  bool rewardEarned_ = false;
  Handle<Image> progress_;
  Handle<Text> status_;
  int shownSeconds_ = -1;
};

}  // namespace engine::ads
