#pragma once
#include "minigames/frame/MiniGameInfo.h"

namespace MiniGames::Frame {

// What a game's root controller does with the music, the banner and the way back. Each default is what most games
// do; the options are where one departs.
class SceneSteps {
 public:
  struct HiddenOptions {
    bool SwitchesMusic = true;  // back to the hub's loop; the volume goes back to 1 either way
    bool HidesBanner = false;   // the block puzzle
    bool BannerToTop = false;   // the 2048 does the leaving banner steps here instead of at its close control
  };
  struct LeaveOptions {
    bool BannerToTop = true;
    bool PreloadsAds = false;  // the circle pong
  };

  // From the controller's OnShown, before its buttons are wired. The 2048 and the block puzzle do not call it: their
  // start menus start the music (StartMusic), and they preload no adverts when shown.
  static void Shown(const MiniGameInfo& game);
  // Half volume (not the Sudoku) and the game's loop, which goes on if it is already playing.
  static void StartMusic(const MiniGameInfo& game);
  // From the controller's OnHidden, after its buttons' listeners are removed.
  static void Hidden(HiddenOptions options);
  static void Hidden() { Hidden(HiddenOptions{}); }

  // When play begins: the banner at the bottom, shown if the advert gate allows.
  static void StartPlay();
  // The start of the durations that the game's analytics report.
  static void StartRunClock(const MiniGameInfo& game);

  // The close control: the banner back at the top, then the mini-game collection. Nothing of a run in progress is
  // paid or reported.
  static void Leave(LeaveOptions options);
  static void Leave() { Leave({}); }
  static void BannerToTop();
};

}  // namespace MiniGames::Frame
