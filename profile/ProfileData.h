#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace Profile {

// Everything stored about the player. The names and the order in each `Fields` are the file format.
//
// The nested records are shared: a screen may keep one, and change it in place, after its list has moved on.
struct ProfileData {
  struct DailyChallenge {
    int Id = -1;
    int GameId = -1;
    int ChallengeType = -1;  // a Data::DailyChallenge::ChallengeType
    bool IsCompleted = false;
    int CompletePercent = 0;
    int CompleteValue = 0;
    bool IsReceivedReward = false;

    static void Fields(auto& self, auto&& field) {
      field("Id", self.Id);
      field("GameId", self.GameId);
      field("ChallengeType", self.ChallengeType);
      field("IsCompleted", self.IsCompleted);
      field("CompletePercent", self.CompletePercent);
      field("CompleteValue", self.CompleteValue);
      field("IsReceivedReward", self.IsReceivedReward);
    }
  };

  struct Sticker {
    Sticker() = default;
    Sticker(int id, int playgroundId) : Id(id), PlaygroundId(playgroundId) {}

    int Id = -1;
    int PlaygroundId = -1;
    float PositionX = 0;
    float PositionY = 0;
    bool IsUpdatePosition = false;  // until then it stands at the table's default place

    static void Fields(auto& self, auto&& field) {
      field("Id", self.Id);
      field("PlaygroundId", self.PlaygroundId);
      field("PositionX", self.PositionX);
      field("PositionY", self.PositionY);
      field("IsUpdatePosition", self.IsUpdatePosition);
    }
  };

  struct StickerFish {
    StickerFish() = default;
    explicit StickerFish(int id) : Id(id) {}
    StickerFish(int id, int currencyType, int remainValue)
        : Id(id), CurrencyType(currencyType), RemainValue(remainValue) {}

    int Id = -1;           // of the sticker
    int CurrencyType = 0;  // 0 not rolled yet, 1 silver, 2 gold
    int RemainValue = -1;  // -1 until the playground rolls the amount
    bool Enabled = true;

    static void Fields(auto& self, auto&& field) {
      field("Id", self.Id);
      field("CurrencyType", self.CurrencyType);
      field("RemainValue", self.RemainValue);
      field("Enabled", self.Enabled);
    }
  };

  int InstanceId = 1;
  int Gold = 0;
  int Silver = 0;
  int DoubleCoin = 0;
  int ExtraLife = 0;
  bool HasPassTutorial = false;  // only ever set in profiles older than TutorialStep
  int MiniGameCount = 0;
  std::vector<std::shared_ptr<DailyChallenge>> DailyChallenges;
  std::vector<std::shared_ptr<Sticker>> Stickers;  // in the order won
  engine::DateTime LastTimeResetDailyChallenge;
  engine::DateTime LastTimeSpinLuckyDraw;
  int UnlockPlaygroundCount = 1;
  engine::DateTime LastTimeResetStickerFish;
  std::vector<std::shared_ptr<StickerFish>> CurrentStickerFishIds;
  engine::DateTime LastTimeResetDailyReward;
  engine::DateTime LastTimeClaimDailyReward;
  int LastClaimDailyRewardItemId = -1;  // -1: nothing claimed this month
  std::vector<std::string> WallpaperPacks;
  bool IsBuySpecialSticker = false;
  int CurrentDailyChallengeId = 0;  // also its 1-based position in DailyChallenges
  bool NeedShowUnlockPlayground = false;
  bool NeedShowDailyChallengeCompleted = false;
  int TutorialStep = 0;  // 0 new player to 3 finished
  int PlayTimes = 0;     // launches

  static void Fields(auto& self, auto&& field) {
    field("InstanceId", self.InstanceId);
    field("Gold", self.Gold);
    field("Silver", self.Silver);
    field("DoubleCoin", self.DoubleCoin);
    field("ExtraLife", self.ExtraLife);
    field("HasPassTutorial", self.HasPassTutorial);
    field("MiniGameCount", self.MiniGameCount);
    field("DailyChallenges", self.DailyChallenges);
    field("Stickers", self.Stickers);
    field("LastTimeResetDailyChallenge", self.LastTimeResetDailyChallenge);
    field("LastTimeSpinLuckyDraw", self.LastTimeSpinLuckyDraw);
    field("UnlockPlaygroundCount", self.UnlockPlaygroundCount);
    field("LastTimeResetStickerFish", self.LastTimeResetStickerFish);
    field("CurrentStickerFishIds", self.CurrentStickerFishIds);
    field("LastTimeResetDailyReward", self.LastTimeResetDailyReward);
    field("LastTimeClaimDailyReward", self.LastTimeClaimDailyReward);
    field("LastClaimDailyRewardItemId", self.LastClaimDailyRewardItemId);
    field("WallpaperPacks", self.WallpaperPacks);
    field("IsBuySpecialSticker", self.IsBuySpecialSticker);
    field("CurrentDailyChallengeId", self.CurrentDailyChallengeId);
    field("NeedShowUnlockPlayground", self.NeedShowUnlockPlayground);
    field("NeedShowDailyChallengeCompleted", self.NeedShowDailyChallengeCompleted);
    field("TutorialStep", self.TutorialStep);
    field("PlayTimes", self.PlayTimes);
  }
};

}  // namespace Profile
