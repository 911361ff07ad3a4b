#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/DailyChallenge.h"
#include "data/DailyRewardItem.h"
#include "data/LuckyDraw.h"
#include "data/Playground.h"
#include "data/Sticker.h"
#include "platform/core/Errors.h"

namespace Data {

struct TableError : engine::FormatError {
  TableError(const std::string& asset, const std::string& fault) : FormatError(asset + ": " + fault) {}
};

// Turns the text of each table into records and checks what the game relies on, so that a bad table stops the
// start-up instead of some screen later on. Failures are TableErrors that name the asset and the key.
namespace TableReader {

inline constexpr int GameCount = 6;
inline constexpr int ChallengeCount = 5;  // the streak has five cards
inline constexpr int RewardCount = 28;    // the shortest month

LuckyDraw ReadLuckyDraw(std::string_view text);
std::map<std::string, std::string> ReadTexts(std::string_view text);
std::vector<DailyChallenge> ReadDailyChallenges(std::string_view text);
std::vector<Sticker> ReadStickers(std::string_view text);
std::vector<Playground> ReadPlaygrounds(std::string_view text);
std::vector<DailyRewardItem> ReadDailyRewards(std::string_view text);

}  // namespace TableReader
}  // namespace Data
