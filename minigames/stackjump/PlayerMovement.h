/*
 * Holds the hero's scene handles, tuning values and run state for the code that takes a run from
 * intro to result. Physics callbacks and Update drive the hero, while the start, second-chance and
 * game-over steps are public and can also be called from outside. _rb is filled in Awake and the
 * spawner in Start, so neither can be relied on earlier. Two flags carry the close of an
 * interstitial ad from its callback to the next Update.
 */
#pragma once
#include <memory>
#include <vector>

#include "framework/ui/XText.h"
#include "minigames/frame/CircularProgressBar.h"
#include "minigames/frame/CountdownText.h"
#include "minigames/frame/InterstitialGate.h"
#include "minigames/frame/ResultBoard.h"
#include "minigames/frame/SecondChance.h"
#include "minigames/frame/SecondChancePanel.h"
#include "minigames/stackjump/GameState.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/ContactListeners.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::StackJump {

class Spawner;
using CountdownText = FlappyBird::CountdownText;

// The hero on "Player": the jump, its landings on the ground and the boxes, the bonus for a box landed exactly on
// the last, the side hit that ends or pauses the run, and the run's end.
class PlayerMovement : public engine::Component,
                       public engine::ICollisionListener2D,
                       public engine::ITriggerListener2D {
 public:
  static constexpr const char* GamesPlayedKey = "pillow_game_play";
  // Settings key of the worn hat, counted from 1; 0, like a number beyond allHats, wears none.
  static constexpr const char* CurrentPlayerKey = "CurrentPlayer";
  static constexpr int MaxBonus = 5;
  static constexpr float BestScoreLineYOffset = 0.5f;
  // Impulse for the hit that ends a run; x is turned negative for a box from the right.
  static constexpr engine::Vec2 KnockBack{160, 400};

  // True while the hero may jump: play and a landing set it, a jump clears it.
  bool canJump = false;
  float GravityScale = 1.53f;
  float jumpSpeed = 100;
  engine::Handle<Spawner> spawner;
  // Degrees. The sign flips at the end of each swing, so the start value is the reach to both
  // sides.
  float targetRotation = 10;
  engine::SpritePtr idleSprite, jumpSprite;
  engine::Handle<engine::SpriteRenderer> kivoRenderer;
  std::vector<engine::Handle<engine::GameObject>> allHats;
  std::shared_ptr<engine::AudioClip> jumpSound, deathSound, landingSound, coinSound, collisionSound;
  engine::Handle<engine::GameObject> PreIntroGUI, InfoPanel, IntroGUI, GameOverGUI, ContinueGUI;
  engine::Handle<Frame::SecondChancePanel> OneMoreChanceGUI;
  engine::Handle<Frame::ResultBoard> GameOverBoard;
  engine::Handle<FlappyBird::CircularProgressBar> ProgressBar;
  // The member shares its type's name and hides it inside the class, which is why the type is
  // written with Frame:: there.
  engine::Handle<Frame::InterstitialGate> InterstitialGate;
  // All but the last: the in-play estimate; the last: the result board's count.
  std::vector<engine::Handle<UI::XText>> Silvers, Golds;
  std::vector<engine::Handle<UI::XText>> TotalGolds, TotalSilvers, TotalSilversOnBoard;
  engine::Handle<engine::GameObject> EffectController;
  engine::Handle<engine::GameObject> BonusScorePrefab, NewHighScoreEffectPrefab;
  std::vector<engine::Handle<engine::GameObject>> TextEffectPrefabs;
  engine::Handle<FlappyBird::CountdownText> CountdownText;
  engine::Handle<UI::XText> BestScoreTextIntro;
  engine::Handle<engine::GameObject> MainPlayerObj, PlayerIntroObj, BestScoreLine, circle;
  // The result board's silver board, lowered under a notch.
  engine::Handle<engine::GameObject> boardSliverFish;

  bool isSecondChanceByAds() const { return _chances.VideoUsed; }
  bool isSecondChanceByExtraLife() const { return _chances.LifeUsed; }
  Frame::Chances& chances() { return _chances; }
  int currentPlayer = 0;

  // Height of one level. The camera's climb and the best-score line are both multiples of it, so
  // the two stay aligned.
  static float DeltaMoveY() { return 0.515f; }
  bool WasTouchedOrClicked() const;
  void play();
  void Jump();

  void PlayJumpSound() { playOnce(jumpSound); }
  void PlayLandingSound() { playOnce(landingSound); }
  void PlayDeathSound() { playOnce(deathSound); }
  void PlayCoinCollectionSound() { playOnce(coinSound); }

  void showCircle();
  void showBonusScore(engine::Vec3 lastBoxPosition);
  void showTextEffect();
  void showNewHighScoreEffect();
  void ApplyHat();
  void updateFishs(bool breakBestScore);

  // The start of a visit and of a run, and their countdowns.
  void StartGame();
  void StartTap();
  void onFinishCountdown();
  void Replay();

  engine::Task ShowOMCAfterDelay(bool isExtraLifeAvailable);
  void ShowBoardExtraLife();
  void HideBoardExtraLife();
  void Continue(bool secondChanceByAds, bool secondChanceByExtralife);
  void Skip();
  bool needShowAds() const;
  void onInterstitialAdClosed();
  void GameOver();
  void calcFishes(int score, bool breakBestScore);
  void DoubleCoin();
  void updateTotalGoldFish();
  void updateTotalSilverFish();
  void updateTotalSilverFish(int value);

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  int bonusScore() const { return _bonusScore; }
  int fish() const { return _fish; }
  bool breakBestScore() const { return _breakBestScore; }
  engine::Vec3 lastBoxPosition() const { return _lastBoxPosition; }
  // Dereferences _rb, so it needs Awake to have found a Rigidbody2D.
  engine::Rigidbody2D& body() const { return *_rb; }
  // The worn hat's angle, degrees.
  float hatAngle() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void playOnce(const std::shared_ptr<engine::AudioClip>& clip);
  void stand();
  void landOnBox(engine::GameObject& box);
  void endRun();
  void offerVideo(bool withLife);
  void hatStep();
  engine::GameObject* wornHat() const;

  engine::Handle<engine::Rigidbody2D> _rb;
  // Second chances already used in this run; a hit with no lives left marks the life as used too.
  Frame::Chances _chances;
  bool _breakBestScore = false;
  int _gold = 0;
  int _fish = 0;
  // Where the last newly landed box stood; its x is what the next landing has to match for a
  // bonus.
  engine::Vec3 _lastBoxPosition;
  int _bonusScore = 0;
  // Also starts out true when no best is stored, which suppresses the effect for that run.
  bool _isShowNewHighScoreEffect = false;
  // True only between asking for an ad and its close; a close at any other time is ignored.
  bool _needShowGameOverAfterCloseAds = false;
  bool _isInterstitialClosed = false;
  float t = 0;
  // Progress of the ring around the hero, set back to 0 by a side hit.
  float animT = 0;
  float _hatAngle = 0;
};

}  // namespace MiniGames::StackJump
