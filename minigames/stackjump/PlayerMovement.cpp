/*
 * Drives a run through its states: StartGame opens the intro, a tap starts a countdown, and play
 * lets the hero jump and requests a box. Landings raise the bonus and move the best-score line,
 * using the score BoxMovement has just raised. A side hit either offers a second chance, whose
 * Continue leads back through the countdown to play, or goes to endRun. endRun and Skip both
 * finish in GameOver, which stores a new best score, pays out and opens the result board a second
 * later.
 */
#include "minigames/stackjump/PlayerMovement.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "framework/audio/AudioPlayer.h"
#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "framework/ui/XButton.h"
#include "framework/userdata/StoredCount.h"
#include "framework/utils/XRandom.h"
#include "hub/challenges/ChallengeManager.h"
#include "minigames/frame/InterstitialGate.h"
#include "minigames/frame/MiniGameInfo.h"
#include "minigames/frame/Payout.h"
#include "minigames/frame/SceneSteps.h"
#include "minigames/frame/TallScreen.h"
#include "minigames/stackjump/BoxMovement.h"
#include "minigames/stackjump/Spawner.h"
#include "minigames/stackjump/StackTags.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/settings/SettingsStore.h"
#include "profile/ProfileService.h"
#include "services/ads/IAdsService.h"

namespace MiniGames::StackJump {

using engine::GameObject;
using engine::Input;
using engine::Vec3;

namespace {

const Frame::MiniGameInfo& Game() { return Frame::Info(Frame::GameId::StackJump); }

void SetActive(const engine::Handle<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void Write(const engine::Handle<UI::XText>& label, std::string value) {
  if (label) label->SetValue(std::move(value));
}

std::string Times(int value) { return "x" + std::to_string(value); }

// A copy of a ready-made effect under the effect layer, gone after `seconds`.
GameObject* Spawn(const engine::Handle<GameObject>& prefab, const engine::Handle<GameObject>& layer, float seconds) {
  if (!prefab) return nullptr;
  GameObject& copy = engine::Instantiate(*prefab, layer.get());
  copy.SetActive(true);
  engine::Destroy(&copy, seconds);
  return &copy;
}

}  // namespace

void PlayerMovement::Awake() {
  _rb = GetComponent<engine::Rigidbody2D>();
  if (MainPlayerObj && !circle) circle = MainPlayerObj->Find("circle");
}

void PlayerMovement::Start() {
  GameStateManager::SetGameState(State::PreIntro);
  // Without gravity the hero stays put until play restores GravityScale.
  _rb->gravityScale = 0;
  if (GameObject* ground = GameObject::FindInWorld("Ground")) spawner = ground->GetComponent<Spawner>();
  currentPlayer = engine::Settings().GetInt(CurrentPlayerKey);
  _breakBestScore = false;
  _gold = 0;
  _bonusScore = 0;
  updateTotalGoldFish();
  updateTotalSilverFish();
  if (ProgressBar) {
    // An offer left unanswered until the bar runs out ends the run through Skip.
    ProgressBar->OnFinished = {this, &PlayerMovement::Skip};
    ProgressBar->Reset();
  }
  if (CountdownText) {
    CountdownText->OnFinished = {this, &PlayerMovement::onFinishCountdown};
    CountdownText->Reset();
  }
  const int best = QUserData::StoredCount(Spawner::BestScoreKey);
  if (BestScoreTextIntro) BestScoreTextIntro->SetValue("BEST SCORE: " + std::to_string(best));
  // The very first run shows no new-best effect.
  _isShowNewHighScoreEffect = best == 0;
  ApplyHat();
  if (boardSliverFish) Frame::TallScreen::MoveDown(boardSliverFish->transform(), Game());
  // The totals on the screen follow every balance the board shows, the profile's when its counts end.
  if (GameOverBoard) GameOverBoard->OnBalanceShown = {this, [this](int silver) { updateTotalSilverFish(silver); }};
}

void PlayerMovement::Update() {
  const State state = GameStateManager::GameState();
  if (state == State::PreIntro) return;
  // The state stays Intro through the countdown, so a press cannot make the hero jump before play.
  if (state == State::Intro && WasTouchedOrClicked()) {
    StartTap();
  } else if (state == State::Playing && canJump && Input::GetPointerDown()) {
    Jump();
  }
  if (state == State::OMC || state == State::GameOver) showCircle();
  if (currentPlayer != 0) hatStep();
  // The ad's callback only raises this flag, and the game over itself runs here, in the
  // component's own frame update.
  if (_isInterstitialClosed) {
    _isInterstitialClosed = false;
    GameOver();
  }
}

bool PlayerMovement::WasTouchedOrClicked() const {
  const auto touches = Input::touches();
  return Input::GetButtonUp("Jump") || Input::GetPointerDown() ||
         (!touches.empty() && touches.front().phase == engine::TouchPhase::Began);
}

void PlayerMovement::Jump() {
  PlayJumpSound();
  _rb->AddForce({0, jumpSpeed}, engine::ForceMode2D::Impulse);
  canJump = false;
  if (kivoRenderer) kivoRenderer->sprite = jumpSprite;
}

void PlayerMovement::play() {
  GameStateManager::SetGameState(State::Playing);
  _rb->gravityScale = GravityScale;
  canJump = true;
  // Reached at the start and after every Continue. The box stopped by the hit requests no
  // successor, so one is requested here.
  if (spawner) spawner->SpawnItem(false);
}

void PlayerMovement::playOnce(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!clip || !G::AudioPlayer()->IsEnableSound()) return;
  if (auto* source = GetComponent<engine::AudioSource>()) source->PlayOneShot(clip);
}

void PlayerMovement::stand() {
  // canJump is read before it is set: only a hero coming down from a jump makes the landing sound,
  // not one that is already standing.
  if (!canJump) PlayLandingSound();
  canJump = true;
  if (kivoRenderer) kivoRenderer->sprite = idleSprite;
}

void PlayerMovement::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (GameStateManager::GameState() == State::GameOver || !spawner) return;
  GameObject& other = collision.gameObject();
  if (other.tag == Tags::Ground) {
    GameObject* boxes = GameObject::FindInWorld("AllBoxes");
    if (!boxes || boxes->childCount() == 0) {
      spawner->SpawnItem(false);
      updateFishs(spawner->highScore < spawner->currentScore);
    }
    stand();
  } else if (other.tag == Tags::Box) {
    landOnBox(other);
  }
}

void PlayerMovement::landOnBox(GameObject& box) {
  auto* movement = box.GetComponent<BoxMovement>();
  // Only the first contact with a box scores. Later ones, such as a jump that comes down on the
  // same box, just let the hero jump again.
  if (movement && !movement->hasCollided) {
    movement->hasCollided = true;
    const Vec3 at = box.transform().position();
    // The box has already raised the level for this landing, so 1 means the first box, which has
    // none before it to compare with.
    if (spawner->currentLevel > 1) {
      // Both boxes came to rest in the middle, where they are set exactly on 0.
      if (at.x == _lastBoxPosition.x) {
        // Exact landings in a row pay 1, 2, 3, 4, 5 and then 5 each time, on top of the point the
        // box has counted. A miss drops the bonus to 0, so the next exact one pays 1 again.
        _bonusScore = std::min(_bonusScore + 1, MaxBonus);
        showBonusScore(at);
        spawner->currentScore += _bonusScore;
      } else {
        _bonusScore = 0;
      }
    }
    _lastBoxPosition = at;
    if (BestScoreLine) {
      // With a best of 10 and a score of 4, the line goes 0.5 + 6 * 0.515 = 3.59 above this box.
      // Bonus points count like levels here, so each bonus brings the line closer.
      const auto missing = static_cast<float>(spawner->highScore - spawner->currentScore);
      BestScoreLine->transform().SetPosition(_lastBoxPosition +
                                             Vec3{0, BestScoreLineYOffset + DeltaMoveY() * missing, 0});
    }
  }
  stand();
  updateFishs(spawner->highScore < spawner->currentScore);
}

// An offer moves the state to OMC, so further contacts of the same hit are ignored.
void PlayerMovement::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().tag != Tags::Box || GameStateManager::GameState() != State::Playing) return;
  // The trigger sits on a child of the box, so the component is looked up on its parent.
  GameObject* parent = other.gameObject().parent();
  BoxMovement* box = parent ? parent->GetComponent<BoxMovement>() : nullptr;
  SetActive(InfoPanel, false);
  playOnce(collisionSound);
  const int lives = G::ProfileService()->ExtraLife();
  // Having no life to spend counts as having used that chance. With no lives and the video used,
  // the block below is skipped and the run ends.
  if (lives <= 0) _chances.LifeUsed = true;
  if (!(_chances.LifeUsed && _chances.VideoUsed)) {
    GameStateManager::SetGameState(State::OMC);
    animT = 0;
    if (box) box->Stop();
    const Frame::SecondChanceOffer offer = Frame::SecondChance::Decide(_chances);
    if (offer != Frame::SecondChanceOffer::None) {
      StartCoroutine(ShowOMCAfterDelay(offer == Frame::SecondChanceOffer::Life));
      return;
    }
  }
  const bool fromRight = box && box->direction == BoxMovement::SpawnSide::right;
  // A box from the right travels left, so it knocks the hero left with (-160, 400). If no box was
  // found, the push goes right.
  _rb->AddForce({fromRight ? -KnockBack.x : KnockBack.x, KnockBack.y}, engine::ForceMode2D::Impulse);
  animT = 0;
  endRun();
}

void PlayerMovement::endRun() {
  Frame::InterstitialGate* gate = InterstitialGate.get();
  if (!gate) {
    GameOver();
    return;
  }
  gate->Game = &Game();
  gate->OnClosed = {this, &PlayerMovement::onInterstitialAdClosed};
  // Set before the ad, so OnCollisionEnter2D ignores landings while it shows. GameOver sets the
  // same state again.
  GameStateManager::SetGameState(State::GameOver);
  // Raised before TryShow, so a close reported during that call is still accepted.
  _needShowGameOverAfterCloseAds = true;
  if (!gate->TryShow()) {
    _needShowGameOverAfterCloseAds = false;
    GameOver();
  }
}

bool PlayerMovement::needShowAds() const {
  return Frame::InterstitialGate::CounterPasses(Game()) && G::AdsService()->IsInterstitialLoaded() &&
         G::ProfileService()->NeedShowAds();
}

void PlayerMovement::onInterstitialAdClosed() {
  // Accepts one close per ad. A repeated close, or one after Skip, would otherwise run GameOver
  // and its payout twice.
  if (!_needShowGameOverAfterCloseAds) return;
  _needShowGameOverAfterCloseAds = false;
  _isInterstitialClosed = true;
}

void PlayerMovement::showCircle() {
  if (!circle) return;
  circle->SetActive(true);
  engine::Transform& ring = circle->transform();
  const Vec3 scale = ring.localScale();
  ring.SetLocalScale(scale + (Vec3{2, 2, 2} - scale) * std::clamp(animT, 0.0f, 1.0f));
  // animT climbs by 2 a second, so the ring shows for about 0.3 s. After that it is hidden and
  // reset each frame until a hit sets animT to 0.
  if (animT < 0.6f) {
    animT += 2 * engine::Time::deltaTime();
  } else {
    circle->SetActive(false);
    ring.SetLocalScale({1, 1, 1});
  }
}

void PlayerMovement::showBonusScore(Vec3 lastBoxPosition) {
  if (GameObject* label = Spawn(BonusScorePrefab, EffectController, 1)) {
    if (auto* text = label->GetComponentInChildren<UI::XText>()) text->SetValue("+" + std::to_string(_bonusScore));
    label->transform().SetPosition({lastBoxPosition.x + 100, lastBoxPosition.y + 50, lastBoxPosition.z});
  }
  if (_bonusScore >= 3) showTextEffect();
}

void PlayerMovement::showTextEffect() {
  if (TextEffectPrefabs.empty()) return;
  const auto index = static_cast<std::size_t>(Utils::XRandom::Range(0, static_cast<int>(TextEffectPrefabs.size())));
  if (GameObject* praise = Spawn(TextEffectPrefabs.at(index), EffectController, 1.2f)) {
    praise->transform().SetLocalPosition({0, 200, 0});
  }
}

void PlayerMovement::showNewHighScoreEffect() {
  SetActive(BestScoreLine, false);
  if (GameObject* effect = Spawn(NewHighScoreEffectPrefab, EffectController, 1.5f)) {
    effect->transform().SetLocalPosition({0, 300, 0});
  }
}

void PlayerMovement::updateFishs(bool breakBestScore) {
  // The flag limits the effect to one showing per run, however often a score above the best is
  // reported.
  if (breakBestScore && !_isShowNewHighScoreEffect) {
    _isShowNewHighScoreEffect = true;
    showNewHighScoreEffect();
  }
  if (!spawner) return;
  // Widened so that doubling a very large score can't overflow; the result is clamped back to int
  // below.
  const long long s = spawner->currentScore;
  long long estimate = 0;
  if (s > 64) {
    // Both formulas give 96 at 64, so the estimate has no jump: 10 shows x15, 64 shows x96 and 66
    // shows x100.
    estimate = 2 * s - 32;
  } else if (s % 2 == 0) {
    estimate = 3 * s / 2;
  } else {
    return;  // an odd score keeps the even score's text, which is what it pays
  }
  const int shown = static_cast<int>(std::clamp<long long>(estimate, INT_MIN, INT_MAX));
  // i + 1 < size() leaves out the last label and is false for an empty list, where size() - 1
  // would wrap around.
  for (std::size_t i = 0; i + 1 < Silvers.size(); ++i) Write(Silvers[i], Times(shown));
  for (const auto& label : Golds) Write(label, Times(_gold));
}

engine::GameObject* PlayerMovement::wornHat() const {
  // A stored hat outside the list wears none.
  if (currentPlayer < 1 || currentPlayer > static_cast<int>(allHats.size())) return nullptr;
  // Stored hats count from 1, so 1 wears allHats[0] and 0 wears none.
  return allHats[static_cast<std::size_t>(currentPlayer - 1)].get();
}

void PlayerMovement::ApplyHat() {
  if (GameObject* hat = wornHat()) hat->SetActive(true);
}

float PlayerMovement::hatAngle() const { return _hatAngle; }

void PlayerMovement::hatStep() {
  GameObject* hat = wornHat();
  if (!hat) return;
  // Rotations blend as quaternions about z; the angle of the blend is 2 atan2(z, w).
  const float from = hat->transform().localRotation() * engine::Deg2Rad / 2;
  const float to = targetRotation * engine::Deg2Rad / 2;
  const float z = std::sin(from) + (std::sin(to) - std::sin(from)) * t;
  const float w = std::cos(from) + (std::cos(to) - std::cos(from)) * t;
  _hatAngle = 2 * std::atan2(z, w) / engine::Deg2Rad;
  hat->transform().SetLocalRotation(_hatAngle);
  if (t < 1) {
    t += 2 * engine::Time::deltaTime();
  } else {
    t = 0;
    // Reversing the target at the end of each half-second swing rocks the hat between 10 and -10
    // degrees by default.
    targetRotation = -targetRotation;
  }
}

void PlayerMovement::StartGame() {
  SetActive(PreIntroGUI, false);
  SetActive(IntroGUI, true);
  SetActive(PlayerIntroObj, true);
  SetActive(MainPlayerObj, false);
  GameStateManager::SetGameState(State::Intro);
  if (spawner) updateFishs(spawner->highScore < spawner->currentScore);
  Frame::SceneSteps::StartRunClock(Game());
}

void PlayerMovement::StartTap() {
  SetActive(PlayerIntroObj, false);
  SetActive(MainPlayerObj, true);
  SetActive(IntroGUI, false);
  SetActive(InfoPanel, true);
  SetActive(ContinueGUI, true);
  if (CountdownText) CountdownText->StartCountdown();
  const int best = QUserData::StoredCount(Spawner::BestScoreKey);
  if (best > 0 && BestScoreLine) {
    BestScoreLine->SetActive(true);
    const Vec3 ground = spawner ? spawner->transform().position() : Vec3{};
    BestScoreLine->transform().SetPosition(ground + Vec3{0, static_cast<float>(best) * DeltaMoveY() + 0.5f, 0});
  }
}

void PlayerMovement::Replay() {
  GameStateManager::SetGameState(State::PreIntro);
  Qx::SceneManager::Scene(Game().SceneName(), true);
}

void PlayerMovement::onFinishCountdown() {
  if (CountdownText) {
    CountdownText->StopCountdown();
    CountdownText->Reset();
  }
  SetActive(ContinueGUI, false);
  SetActive(InfoPanel, true);
  SetActive(IntroGUI, false);
  play();
}

engine::Task PlayerMovement::ShowOMCAfterDelay(bool isExtraLifeAvailable) {
  // Preloading before the wait gives a video a second to load before offerVideo asks for it.
  G::AdsService()->CheckAndPreLoadAds();
  co_await engine::WaitForSeconds(1);
  if (!spawner) co_return;
  const int score = spawner->currentScore;
  if (OneMoreChanceGUI) {
    OneMoreChanceGUI->ShowChallenge(
        Gameplay::Controllers::ChallengeManager::UpdateChallenge(Game().id(), score, -1, true, 0, false));
  }
  if (isExtraLifeAvailable) {
    ShowBoardExtraLife();
  } else {
    HideBoardExtraLife();
  }
  offerVideo(isExtraLifeAvailable);
  updateFishs(spawner->highScore < score);
  if (ProgressBar) {
    ProgressBar->Reset();
    ProgressBar->StartCountdown();
  }
}

void PlayerMovement::ShowBoardExtraLife() {
  if (!OneMoreChanceGUI || !spawner) return;
  // In this class highScore changes only in GameOver, so a new best still in play has to come from
  // currentScore.
  OneMoreChanceGUI->OpenWithLife(G::ProfileService()->ExtraLife(), "Score " + std::to_string(spawner->currentScore),
                                 "Best Score " + std::to_string(std::max(spawner->highScore, spawner->currentScore)));
}

void PlayerMovement::HideBoardExtraLife() {
  if (!OneMoreChanceGUI || !spawner) return;
  OneMoreChanceGUI->OpenWithVideo("Score " + std::to_string(spawner->currentScore),
                                  "Best Score " + std::to_string(std::max(spawner->highScore, spawner->currentScore)));
}

// The video is usable exactly when one is loaded, in both forms; beside the life it is shown only then.
void PlayerMovement::offerVideo(bool withLife) {
  if (!OneMoreChanceGUI) return;
  const bool loaded = G::AdsService()->IsRewardedAdLoaded();
  engine::Button& video = *OneMoreChanceGUI->ButtonVideoAdsOMC;
  // Beside a life an unloaded video is hidden. Alone it stays visible but disabled, so the panel
  // keeps its button.
  video.gameObject().SetActive(loaded || !withLife);
  if (auto* control = video.GetComponent<UI::XButton>()) {
    control->SetEnable(loaded);
  } else {
    video.interactable = loaded;
  }
  OneMoreChanceGUI->LayOutOffers(withLife && loaded);
}

void PlayerMovement::Continue(bool secondChanceByAds, bool secondChanceByExtralife) {
  // Marking the chance lets the check in OnTriggerEnter2D end the run once both are used.
  if (secondChanceByAds) _chances.VideoUsed = true;
  if (secondChanceByExtralife) _chances.LifeUsed = true;
  if (OneMoreChanceGUI) OneMoreChanceGUI->Close();
  if (ProgressBar) ProgressBar->StopCountdown();
  SetActive(ContinueGUI, true);
  if (CountdownText) CountdownText->StartCountdown();
  // Continue is not Playing, so boxes stand still and side hits are ignored until the countdown
  // calls play.
  GameStateManager::SetGameState(State::Continue);
  Frame::SecondChance::ReportContinue(Game());
}

void PlayerMovement::Skip() {
  if (OneMoreChanceGUI) OneMoreChanceGUI->Close();
  if (ProgressBar) ProgressBar->StopCountdown();
  // Drops any wait for an ad, so a late close can't run GameOver again.
  _needShowGameOverAfterCloseAds = false;
  GameOver();
}

void PlayerMovement::GameOver() {
  PlayDeathSound();
  if (kivoRenderer) kivoRenderer->sprite = jumpSprite;
  if (!spawner) return;
  if (spawner->highScore < spawner->currentScore) {
    _breakBestScore = true;
    // The best is raised in memory and in the settings together. _breakBestScore keeps the fact
    // for the board, which opens when the comparison above would no longer show it.
    spawner->highScore = spawner->currentScore;
    engine::Settings().SetInt(Spawner::BestScoreKey, spawner->highScore);
  }
  GameStateManager::SetGameState(State::GameOver);
  const int score = spawner->currentScore;
  Frame::Payout::ReportChallenge(Game(), score);
  // The handle is a parameter, not a capture: the lambda object is gone after this statement,
  // while parameters live in the coroutine's frame. It is checked after the wait because the hero
  // may be gone by then.
  StartCoroutine([](engine::Handle<PlayerMovement> self) -> engine::Task {
    co_await engine::WaitForSeconds(1);
    if (!self || !self->spawner) co_return;
    G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::ShowGameOver);
    self->updateFishs(self->_breakBestScore);
    if (self->GameOverBoard) {
      self->GameOverBoard->Open("SCORE " + std::to_string(self->spawner->currentScore),
                                "BEST SCORE " + std::to_string(self->spawner->highScore), self->_breakBestScore);
      self->GameOverBoard->ShowChallenge();
    }
  }(this));
  calcFishes(score, false);
  Frame::Payout::ReportGameOver(Game(), score, _fish);
  Frame::InterstitialGate::CountPlay(Game());
}

// Makes the payment itself, so it must run once per finished run. It also fills _fish, which
// GameOver reports right afterwards.
void PlayerMovement::calcFishes(int score, bool /*breakBestScore*/) {
  _fish = Game().Payout(score);
  Frame::Payout::Pay(Game(), _fish);
  if (GameOverBoard) {
    // The count starts 2 s after the game over, 1 s after the board.
    GameOverBoard->CountSilver(_fish, 2);
    GameOverBoard->RefreshOffers();
  }
  updateTotalGoldFish();
  updateTotalSilverFish();
}

void PlayerMovement::DoubleCoin() {
  if (GameOverBoard) GameOverBoard->Double();
}

void PlayerMovement::updateTotalGoldFish() {
  for (const auto& label : TotalGolds) Write(label, Times(G::ProfileService()->Gold()));
}

void PlayerMovement::updateTotalSilverFish() { updateTotalSilverFish(G::ProfileService()->Silver()); }

// Takes the value from the caller because the board's count can show a balance that is still on
// its way to the profile's.
void PlayerMovement::updateTotalSilverFish(int value) {
  for (const auto& label : TotalSilvers) Write(label, Times(value));
  for (const auto& label : TotalSilversOnBoard) Write(label, " " + std::to_string(value));
}

}  // namespace MiniGames::StackJump
