#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/userdata/DelaySaver.h"
#include "framework/userdata/ILocalPersistentService.h"
#include "platform/core/Math.h"
#include "profile/ProfileData.h"

namespace Profile {

// Owns the player's profile and is its only writer. An operation that changes something asks for a delayed save,
// unless it says otherwise. Nested records are handed out live; changing one in place asks for nothing.
class ProfileService {
 public:
  using ChallengePtr = std::shared_ptr<ProfileData::DailyChallenge>;
  using StickerPtr = std::shared_ptr<ProfileData::Sticker>;
  using StickerFishPtr = std::shared_ptr<ProfileData::StickerFish>;

  static constexpr int FinishedTutorialStep = 3;

  // Loads the file. One that cannot be read is moved aside and the player starts afresh.
  ProfileService();
  ~ProfileService();
  ProfileService(const ProfileService&) = delete;
  ProfileService& operator=(const ProfileService&) = delete;

  // Needs G::DataService loaded. Everything below throws InvalidStateError until this has begun.
  engine::Task Init();

  // Currencies and counters. Add takes negative amounts too; Consume throws InvalidStateError on a short balance.
  int Gold() const { return profile().Gold; }
  int Silver() const { return profile().Silver; }
  int DoubleCoin() const { return profile().DoubleCoin; }
  int ExtraLife() const { return profile().ExtraLife; }
  int MiniGamePlayCount() const { return profile().MiniGameCount; }
  int PlayTimes() const { return profile().PlayTimes; }
  void AddGold(int amount) { add(profile().Gold, amount); }
  void AddSilver(int amount) { add(profile().Silver, amount); }
  void AddDoubleCoin(int amount) { add(profile().DoubleCoin, amount); }
  void AddExtraLife(int amount) { add(profile().ExtraLife, amount); }
  void ConsumeGold(int amount) { consume(profile().Gold, amount); }
  void ConsumeSilver(int amount) { consume(profile().Silver, amount); }
  void ConsumeDoubleCoin(int amount) { consume(profile().DoubleCoin, amount); }
  void ConsumeExtraLife(int amount) { consume(profile().ExtraLife, amount); }
  void AddMiniGamePlayCount() { add(profile().MiniGameCount, 1); }
  void AddPlayTimes() { add(profile().PlayTimes, 1); }

  // Purchases. These charge nothing: the caller consumes the gold.
  void BuyWallpaperPack(const std::string& id);
  bool IsExistWallpaperPack(const std::string& id) const;
  void BuySpecialSticker();
  bool IsExistSpecialSticker() const { return profile().IsBuySpecialSticker; }

  bool NeedShowAds() const;

  // Stickers and playgrounds. Lookups that find nothing give null; updates that find nothing do nothing.
  const std::vector<StickerPtr>& CurrentStickers() const { return profile().Stickers; }
  // False, and nothing changes, when the sticker is owned already or the playground has no stickers to win.
  bool UnlockSticker(int stickerID, int playgroundID);
  std::vector<StickerPtr> GetListStickerByPlaygroundId(int id) const;
  bool IsStickerUnlocked(int stickerId) const { return GetUnlockStickerById(stickerId) != nullptr; }
  StickerPtr GetUnlockStickerById(int stickerId) const;
  void UpdateStickerPosition(int stickerId, engine::Vec3 position);
  std::string GetStickerUnlockString() const;
  int UnlockPlaygroundCount() const { return profile().UnlockPlaygroundCount; }
  // Opens the next playground when the newest one holds enough stickers.
  void CheckAndUnlockPlayground();
  void UnlockPlayground();
  bool NeedShowUnlockPlayground() const { return profile().NeedShowUnlockPlayground; }
  void SetNeedShowUnlockPlayground(bool value);

  // Sticker fish.
  const std::vector<StickerFishPtr>& CurrentStickerFishIds() const { return profile().CurrentStickerFishIds; }
  engine::DateTime LastTimeResetStickerFish() const { return profile().LastTimeResetStickerFish; }
  // Deals fish to one to three owned stickers, at most every 15 minutes.
  void ResetStickerFishIfAny();
  StickerFishPtr GetStickerFishById(int stickerId) const;
  // The given record takes the place of the first one with its id.
  void UpdateStickerFish(StickerFishPtr stickerFish);
  void RemoveStickerFish(int stickerId);

  // The daily-reward calendar. It advances by claims, not by dates, and starts over each month.
  int LastClaimDailyRewardItemId() const { return profile().LastClaimDailyRewardItemId; }
  void ResetDailyRewardIfAny();
  bool NeedShowDailyReward() const;
  bool IsClaimDailyRewardToday() const;
  int GetDailyRewardIdToday() const;
  // Pays nothing: the calendar adds the reward.
  void ClaimDailyReward(int itemId);

  // Daily challenges.
  const std::vector<ChallengePtr>& CurrentDailyChallenges() const { return profile().DailyChallenges; }
  int CurrentDailyChallengeId() const { return profile().CurrentDailyChallengeId; }
  // Rolls new challenges, each on another game, when the date has changed.
  void ResetDailyChallengeIfAny();
  // The given record takes the place of the one with its id; a rewarded one makes the next challenge current.
  void UpdateDailyChallenge(ChallengePtr challenge);
  bool NeedShowDailyChallengeCompleted() const { return profile().NeedShowDailyChallengeCompleted; }
  void SetNeedShowDailyChallengeCompleted(bool value);

  // Lucky draw.
  engine::DateTime LastTimeSpinLuckyDraw() const { return profile().LastTimeSpinLuckyDraw; }
  void SetLastTimeSpinLuckyDraw(engine::DateTime dateTime);

  // Tutorial.
  int CurrentTutorialStep() const { return profile().TutorialStep; }
  bool HasPassTutorial() const { return CurrentTutorialStep() == FinishedTutorialStep; }
  void FinishTutorialStep(int step);
  void SkipTutorialForOldUser();
  // These two ask for no save; their changes ride on the next one.
  void ResetDataForTutorial();
  void AddStickerFishForTutorial();

 private:
  // The first record of a list with that id, or its end.
  static auto findById(auto& list, int id) {
    return std::ranges::find(list, id, [](const auto& record) { return record->Id; });
  }

  ProfileData& profile() const;
  void load(const std::string& path);
  void save();
  void forceSave();
  void add(int& balance, long long amount);
  void consume(int& balance, int amount);

  std::unique_ptr<QUserData::ILocalPersistentService<ProfileData>> _localPersistentService;
  engine::Handle<QUserData::DelaySaver> _delaySaver;
  ProfileData* _profile = nullptr;  // held by _localPersistentService
};

}  // namespace Profile
