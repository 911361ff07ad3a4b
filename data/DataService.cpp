/*
 * Loads the game's static tables and answers lookups in them. Init awaits one asset after another,
 * hands each text to TableReader and stores the records, so it has to finish before a lookup can
 * find anything. Lookups by id share one linear search that throws on a miss. The daily rewards
 * are the exception to fixed tables: their list is padded to the length of the current month, at
 * load and again whenever it is asked for.
 */
#include "data/DataService.h"

#include <algorithm>

#include "framework/startup/C.h"
#include "framework/utils/RandomHelper.h"
#include "framework/utils/TextHelper.h"
#include "platform/assets/AssetRequest.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/LocalClock.h"

namespace Data {
namespace {

constexpr int LongestMonth = 31;

// Awaiting this gives the asset's text instead of the asset. It keeps only the path's pointer, so
// the string must outlive the request.
class TableRequest : public engine::AssetRequest<engine::TextAsset> {
 public:
  explicit TableRequest(const char* path) : AssetRequest(path), path_(path) {}

  // Hides the base's version, turning a missing asset into a TableError that names the path.
  std::string await_resume() const {
    const auto asset = AssetRequest::await_resume();
    if (!asset) throw TableError(path_, "the asset is missing");
    return std::move(asset->text);
  }

 private:
  const char* path_;
};

// Returns the first record whose field equals the id. The reference points into the list, which
// therefore must not be a temporary.
template <class Record>
const Record& Find(const std::vector<Record>& list, int Record::*field, int id, const char* what) {
  const auto found = std::ranges::find(list, id, field);
  if (found == list.end())
    throw engine::InvalidStateError(std::string("there is no ") + what + " " + std::to_string(id));
  return *found;
}

}  // namespace

// A table that fails ends the load there, leaving the later ones empty.
engine::Task DataService::Init() {
  namespace Paths = C::ResourcePaths;
  _luckyDraw = TableReader::ReadLuckyDraw(co_await TableRequest(Paths::LuckyDraw));

  *_text = TableReader::ReadTexts(co_await TableRequest(Paths::Text));
  // The lambda holds its own share of the table, so lookups keep working even if the service is
  // gone. An unknown key gives an empty string.
  Utils::TextHelper::SetLookup([texts = _text](const std::string& key) {
    const auto found = texts->find(key);
    return found == texts->end() ? std::string() : found->second;
  });

  _dailyChallengeData = TableReader::ReadDailyChallenges(co_await TableRequest(Paths::DailyChallenge));
  _StickerData = TableReader::ReadStickers(co_await TableRequest(Paths::Sticker));
  _playgroundData = TableReader::ReadPlaygrounds(co_await TableRequest(Paths::Playground));

  _dailyRewardItemData = TableReader::ReadDailyRewards(co_await TableRequest(Paths::DailyReward));
  _dailyRewardDays = TableReader::RewardCount;
  // Room for the longest month now, so that growing later moves no item.
  _dailyRewardItemData.reserve(_dailyRewardItemData.size() + LongestMonth - _dailyRewardDays);
  padDailyRewardsToMonth();
  co_await engine::EndOfFrame();
}

// Adds items until the count reaches the month's length and never removes any. From 28, a 30-day
// month adds ids 28 and 29; a shorter month afterwards adds nothing.
void DataService::padDailyRewardsToMonth() {
  const engine::DateTime now = engine::LocalClock::Now();
  while (_dailyRewardDays < engine::DateTime::DaysInMonth(now.year(), now.month())) {
    _dailyRewardItemData.push_back(repeatLastDailyReward(_dailyRewardDays++));
  }
}

DailyRewardItem DataService::repeatLastDailyReward(int id) const {
  // The item is found by position, so the list must already hold RewardCount entries.
  return {id, _dailyRewardItemData[TableReader::RewardCount - 1]};
}

const std::vector<DailyRewardItem>& DataService::DailyRewardItemData() {
  // Before the load there is no last reward to repeat, so an empty list is returned as it is.
  if (!_dailyRewardItemData.empty()) padDailyRewardsToMonth();
  return _dailyRewardItemData;
}

const DailyChallenge& DataService::GetDailyChallengeById(int id) const {
  return Find(_dailyChallengeData, &DailyChallenge::Id, id, "daily challenge");
}

const DataService::ChallengeDetail& DataService::GetChallengeDetailByGameId(int challengeId, int gameId) const {
  // The inner lookup returns a stored challenge, not a copy, so the detail's reference stays
  // valid.
  return Find(GetDailyChallengeById(challengeId).ChallengeDetails, &ChallengeDetail::GameId, gameId,
              "challenge detail for game");
}

const Sticker& DataService::GetStickerById(int id) const { return Find(_StickerData, &Sticker::Id, id, "sticker"); }

std::vector<Sticker> DataService::GetListStickerByPlaygroundId(int id) const {
  std::vector<Sticker> stickers = _StickerData;
  std::erase_if(stickers, [id](const Sticker& sticker) { return sticker.PlaygroundId != id; });
  return stickers;
}

const Playground& DataService::GetPlaygroundById(int id) const {
  return Find(_playgroundData, &Playground::Id, id, "playground");
}

// Being const, this cannot pad the list, so it makes the missing day on the spot. In a 28-day
// month id 30 gives the 28th reward under id 30, while id 31 goes on to Find and throws.
DailyRewardItem DataService::GetDailyRewardItemById(int id) const {
  const auto& items = _dailyRewardItemData;
  const bool isListed = std::ranges::find(items, id, &DailyRewardItem::Id) != items.end();
  if (!isListed && !items.empty() && id >= TableReader::RewardCount && id < LongestMonth)
    return repeatLastDailyReward(id);
  return Find(items, &DailyRewardItem::Id, id, "daily reward");
}

DataService::ChallengeDetail DataService::GetAvailableChallengeDetail(
    const std::vector<ChallengeDetail>& challengeDetails, const std::vector<int>& ignoreGameIds) const {
  // Works on a copy, leaving the caller's list whole. Details on games 0, 2 and 5 with game 2
  // ignored leave 0 and 5 to pick from.
  std::vector<ChallengeDetail> candidates = challengeDetails;
  std::erase_if(candidates,
                [&](const ChallengeDetail& detail) { return std::ranges::count(ignoreGameIds, detail.GameId) > 0; });
  return Utils::RandomHelper::Choice(candidates);
}

}  // namespace Data
