/*
 * Copies one reward into the row's fields and onto its labels and picture.
 */
#include "hub/popups/ClaimRewardItem.h"

namespace Scenes::Popups {

void ClaimRewardItem::SetStatusItem(const std::string& id, const std::string& name, int gold, int sliver,
                                    const std::string& imgItemPart, int like) {
  idItem = id;
  goldCoin = gold;
  sliverCoin = sliver;
  statusLike = like;
  nameItem = name;
  lbItemName->text = name;
  // Each label shows the currency it is named after.
  lbCoinGold->text = std::to_string(gold);
  lbCoinSliver->text = std::to_string(sliver);
  if (like == 0) {
    imgStatusLike->SetEnabled(false);
    // The video button, or its image, may be absent, hence the two checks. The labels and both
    // images are used unchecked and must be set before the call.
    if (ButtonVideo && ButtonVideo->image) ButtonVideo->image->SetEnabled(false);
  } else if (like == 1) {
    imgStatusLike->sprite = TextureLike;
  }
  imgItem->SetImagePath(imgItemPart);
}

}  // namespace Scenes::Popups
