#pragma once
#include <array>
#include <string>
#include <string_view>

namespace Gameplay::Controllers::TutorialTexts {

// What Kivo says, stored as the text table keeps texts: a line break is the two characters backslash and n.
inline constexpr const char* Welcome = "Meow! Welcome\\nto Kivoland.";
inline constexpr const char* Goal = "This goal is to play mini-games to\\ncollect a bunch of cutest stickers.";
inline constexpr const char* GetStarted = "Let's get started right away.";
inline constexpr const char* FreeGift = "What a good game!\\nLet's collect your first free gift.";
inline constexpr const char* FirstSticker = "Now let's get your first sticker.";
inline constexpr const char* PlayMore = "Now, let's play and earn more stickers with\\nKivoland!!!";
inline constexpr const char* ShakeKivo = "Kivo is very active,\\ntap and hold Kivo then shake him a bit.";
inline constexpr const char* DailyChallengeHint = "Finish daily challenge streak\\nand earn more fishes!";
inline constexpr const char* DailyRewardReady = "Meow, The first daily reward is ready.\\nClaim it now!";
inline constexpr const char* ComeBack = "Come back everyday\\nto earn more gifts.";

// Every one, in the order the phases show them.
inline constexpr std::array All{Welcome,   Goal,       GetStarted,         FreeGift,         FirstSticker,
                                PlayMore,  DailyChallengeHint, DailyRewardReady, ComeBack, ShakeKivo};

// A stored text as the popup shows it, with its escapes turned into line breaks.
std::string Lines(std::string_view text);

}  // namespace Gameplay::Controllers::TutorialTexts
