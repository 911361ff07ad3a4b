#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/XText.h"
#include "minigames/circlepong/Ball.h"
#include "minigames/circlepong/Control.h"
#include "minigames/circlepong/CountdownText.h"
#include "minigames/frame/InterstitialGate.h"
#include "minigames/frame/ResultBoard.h"
#include "minigames/frame/SecondChance.h"
#include "minigames/frame/SecondChancePanel.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"

namespace MiniGames::CirclePong {

// The circle pong's run: the play switch, the score and speed rules of a bounce, the start menu, the countdowns,
// the replay, the audio switch, the loss, the second chance and the result board.
class GameManager : public engine::Component {
 public:
  static constexpr const char* GamesPlayedKey = "zeroderazura.circlepong.gamesplayed";
  static constexpr const char* BestScoreKey = "zeroderazura.circlepong.bestscore";
  static constexpr const char* AudioEnableKey = "zeroderazura.circlepong.audio";
  // The speed stops rising from this score on.
  static constexpr int SpeedUpScoreLimit = 50;
  static constexpr float HowToSeconds = 3;
  static constexpr float ServeDelaySeconds = 1;

  float PlatformSpeed = 75;  // degrees a second
  float BallSpeed = 3.3f;
  int IncreaseBallSpeedEach = 5;
  float IncreaseBallSpeedPerHit = 2;
  float SkipTime = 5;

  engine::Handle<UI::XText> ScoreText;
  engine::Handle<engine::GameObject> HowToText;
  engine::Handle<engine::Image> AudioImage;
  engine::SpritePtr AudioEnableIcon, AudioDisableIcon;
  engine::Handle<engine::Animator> CircleAnim;  // the ring, with its state "Point"
  engine::Handle<engine::GameObject> GameRoot;
  engine::Handle<engine::Animator> MenuAnim;      // trigger "start"
  engine::Handle<engine::Animator> GameOverAnim;  // on the result board, trigger "hide"
  std::shared_ptr<engine::AudioClip> GameOverSound;
  engine::Handle<engine::GameObject> GamePlayFish, ContinueUI;
  engine::Handle<Ball> m_Ball;
  engine::Handle<Control> m_Platform;
  engine::Handle<::MiniGames::CirclePong::CountdownText> CountdownText;
  engine::Handle<UI::XText> BestScoreTextIntro;
  std::vector<engine::Handle<UI::XText>> TotalSilvers;
  engine::Handle<UI::XText> TotalSilversGameOver;
  // All but the last show the run's payout live; the last is the result board's.
  std::vector<engine::Handle<UI::XText>> Silvers, Golds;
  engine::Handle<Frame::SecondChancePanel> secondChancePanel;
  engine::Handle<Frame::ResultBoard> resultBoard;
  engine::Handle<Frame::InterstitialGate> gate;

  // Play runs: the ball moves, a paddle touch counts, the loss is tested and the buttons turn the paddle.
  static bool GameStarted();
  static void SetGameStarted(bool started);

  // The play rules.
  void OnBounce();
  void OnOutOfRing();
  void OnGameOver();
  void updateFishs();

  // Start, countdown, replay, audio.
  void StartGame();
  void TryAgain();
  void Close();
  void SetAudio();
  void onCountdownTextFinish();
  void updateTotalSilverFish();
  void updateTotalSilverFish(int value);
  void SetPlayTime();

  // The end of a run.
  void GameOver();
  void calcFishes(int score, bool breakBestScore);
  void DoubleCoin();

  // The second chance.
  void ShowSecondChance(bool isExtraLifeAvailable);
  void Skip();
  void onClickUseExtraLife();
  void Watch();
  void onWatchAdsSuccess();
  void onWatchAdsFailed();
  void DoSecondChance(bool secondChanceByAds, bool secondChanceByExtralife);

  int CurrentScore() const { return _currentScore; }
  int BestScore() const { return _bestScore; }
  int GamesPlayed() const { return _gamesPlayed; }
  int BounceCount() const { return _bounceCount; }
  bool BreakBestScore() const { return _breakBestScore; }
  bool AudioEnabled() const { return _audioEnable; }
  const Frame::Chances& chances() const { return _chances; }
  float SkipCounter() const { return _skipCounter; }
  bool IsWatchingAds() const { return _watchAds; }
  int Silver() const { return _silver; }
  float DefaultBallSpeed() const { return _defaultBallSpeed; }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Task StartWait();
  engine::Task TryAgainWait();
  engine::Task SecondChanceWait();
  void endThroughGate();
  void showPlayPayout(bool shown);

  int _currentScore = 0;
  int _bounceCount = 0;
  int _bestScore = 0;
  int _gamesPlayed = 0;
  float _defaultBallSpeed = 3.3f;
  bool _breakBestScore = false;
  bool _audioEnable = true;
  Frame::Chances _chances;  // isSecondChanceByExtraLife, isSecondChanceByAds
  float _skipCounter = 0;
  bool _watchAds = false;
  int _silver = 0;
  engine::Handle<engine::AudioSource> _source;
};

}  // namespace MiniGames::CirclePong
