/*
 * Runs the bird and its whole round as a state machine. StartGame moves PreIntro to Intro, a tap
 * starts the countdown, and its end moves to Playing. A hit leads through FlappyDies to OMC or
 * Dead, where either a second chance goes back through Continue to Playing or the result board
 * opens. Update handles input and forward motion, FixedUpdate the tilt and the holding still.
 * Every way to the board ends in showDeathUI, which counts, reports and pays the run.
 */
#include "minigames/flappybird/FlappyScript.h"

#include <algorithm>
#include <cmath>

#include "framework/audio/AudioPlayer.h"
#include "framework/pool/Assets.h"
#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "framework/userdata/StoredCount.h"
#include "hub/challenges/ChallengeManager.h"
#include "minigames/flappybird/FlappyTags.h"
#include "minigames/frame/MiniGameInfo.h"
#include "minigames/frame/Payout.h"
#include "minigames/frame/TallScreen.h"
#include "minigames/frame/SceneSteps.h"
#include "minigames/frame/SecondChance.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/settings/SettingsStore.h"
#include "profile/ProfileService.h"
#include "services/ads/IAdsService.h"

namespace MiniGames::FlappyBird {

using engine::GameObject;
using engine::Input;

namespace {

const Frame::MiniGameInfo& Game() { return Frame::Info(Frame::GameId::FlappyBird); }

void SetActive(const engine::Handle<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void Write(const engine::Handle<UI::XText>& label, std::string value) {
  if (label) label->SetValue(std::move(value));
}

// For the labels that stay as they are while hidden.
void WriteShown(const engine::Handle<UI::XText>& label, std::string value) {
  if (label && label->gameObject().activeInHierarchy()) Write(label, std::move(value));
}

std::string Times(int value) { return "x" + std::to_string(value); }

}  // namespace

void FlappyScript::Start() {
  GameStateManager::SetGameState(State::PreIntro);
  // Kept for Continue, which puts the bird back at this height after a loss.
  _originalPosition = transform().position();
  _originalRotation = transform().rotation();
  _bestScore = QUserData::StoredCount(BestScoreKey);
  _gamePlayed = QUserData::StoredCount(GamesPlayedKey);
  anim->SetTrigger("play");
  _rigidBody = GetComponent<engine::Rigidbody2D>();
  // The ring's one reset of the visit: a second panel of a run goes on with the time the first one left.
  if (ProgressBar) {
    // Running out of time is the same as pressing Skip.
    ProgressBar->OnFinished = {this, &FlappyScript::Skip};
    ProgressBar->Reset();
  }
  updateTotalGoldFish();
  updateTotalSilverFish();
  if (BestScoreTextIntro) BestScoreTextIntro->SetValue("BEST SCORE: " + std::to_string(_bestScore));
  if (boardSliverFish) Frame::TallScreen::MoveDown(boardSliverFish->transform(), Game());
  // The totals on the screen follow every balance the board shows, the profile's when its counts end.
  if (DeathBoard) DeathBoard->OnBalanceShown = {this, [this](int silver) { updateTotalSilverFish(silver); }};
  if (InterstitialGate) {
    InterstitialGate->Game = &Game();
    // When FlappyDies finds that the gate has shown something, it does not open the board; this
    // callback does so once the gate closes.
    InterstitialGate->OnClosed = {this, &FlappyScript::showDeathUI};
  }
}

void FlappyScript::Update() {
  switch (GameStateManager::GameState()) {
    case State::PreIntro:
      return;
    case State::Intro:
      holdStill();
      // The bird travels forward here too: only its physics is held, and its x is moved through
      // the transform.
      MoveBirdOnXAxis();
      // The state stays Intro while the countdown runs; play sets Playing when it ends.
      if (WasTouchedOrClicked()) {
        CountdownText->StartCountdown();
        SetActive(IntroGUI, false);
        SetActive(InfoPanel, true);
        SetActive(ContinueUI, true);
        SetScore(0);
      }
      break;
    case State::Playing:
      MoveBirdOnXAxis();
      if (WasTouchedOrClicked()) BoostOnYAxis();
      break;
    case State::Continue:
      holdStill();
      (void)WasTouchedOrClicked();
      break;
    case State::OMC:
    case State::Dead:
      break;
  }
  // The interstitial's close is read by the gate, which then opens the board.
}

void FlappyScript::FixedUpdate() {
  // The tilt changes by a fixed step per physics step, so turning does not depend on the frame
  // rate.
  switch (GameStateManager::GameState()) {
    case State::PreIntro:
    case State::Intro:
    case State::Continue:
      holdStill();
      break;
    case State::Playing:
      FixFlappyRotation();
      break;
    case State::OMC:
    case State::Dead:
      DownRotation();
      break;
  }
}

// A kinematic body would go on at its last velocity, and the bird has to wait in place.
void FlappyScript::holdStill() {
  // The velocities are cleared only on the switch to kinematic, so calls from both Update and
  // FixedUpdate cost nothing after the first.
  if (_rigidBody->isKinematic()) return;
  _rigidBody->SetKinematic(true);
  _rigidBody->velocity = {};
  _rigidBody->angularVelocity = 0;
}

// The jump button counts on release, the pointer and the first finger on the press. The tests are
// joined by "or", so a touch that is also reported as a pointer still gives one boost in that
// frame.
bool FlappyScript::WasTouchedOrClicked() const {
  const auto touches = Input::touches();
  return Input::GetButtonUp("Jump") || Input::GetPointerDown() ||
         (!touches.empty() && touches.front().phase == engine::TouchPhase::Began);
}

void FlappyScript::MoveBirdOnXAxis() {
  transform().SetPosition(transform().position() + engine::Vec3(engine::Time::deltaTime() * XSpeed, 0, 0));
}

void FlappyScript::BoostOnYAxis() {
  // The velocity is replaced, not added to, so a jump starts at the same speed however fast the
  // bird was falling. Its x is 0 because MoveBirdOnXAxis alone carries the bird forward.
  _rigidBody->velocity = {0, VelocityPerJump};
  playOnBird(FlyAudioClip);
}

void FlappyScript::FixFlappyRotation() {
  float step = 0;
  if (_rigidBody->velocity.y > 0) {
    flappyYAxisTravelState = FlappyYAxisTravelState::GoingUp;
    _timeDownCount = 0;
    step = TiltUpStep * RotateUpSpeed;
  } else {
    flappyYAxisTravelState = FlappyYAxisTravelState::GoingDown;
    _timeDownCount += engine::Time::deltaTime();
    step = -TiltDownStep * RotateDownSpeed;
  }
  // A falling bird first levels out and stops at 0; only after TimeThreshold seconds of falling
  // may it tip down to MinTilt. Rising sets the count back to 0, so each short hop starts that
  // grace time again.
  const float lowest = _timeDownCount >= TimeThreshold ? MinTilt : 0;
  applyTilt(std::clamp(birdRotation.z + step, lowest, MaxTilt));
}

void FlappyScript::DownRotation() {
  // After a loss there is no grace time: the nose goes down at once, as far as MinTilt.
  applyTilt(std::clamp(birdRotation.z - TiltDownStepAfterLoss * RotateDownSpeed, MinTilt, MaxTilt));
}

void FlappyScript::applyTilt(float tilt) {
  // This copy is the value the next step starts from, so the tilt is not read back from the
  // transform.
  birdRotation = {0, 0, tilt};
  transform().SetRotation(tilt);
}

void FlappyScript::playOnBird(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!G::AudioPlayer()->IsEnableSound()) return;
  if (auto* source = GetComponent<engine::AudioSource>()) source->PlayOneShot(clip);
}

void FlappyScript::SetScore(int score) {
  _score = score;
  WriteShown(ScoreText, std::to_string(score));
  // A score equal to the best changes nothing. A higher one is written to the settings at once
  // rather than at the run's end, so it is kept however the run finishes.
  if (score > _bestScore) {
    _bestScore = score;
    engine::Settings().SetInt(BestScoreKey, score);
    // A best in the very first game ever played is no record.
    _breakBestScore = _gamePlayed > 1;
  }
  updateSilverValue();
}

void FlappyScript::updateSilverValue() {
  // The higher rate covers the whole score, not just the points from 30 on: 29 gives 87 and 30
  // gives 120. This feeds the labels only; the amount paid comes from Payout in calcFishes.
  const int reward = _score < 30 ? 3 * _score : 4 * _score;
  // Leaves out the last label, which belongs to the result board. Writing the test as i + 1 < size
  // also holds for an empty list, where size - 1 would wrap round.
  for (std::size_t i = 0; i + 1 < Silvers.size(); ++i) Write(Silvers[i], Times(reward));
  for (const auto& label : Golds) Write(label, Times(_gold));
}

void FlappyScript::SetPlayTime() {
  // The count goes up as a run starts, so it already includes the current game when SetScore
  // compares it with 1.
  _gamePlayed = QUserData::RaisedCount(_gamePlayed);
  engine::Settings().SetInt(GamesPlayedKey, _gamePlayed);
}

void FlappyScript::play() {
  // Hands the bird back to physics, so gravity acts from here on; holdStill had taken it away.
  _rigidBody->SetKinematic(false);
  SetActive(ContinueUI, false);
  GameStateManager::SetGameState(State::Playing);
}

void FlappyScript::StartGame() {
  SetActive(PreIntroGUI, false);
  SetActive(IntroGUI, true);
  _breakBestScore = false;
  SetScore(0);
  SetPlayTime();
  _gold = 0;
  IsShowDeathUI = false;
  anim->SetTrigger("play");
  // One countdown serves both the start and the continue, so its callback is set before each use.
  CountdownText->OnFinished = {this, &FlappyScript::onFinishStartCountdown};
  CountdownText->Reset();
  GameStateManager::SetGameState(State::Intro);
  Frame::SceneSteps::StartRunClock(Game());
}

void FlappyScript::onFinishStartCountdown() { finishCountdown(); }
void FlappyScript::onFinishContinueCountdown() { finishCountdown(); }

void FlappyScript::finishCountdown() {
  CountdownText->StopCountdown();
  CountdownText->Reset();
  play();
}

void FlappyScript::Replay() {
  // A new run comes from loading the scene again, not from resetting fields. Until that happens,
  // PreIntro keeps Update idle and the bird held in place.
  GameStateManager::SetGameState(State::PreIntro);
  Qx::SceneManager::Scene(Game().SceneName(), true);
}

void FlappyScript::AddFreeGift() { G::ProfileService()->AddSilver(1000); }

// Only a hit while Playing costs the run. A bird that struck a pipe has already left that state
// when it falls to the floor, so the landing changes its animation and nothing more. Other tags
// are ignored.
void FlappyScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
  const std::string& tag = collision.gameObject().tag;
  if (GameStateManager::GameState() != State::Playing) {
    // Landing on the floor after the loss.
    if (tag == Tags::Floor) anim->SetTrigger("dead");
    return;
  }
  if (tag == Tags::Floor) {
    anim->SetTrigger("dead");
  } else if (tag == Tags::Pipe) {
    anim->SetTrigger("collision");
  } else {
    return;
  }
  // Its first step moves the state on at once, so a second contact of the same step starts nothing.
  StartCoroutine(FlappyDies(_delaySeconds));
}

void FlappyScript::OnTriggerEnter2D(engine::Collider2D& other) {
  // The state test keeps a bird that drops through a gap after its loss from scoring.
  if (other.gameObject().tag != Tags::Pipeblank || GameStateManager::GameState() != State::Playing) return;
  playOnBird(ScoredAudioClip);
  SetScore(_score + 1);
}

engine::Task FlappyScript::FlappyDies(float delaySeconds) {
  // Asked for before the wait, so a video has the length of the delay to load before
  // IsRewardedAdLoaded is read below.
  G::AdsService()->CheckAndPreLoadAds();
  playOnBird(DeathAudioClip);
  // Dead needs both chances spent; with one or none used, the state is OMC and an offer is still
  // possible.
  GameStateManager::SetGameState(_useOMC && _useExtralife ? State::Dead : State::OMC);
  co_await engine::WaitForSeconds(delaySeconds);

  SetActive(InfoPanel, false);
  const auto& profile = *G::ProfileService();
  const bool offered = profile.ExtraLife() > 0 || G::AdsService()->IsRewardedAdLoaded();
  // An offer needs three things: a tutorial step other than 0, the OMC state, and a life owned or
  // a video loaded. If one is lacking, the run goes to the gate and the board.
  if (profile.CurrentTutorialStep() != 0 && GameStateManager::GameState() == State::OMC && offered) {
    openSecondChance();
  } else if (!InterstitialGate || !InterstitialGate->TryShow()) {
    showDeathUI();
  }
}

void FlappyScript::openSecondChance() {
  if (OneMoreChancePanel) {
    OneMoreChancePanel->ShowChallenge(
        Gameplay::Controllers::ChallengeManager::UpdateChallenge(Game().id(), _score, -1, true, 0, false));
  }
  // The life offer needs an unused life chance and at least one life owned; otherwise the panel
  // opens for the video.
  if (_useExtralife || G::ProfileService()->ExtraLife() < 1) {
    HideBoardExtraLife();
  } else {
    ShowBoardExtraLife();
  }
  if (ProgressBar) ProgressBar->StartCountdown();
}

std::string FlappyScript::scoreOMC() const { return "Score " + std::to_string(_score); }
std::string FlappyScript::bestScoreOMC() const { return "Best Score " + std::to_string(_bestScore); }

void FlappyScript::ShowBoardExtraLife() {
  if (OneMoreChancePanel) OneMoreChancePanel->OpenWithLife(G::ProfileService()->ExtraLife(), scoreOMC(), bestScoreOMC());
}

void FlappyScript::HideBoardExtraLife() {
  // Opening the video panel also closes the life chance for the rest of the run. With no life
  // owned at the first loss, this sets _useExtralife, the video sets _useOMC, and the next loss
  // goes straight to Dead even if a life was gained meanwhile.
  _useExtralife = true;
  if (OneMoreChancePanel) OneMoreChancePanel->OpenWithVideo(scoreOMC(), bestScoreOMC());
}

void FlappyScript::StopSecondChanceRing() {
  if (ProgressBar) ProgressBar->StopCountdown();
}

void FlappyScript::Continue() {
  anim->SetTrigger("play");
  closeSecondChance();
  // The coroutine waits for the frame's end, so the rest of Continue runs before a pipe is
  // removed.
  StartCoroutine(ClearPipes());
  SetActive(InfoPanel, true);
  SetActive(ContinueUI, true);
  CountdownText->Reset();
  CountdownText->OnFinished = {this, &FlappyScript::onFinishContinueCountdown};
  CountdownText->StartCountdown();
  const engine::Vec3 at = transform().position();
  // Only the height goes back to the start. The bird keeps its x, so the run goes on from where it
  // was lost.
  transform().SetPosition({at.x, _originalPosition.y, at.z});
  // The start rotation's quaternion z, taken as degrees: 0 for a bird that starts level.
  applyTilt(std::sin(_originalRotation * engine::Deg2Rad / 2));
  GameStateManager::SetGameState(State::Continue);
  Frame::SecondChance::ReportContinue(Game());
}

// At the frame's end, when a destroyed object goes: the frame of the continue still shows the pipes.
engine::Task FlappyScript::ClearPipes() {
  co_await engine::EndOfFrame();
  // childCount is read again on each pass, so the loop relies on Destroy taking the child off its
  // parent at once. Going from the last child means the others do not shift.
  while (PipeParent && PipeParent->childCount() > 0) {
    QPool::Assets::Destroy(&PipeParent->GetChild(PipeParent->childCount() - 1));
  }
}

// Reached from the Skip button, from the ring running out and from a failed video. It opens the
// board without asking the interstitial gate.
void FlappyScript::Skip() {
  closeSecondChance();
  showDeathUI();
  GameStateManager::SetGameState(State::Dead);
}

void FlappyScript::UseExtralife() {
  // The life itself was already taken from the profile by the screen's handler; this only marks
  // the chance as used.
  _useExtralife = true;
  Continue();
}

void FlappyScript::WatchAdsOMC() {
  _useOMC = true;
  Continue();
}

void FlappyScript::closeSecondChance() {
  if (OneMoreChancePanel) OneMoreChancePanel->Close();
}

void FlappyScript::showDeathUI() {
  // Counted here, where all the ways to the board meet, so a continued run counts as one play.
  Frame::InterstitialGate::CountPlay(Game());
  G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::ShowGameOver);
  IsShowDeathUI = true;
  // Shown at scale 0, then popping in.
  if (DeathBoard) DeathBoard->Open("SCORE " + std::to_string(_score), "BEST SCORE " + std::to_string(_bestScore), _breakBestScore);
  // Has to precede ReportGameOver, because calcFishes sets the _fish that the report passes on.
  SetScoreGameOver();
  Frame::Payout::ReportGameOver(Game(), _score, _fish);
}

void FlappyScript::SetScoreGameOver() {
  Frame::Payout::ReportChallenge(Game(), _score);
  calcFishes(_score, false);
  // With this run's result in it.
  if (DeathBoard) DeathBoard->ShowChallenge();
}

void FlappyScript::calcFishes(int score, bool /*breakBestScore*/) {
  _fish = Game().Payout(score);
  // Paid before the labels are refreshed, since those read the profile's balance. The payment does
  // not depend on the board: without one the silver is still added.
  Frame::Payout::Pay(Game(), _fish);
  if (DeathBoard) {
    DeathBoard->CountSilver(_fish);
    DeathBoard->RefreshOffers();
  }
  updateTotalGoldFish();
  updateTotalSilverFish();
}

void FlappyScript::DoubleCoin() {
  if (DeathBoard) DeathBoard->Double();
}

void FlappyScript::updateTotalGoldFish() {
  for (const auto& label : TotalGolds) Write(label, Times(G::ProfileService()->Gold()));
}

void FlappyScript::updateTotalSilverFish() { updateTotalSilverFish(G::ProfileService()->Silver()); }

// The two groups differ in form: 250 shows as "x250" in the first and as "250" in the second. The
// board's OnBalanceShown callback passes its own value here, while the overload without arguments
// reads the profile.
void FlappyScript::updateTotalSilverFish(int value) {
  for (const auto& label : TotalSilvers) Write(label, Times(value));
  for (const auto& label : TotalSilversOnBoard) Write(label, std::to_string(value));
}

}  // namespace MiniGames::FlappyBird
