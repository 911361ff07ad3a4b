#pragma once
#include "minigames/frame/MiniGameInfo.h"

namespace MiniGames::Frame {

// The two chances a run has, each taken at most once. A new run clears them.
struct Chances {
  bool LifeUsed = false;   // isSecondChanceByExtraLife
  bool VideoUsed = false;  // isSecondChanceByAds
};

enum class SecondChanceOffer {
  None,   // the run ends
  Life,   // the panel with the extra-life board and the use-life control
  Video,  // the panel with the watch-video control
};

class SecondChance {
 public:
  // At a loss. With no extra life owned the life chance counts as used from then on.
  static SecondChanceOffer Decide(Chances& chances, int extraLife, bool isVideoLoaded);
  // The same with the profile's stock and the advert service.
  static SecondChanceOffer Decide(Chances& chances);

  // Spends one extra life when one is owned and marks the life chance used. False, and nothing spent, otherwise.
  static bool TryUseLife(Chances& chances);

  // What every continue reports, whichever chance paid for it.
  static void ReportContinue(const MiniGameInfo& game);
};

}  // namespace MiniGames::Frame
