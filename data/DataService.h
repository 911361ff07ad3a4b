#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/TableReader.h"
#include "platform/core/Task.h"

namespace Data {

// The static tables, loaded once at start-up and empty until then. References into them stay valid for the whole
// run. A lookup by id that finds nothing throws InvalidStateError.
class DataService {
 public:
  using ChallengeDetail = DailyChallenge::ChallengeDetail;
  using TextTable = std::map<std::string, std::string>;

  // One table a frame. Fails with a TableError.
  engine::Task Init();

  const Data::LuckyDraw& LuckyDraw() const { return _luckyDraw; }
  const TextTable& Text() const { return *_text; }
  const std::vector<DailyChallenge>& DailyChallengeData() const { return _dailyChallengeData; }
  const std::vector<Sticker>& StickerData() const { return _StickerData; }
  const std::vector<Playground>& PlaygroundData() const { return _playgroundData; }
  // An item for every day of the month: the days after the 28th repeat it. Grows when the run reaches a longer month.
  const std::vector<DailyRewardItem>& DailyRewardItemData();

  const DailyChallenge& GetDailyChallengeById(int id) const;
  const ChallengeDetail& GetChallengeDetailByGameId(int challengeId, int gameId) const;
  const Sticker& GetStickerById(int id) const;
  std::vector<Sticker> GetListStickerByPlaygroundId(int id) const;
  const Playground& GetPlaygroundById(int id) const;
  // Knows the ids up to 30 in any month.
  DailyRewardItem GetDailyRewardItemById(int id) const;
  // A uniform pick among the details on the other games. Throws OutOfRangeError when there is none.
  ChallengeDetail GetAvailableChallengeDetail(const std::vector<ChallengeDetail>& challengeDetails,
                                              const std::vector<int>& ignoreGameIds) const;

 private:
  void padDailyRewardsToMonth();
  DailyRewardItem repeatLastDailyReward(int id) const;

  Data::LuckyDraw _luckyDraw;
  std::shared_ptr<TextTable> _text = std::make_shared<TextTable>();  // shared with Utils::TextHelper
  std::vector<DailyChallenge> _dailyChallengeData;
  std::vector<Sticker> _StickerData;
  std::vector<Playground> _playgroundData;
  std::vector<DailyRewardItem> _dailyRewardItemData;
  int _dailyRewardDays = 0;  // the month length the list is padded to; 0 until it is loaded
};

}  // namespace Data
