#pragma once
#include <string>

#include "framework/ui/XText.h"
#include "hub/challenges/DailyChallengeProcess.h"
#include "minigames/frame/CircularProgressBar.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"

namespace MiniGames::Frame {

// The second-chance panel's parts, made by Make and placed by the game, which wires the controls' onClick in its
// OnShown and clears them in its OnHidden. The objects carry the flying game's field names; a game may rename or
// move them. The panel's own object is inactive until Open.
class SecondChancePanel : public engine::Component {
 public:
  struct Options {
    std::string Title = "One more chance?";
    // The controls are plain buttons, for handlers that play "button_clicked" themselves; with this they play it
    // on every press instead.
    bool ClickSound = false;
  };

  // Under `canvas`, covering it. The ring's LoadingTime is the game's panel time.
  static SecondChancePanel& Make(engine::GameObject& canvas, float panelSeconds, const Options& options);
  static SecondChancePanel& Make(engine::GameObject& canvas, float panelSeconds) {
    return Make(canvas, panelSeconds, Options{});
  }

  engine::Handle<engine::GameObject> Panel;  // the paper, above the veil
  engine::Handle<UI::XText> titleOMC;
  engine::Handle<FlappyBird::CircularProgressBar> ProgressBar;
  engine::Handle<UI::XText> lbScoreOMC, lbBestScoreOMC;
  engine::Handle<engine::GameObject> boardExtralife;
  engine::Handle<UI::XText> lbExtraLife;
  engine::Handle<engine::Button> ButtonUseExtraLifeOMC, ButtonVideoAdsOMC, SkipBtn;
  // The day's challenge on this game, under the panel.
  engine::Handle<UI::DailyChallengeProcess> dailyChallenge;

  // Shows the panel in one of its two forms, with its texts. The ring is the game's to start.
  void OpenWithLife(int extraLife, const std::string& score, const std::string& best);
  void OpenWithVideo(const std::string& score, const std::string& best);
  void Close();
  // A Continue control beside Skip, for the games whose one control takes a life while one is owned, else the
  // video.
  engine::Button& AddContinue(bool clickSound);
  // The life and the video side by side, for a game that offers both at once; or each alone in the middle.
  void LayOutOffers(bool both);
  // The challenge box with this preview (or entry); it hides itself when it is not the day's current challenge.
  void ShowChallenge(const Profile::ProfileService::ChallengePtr& challenge);
  bool IsOpen() const { return gameObject().activeSelf(); }

  // Where the title stands in the two forms, in the panel's units.
  static constexpr float TitleHeightWithLife = 470;
  static constexpr float TitleHeightWithoutLife = 415;

 private:
  void open(bool withLife, const std::string& score, const std::string& best);
};

}  // namespace MiniGames::Frame
