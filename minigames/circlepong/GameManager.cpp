// The circle pong's play rules, start, countdowns, replay and audio switch.
#include "minigames/circlepong/GameManager.h"

#include <climits>
#include <string>

#include "framework/audio/AudioPlayer.h"
#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "framework/userdata/StoredCount.h"
#include "minigames/frame/MiniGameInfo.h"
#include "minigames/frame/SceneSteps.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Shared.h"
#include "platform/device/Haptics.h"
#include "platform/settings/SettingsStore.h"
#include "profile/ProfileService.h"
#include "services/ads/IAdsService.h"

namespace MiniGames::CirclePong {

using engine::GameObject;

namespace {

// Shared by the whole game instead of being a member, so the static GameStarted can be asked
// without a manager; Start therefore has to switch it off for a new scene.
struct PlaySwitch {
  bool started = false;
};

const Frame::MiniGameInfo& Game() { return Frame::Info(Frame::GameId::CirclePong); }
void ClickSound() { G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::ButtonClicked); }

// These helpers skip an empty handle, so the rules below run even where a widget is not wired.
void SetActive(const engine::Handle<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
template <class T>
void SetActiveOf(const engine::Handle<T>& component, bool active) {
  if (component) component->gameObject().SetActive(active);
}
void Write(const engine::Handle<UI::XText>& label, std::string value) {
  if (label) label->SetValue(std::move(value));
}
std::string Times(int value) { return "x" + std::to_string(value); }
// A counter that has reached the top of the int range stays there.
int Raised(int value) { return value == INT_MAX ? value : value + 1; }

}  // namespace

bool GameManager::GameStarted() { return engine::Shared<PlaySwitch>().started; }
void GameManager::SetGameStarted(bool started) { engine::Shared<PlaySwitch>().started = started; }

void GameManager::Start() {
  _source = GetComponent<engine::AudioSource>();
  // The ring stays hidden behind the menu until StartWait switches it on.
  SetActive(GameRoot, false);
  SetActiveOf(resultBoard, false);
  SetGameStarted(false);
  auto& settings = engine::Settings();
  _gamesPlayed = QUserData::StoredCount(GamesPlayedKey);
  _bestScore = QUserData::StoredCount(BestScoreKey);
  // With nothing stored the sound is on; a stored value other than 1 means off.
  _audioEnable = settings.GetInt(AudioEnableKey, 1) == 1;
  // Kept before bounces raise BallSpeed, which is changed in place.
  _defaultBallSpeed = BallSpeed;
  engine::AudioListener::SetVolume(_audioEnable ? 1.0f : 0.0f);
  if (AudioImage) AudioImage->sprite = _audioEnable ? AudioEnableIcon : AudioDisableIcon;
  updateTotalSilverFish();
  Write(BestScoreTextIntro, "BEST SCORE: " + std::to_string(_bestScore));
}

void GameManager::Update() {
  // The second chance's time stands still while an ad is being watched.
  if (_skipCounter > 0 && !_watchAds) {
    _skipCounter -= engine::Time::deltaTime();
    if (secondChancePanel && secondChancePanel->ProgressBar)
      secondChancePanel->ProgressBar->updateProgress(_skipCounter / SkipTime);
    // Runs out once: the counter is now zero or less, so the test above fails in the next frame.
    if (_skipCounter <= 0) Skip();
  }
}

void GameManager::OnBounce() {
  _currentScore = Raised(_currentScore);
  _bounceCount = Raised(_bounceCount);
  Write(ScoreText, std::to_string(_currentScore));
  if (CircleAnim) CircleAnim->Play("Point");
  // A record is stored at the bounce that sets it, not at the end of the run. The flag stays up
  // until the next StartGame or TryAgain.
  if (_currentScore > _bestScore) {
    _bestScore = _currentScore;
    // Made once, so that a bounce allocates nothing.
    static const std::string key = BestScoreKey;
    engine::Settings().SetInt(key, _bestScore);
    _breakBestScore = true;
  }
  // With the default values a run without a break goes from 3.3 to 5.3 at score 5, and the last
  // rise, at 45, brings it to 21.3. At 50 the score test fails and the speed stays.
  if (_bounceCount >= IncreaseBallSpeedEach && _currentScore < SpeedUpScoreLimit) {
    BallSpeed += IncreaseBallSpeedPerHit;
    _bounceCount = 0;
  }
  updateFishs();
}

void GameManager::OnOutOfRing() {
  G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::Bouncing::OutOfRing);
  if (engine::Haptics::IsSupported()) engine::Haptics::LightImpact();
}

void GameManager::updateFishs() {
  const int payout = Game().Payout(_currentScore);
  // Written as i + 1 < size because the size is unsigned: size - 1 would wrap round to a huge
  // number for an empty list.
  for (std::size_t i = 0; i + 1 < Silvers.size(); ++i) Write(Silvers[i], Times(payout));
  for (const auto& label : Golds) Write(label, Times(0));
}

void GameManager::StartGame() {
  ClickSound();
  _breakBestScore = false;
  _skipCounter = 0;
  _watchAds = false;
  StartCoroutine(StartWait());
  // Counts the game when it is started, so one that is left early counts too.
  SetPlayTime();
  updateFishs();
  Frame::SceneSteps::StartRunClock(Game());
  Frame::SceneSteps::StartPlay();
}

engine::Task GameManager::StartWait() {
  float exit = 0;
  if (MenuAnim) {
    MenuAnim->SetTrigger("start");
    // Still the menu's own state: the trigger is taken after this frame's updates.
    exit = MenuAnim->currentState().length();
  }
  // With the scene's clips the menu takes 0.35 s, the hint 3 s and the countdown 3 s, so play
  // starts a little over 6 s after the press.
  co_await engine::WaitForSeconds(exit);
  SetActiveOf(MenuAnim, false);
  showPlayPayout(true);
  // The ring can be seen during the hint and the countdown, but play does not run until
  // onCountdownTextFinish sets the switch.
  SetActive(GameRoot, true);
  SetActiveOf(ScoreText, false);
  SetActive(HowToText, true);
  co_await engine::WaitForSeconds(HowToSeconds);
  SetActiveOf(ScoreText, true);
  SetActive(HowToText, false);
  SetActive(ContinueUI, true);
  if (!CountdownText) co_return;
  // Needed before the first countdown: its time left is still 0, so without this it would show 1
  // and finish at the next update.
  CountdownText->Reset();
  // Stays set, so the countdown of a replay ends in the same handler.
  CountdownText->OnFinished = {this, &GameManager::onCountdownTextFinish};
  CountdownText->StartCountdown();
}

void GameManager::onCountdownTextFinish() {
  CountdownText->StopCountdown();
  // Winds the countdown back to its full time, which lets TryAgainWait start it without a Reset of
  // its own.
  CountdownText->Reset();
  SetActive(ContinueUI, false);
  SetGameStarted(true);
}

void GameManager::TryAgain() {
  ClickSound();
  _breakBestScore = false;
  _watchAds = false;
  _currentScore = 0;
  Write(ScoreText, "0");
  updateFishs();
  // A new run starts with no second chance marked as used.
  _chances = {};
  SetPlayTime();
  StartCoroutine(TryAgainWait());
}

engine::Task GameManager::TryAgainWait() {
  SetActiveOf(ScoreText, false);
  // Ball and paddle go back to their places at once, before the board starts to leave.
  if (m_Ball) m_Ball->ResetPosition();
  if (m_Platform) m_Platform->ResetRotation();
  float exit = 0;
  if (GameOverAnim) {
    GameOverAnim->SetTrigger("hide");
    exit = GameOverAnim->currentState().length();
  }
  co_await engine::WaitForSeconds(exit);
  SetActiveOf(resultBoard, false);
  showPlayPayout(true);
  SetActiveOf(ScoreText, true);
  // Set to zero only after the board is switched off, so the figure is not seen to drop.
  if (resultBoard && resultBoard->SilverCount) resultBoard->SilverCount->Set(0);
  SetActive(ContinueUI, true);
  if (CountdownText) CountdownText->StartCountdown();
  co_await engine::WaitForSeconds(ServeDelaySeconds);
  // One second into the 3-second countdown, so the ball has its new velocity about two seconds
  // before play starts.
  if (m_Ball) m_Ball->Init();
}

void GameManager::Close() {
  ClickSound();
  G::AdsService()->HideBanner();
  // The menu is reached by asking for this same scene again, not by switching layers back.
  Qx::SceneManager::Scene(Game().SceneName(), true);
}

void GameManager::SetAudio() {
  _audioEnable = !_audioEnable;
  // The switch acts on the listener's volume, so no sound has to be stopped or started one by one.
  engine::AudioListener::SetVolume(_audioEnable ? 1.0f : 0.0f);
  if (AudioImage) AudioImage->sprite = _audioEnable ? AudioEnableIcon : AudioDisableIcon;
  engine::Settings().SetInt(AudioEnableKey, _audioEnable ? 1 : 0);
}

void GameManager::SetPlayTime() {
  _gamesPlayed = QUserData::RaisedCount(_gamesPlayed);
  engine::Settings().SetInt(GamesPlayedKey, _gamesPlayed);
}

void GameManager::showPlayPayout(bool shown) { SetActive(GamePlayFish, shown); }

// Takes the balance from the profile; the overload below is given the figure, as when the board
// reports the balance it shows.
void GameManager::updateTotalSilverFish() { updateTotalSilverFish(G::ProfileService()->Silver()); }

void GameManager::updateTotalSilverFish(int value) {
  // A balance of 12 reads "x12" on the top counter and plain "12" on the board.
  for (const auto& label : TotalSilvers) Write(label, Times(value));
  Write(TotalSilversGameOver, std::to_string(value));
}

}  // namespace MiniGames::CirclePong
