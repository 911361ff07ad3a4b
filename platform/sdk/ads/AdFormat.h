/*
 * Names the advert formats by which scripts, recorded calls and fill settings are told apart.
 */
#pragma once

namespace engine::ads {

enum class AdFormat { Banner, Interstitial, Rewarded };

}  // namespace engine::ads
