#pragma once
#include <string>

#include "framework/ui/XImage.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Scenes::Popups {

// One row of the claim list: an item, what it pays in gold and silver, and whether it was liked.
class ClaimRewardItem : public engine::Component {
 public:
  engine::Handle<engine::Image> imgStatusLike;
  engine::Handle<UI::XImage> imgItem;
  engine::Handle<engine::Text> lbItemName, lbCoinSliver, lbCoinGold;
  engine::SpritePtr TextureLike;
  engine::Handle<engine::Button> ButtonVideo;

  std::string idItem, nameItem;
  int goldCoin = 0, sliverCoin = 0, statusLike = 0;

  // `like` 0 greys the like mark and the video button out, 1 shows the like mark; other values leave both.
  void SetStatusItem(const std::string& id, const std::string& name, int gold, int sliver,
                     const std::string& imgItemPart, int like);
};

}  // namespace Scenes::Popups
