#pragma once
#include "platform/core/GameObject.h"

// The game's ready-made currency effects, registered with engine::Templates so that their pools outlive the
// scenes that use them (a template made by a scene would leave a new pool behind at every visit).
//
// World effects move in world units. The canvas ones are sized in canvas units for a canvas that has a world
// camera, where positions are world units too; the gacha's fish and coin are for a canvas without one, whose
// positions are pixels (their flights scale their hops by 130 for that).
namespace Gameplay::EffectTemplates {

// A GenerateFishEffect2 of type GENERATE_SILVER_FISH: the fish out of a shaken sticker.
inline constexpr const char* PlaygroundFish = "Effects/PlaygroundFish";
// GenerateFishEffects: the shop's heart (GENERATE_HEART) and silver fish (GENERATE_SILVER_FISH), in the world.
inline constexpr const char* Heart = "Effects/Heart";
inline constexpr const char* SilverFish = "Effects/SilverFish";
// A GenerateFishEffect of type GENERATE_GOLD_FISH on a pixel canvas, for the gacha's owned-sticker reward.
inline constexpr const char* GachaGoldFish = "Effects/GachaGoldFish";
// MoneyCollectEffects, COLLECT_SILVER and COLLECT_GOLD, on a world-camera canvas.
inline constexpr const char* CollectSilver = "Effects/CollectSilver";
inline constexpr const char* CollectGold = "Effects/CollectGold";
// Not pooled. EffectAddCoinFreeFish: copy it onto a canvas and call Init. EffectCoinBezierMove: the gacha sets
// its label and firework on its copy.
inline constexpr const char* AddCoinFreeFish = "Effects/AddCoinFreeFish";
inline constexpr const char* CoinBezierMove = "Effects/CoinBezierMove";

// Registers them all, once per engine.
void Register();
// Registers them if need be; throws KeyNotFoundError for a path that is none of the above.
engine::GameObject& Find(const char* path);
template <class T>
T& Get(const char* path) {
  if (T* component = Find(path).GetComponent<T>()) return *component;
  throw engine::InvalidCastError(std::string("the template '") + path + "' has not the component asked for");
}

}  // namespace Gameplay::EffectTemplates
