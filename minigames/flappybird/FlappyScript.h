#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/XButton.h"
#include "framework/ui/XText.h"
#include "minigames/frame/CountdownText.h"
#include "minigames/flappybird/GameState.h"
#include "minigames/frame/CircularProgressBar.h"
#include "minigames/frame/InterstitialGate.h"
#include "minigames/frame/ResultBoard.h"
#include "minigames/frame/SecondChancePanel.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/ContactListeners.h"
#include "platform/physics/Rigidbody2D.h"

namespace MiniGames::FlappyBird {

// The bird and its run: the flap, the tilt, the score, the loss, the second chance and the result board. It sits on
// the bird, beside its body, collider, audio source and animator.
class FlappyScript : public engine::Component,
                     public engine::ICollisionListener2D,
                     public engine::ITriggerListener2D {
 public:
  enum class FlappyYAxisTravelState { GoingUp = 0, GoingDown = 1 };

  static constexpr const char* BestScoreKey = "flappykivo.bestscore";
  static constexpr const char* GamesPlayedKey = "flappykivo.gamesplayed";
  static constexpr float TimeThreshold = 0.3f;
  // Degrees a physics step.
  static constexpr float TiltUpStep = 12, TiltDownStep = 12, TiltDownStepAfterLoss = 10;
  static constexpr float MinTilt = -75, MaxTilt = 30;

  std::shared_ptr<engine::AudioClip> FlyAudioClip, DeathAudioClip, ScoredAudioClip;
  float RotateUpSpeed = 1;
  float RotateDownSpeed = 1;
  engine::Handle<engine::GameObject> PreIntroGUI, InfoPanel, IntroGUI, ContinueUI;
  float VelocityPerJump = 3;
  float XSpeed = 1;
  engine::Handle<UI::XText> ScoreText;
  engine::Handle<engine::GameObject> PipeParent;
  engine::Handle<engine::Animator> anim;
  engine::Handle<UI::XText> BestScoreTextIntro;
  engine::Handle<engine::GameObject> boardSliverFish;
  std::vector<engine::Handle<UI::XText>> TotalGolds, TotalSilvers, TotalSilversOnBoard;
  // All but the last: the running reward; the last: the result board's count-up.
  std::vector<engine::Handle<UI::XText>> Silvers;
  std::vector<engine::Handle<UI::XText>> Golds;
  engine::Handle<::MiniGames::FlappyBird::CountdownText> CountdownText;

  // The second-chance panel, with its countdown ring; the result board; the interstitial before the board.
  engine::Handle<Frame::SecondChancePanel> OneMoreChancePanel;
  engine::Handle<CircularProgressBar> ProgressBar;
  engine::Handle<Frame::ResultBoard> DeathBoard;
  engine::Handle<Frame::InterstitialGate> InterstitialGate;

  // Read by the tutorial: false from the start of a run until its result board opens.
  bool IsShowDeathUI = false;

  bool WasTouchedOrClicked() const;
  void MoveBirdOnXAxis();
  void BoostOnYAxis();
  void FixFlappyRotation();
  void DownRotation();
  void SetScore(int score);
  void updateSilverValue();
  void SetPlayTime();
  void play();

  void StartGame();
  void onFinishStartCountdown();
  void onFinishContinueCountdown();
  void Replay();
  void AddFreeGift();

  engine::Task FlappyDies(float delaySeconds);
  void ShowBoardExtraLife();
  void HideBoardExtraLife();
  void Continue();
  void Skip();
  void UseExtralife();
  void WatchAdsOMC();

  void showDeathUI();
  void SetScoreGameOver();
  void calcFishes(int score, bool breakBestScore);
  void DoubleCoin();
  void StopSecondChanceRing();

  void updateTotalGoldFish();
  void updateTotalSilverFish();
  void updateTotalSilverFish(int value);

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  int score() const { return _score; }
  int fish() const { return _fish; }
  int bestScore() const { return _bestScore; }
  bool breakBestScore() const { return _breakBestScore; }
  bool usedExtraLife() const { return _useExtralife; }
  bool usedVideo() const { return _useOMC; }
  float tilt() const { return birdRotation.z; }

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void holdStill();
  void applyTilt(float tilt);
  void playOnBird(const std::shared_ptr<engine::AudioClip>& clip);
  void finishCountdown();
  void openSecondChance();
  void closeSecondChance();
  engine::Task ClearPipes();
  std::string scoreOMC() const;
  std::string bestScoreOMC() const;

  bool _useOMC = false;
  bool _useExtralife = false;
  int _score = 0;
  engine::Vec3 _originalPosition;
  float _originalRotation = 0;  // degrees
  int _bestScore = 0;
  int _gamePlayed = 0;
  bool _breakBestScore = false;
  float _delaySeconds = 1;
  float _timeDownCount = 0;
  int _fish = 0;
  int _gold = 0;
  engine::Handle<engine::Rigidbody2D> _rigidBody;
  // The count-ups are the result board's.
  FlappyYAxisTravelState flappyYAxisTravelState = FlappyYAxisTravelState::GoingUp;
  engine::Vec3 birdRotation;
};

}  // namespace MiniGames::FlappyBird
