/*
 * Runs the 2048 game: it keeps the 4x4 table of tiles, turns a direction into slides and merges,
 * adds new tiles and decides when the game is over. A move works on four lines, each changed one
 * step at a time until nothing more can move; if anything changed, the empty cells are collected
 * again, a tile is added and the board is checked for a possible move. Start must have filled the
 * table before a new game or a move. Score and best tile feed the running reward, which is shown
 * and passed to the result board.
 */
#include "minigames/g2048/GameManager.h"

#include <string>

#include "framework/audio/AudioPlayer.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "framework/utils/XRandom.h"
#include "minigames/frame/MiniGameInfo.h"
#include "minigames/frame/SceneSteps.h"
#include "minigames/g2048/GOAnimAddSliverFish.h"
#include "minigames/g2048/ScoreTracker.h"
#include "platform/anim/Tweens.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "services/analytics/TrackingManager.h"

namespace MiniGames::G2048 {

using namespace engine;

// Places each tile by its own indRow and indCol, not by its order among the children; an index
// outside 0 to 3 makes at() throw. Inactive tiles are included.
void GameManager::Start() {
  if (!soundManager) soundManager = gameObject().GetComponentInParent<SoundManager>();
  if (!soundManager) Log::Error("ERROR: sound manager not found!");
  EmptyTiles.clear();
  for (Tile* tile : gameObject().GetComponentsInChildren<Tile>(true)) {
    tile->number = 0;
    tile->SetEmpty();
    AllTiles.at(tile->indRow).at(tile->indCol) = tile;
    EmptyTiles.emplace_back(tile);
  }
  // rows and columns are two views of the same sixteen tiles: rows[i] runs from column 0 to 3,
  // columns[i] from row 0 to 3. A change made through one is seen through the other.
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      columns[i][j] = AllTiles[j][i];
      rows[i][j] = AllTiles[i][j];
    }
  }
}

void GameManager::NewGameButtonHandler() {
  G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::ButtonClicked);
  Utils::TrackingManager::SetInterstitialAction(
      Frame::Placement(Frame::PlacementAction::GameOver, Frame::Info(Frame::GameId::G2048)));
  if (!soundManager) soundManager = gameObject().GetComponentInParent<SoundManager>();
  if (resultBoard) resultBoard->gameObject().SetActive(false);
  newGame();
}

// Clears what the last game may have left pending before play starts: the game over timer, the
// second chance countdown and tiles still shrinking. The new game number also makes an old delayed
// game over void.
void GameManager::newGame() {
  CancelGameOverTimer();
  ++_game;
  skipCounter = 0;
  _chances = {};
  _removingTiles = false;
  for (auto& row : AllTiles) {
    for (auto& tile : row) {
      tile->CancelMoreChance();
      tile->number = 0;
      tile->SetEmpty();
    }
  }
  // Generate picks from EmptyTiles, so the list has to be rebuilt after the reset. The tracker
  // then restarts before updateFishs, which works out the reward from its score.
  UpdateEmptyTiles();
  Generate();
  Generate();
  if (auto tracker = ScoreTracker::instance()) tracker->NewGame();
  state = GameState::Playing;
  _gold = 0;
  updateFishs();
  Frame::SceneSteps::StartRunClock(Frame::Info(Frame::GameId::G2048));
}

void GameManager::UpdateEmptyTiles() {
  EmptyTiles.clear();
  for (const auto& row : AllTiles) {
    for (const auto& tile : row) {
      if (tile->Number() == 0) EmptyTiles.push_back(tile);
    }
  }
}

// The list size is the upper bound of an index, so Range must leave its upper end out; the second
// draw is then 0 to 9, and one in ten gives a 4. The chosen cell is erased from the list, so a
// second call cannot pick it again and CanMove sees a full board at once.
void GameManager::Generate() {
  if (EmptyTiles.empty()) return;
  const int index = Utils::XRandom::Range(0, static_cast<int>(EmptyTiles.size()));
  const int value = Utils::XRandom::Range(0, 10) == 0 ? 4 : 2;
  Tile& tile = *EmptyTiles[index];
  tile.SetNumber(value);
  tile.PlayAppearAnimation();
  EmptyTiles.erase(EmptyTiles.begin() + index);
}

void GameManager::ResetMergedFlags() {
  for (auto& row : AllTiles) {
    for (auto& tile : row) tile->mergedThisTurn = false;
  }
}

// Trusts EmptyTiles, so it must be up to date. On a full board it compares the 12 vertical and 12
// horizontal neighbour pairs; one equal pair is enough.
bool GameManager::CanMove() const {
  if (!EmptyTiles.empty()) return true;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (AllTiles[j][i]->Number() == AllTiles[j + 1][i]->Number()) return true;
      if (AllTiles[i][j]->Number() == AllTiles[i][j + 1]->Number()) return true;
    }
  }
  return false;
}

// Two 8s become a 16 and add 16 to the score. Score and best tile are updated before updateFishs
// because the reward depends on both.
void GameManager::Merge(Tile& into, Tile& from) {
  into.SetNumber(into.Number() * 2);
  from.number = 0;
  from.SetEmpty();
  into.mergedThisTurn = true;
  into.PlayMergeAnimation();
  if (auto tracker = ScoreTracker::instance()) {
    tracker->SetScore(tracker->Score() + into.Number());
    if (tracker->CheckPassHighScore()) AnimationReach2048(0);
  }
  if (into.Number() > _bestValue) _bestValue = into.Number();
  updateFishs();
}

// One change at most: walking from the destination end, the first tile that can slide into an empty cell or merge
// with an equal neighbour does so.
bool GameManager::OneStep(const Line& line, bool towardHighEnd) {
  // Toward the low end, 0 2 2 4 goes to 2 0 2 4, 2 2 0 4, 4 0 0 4, 4 0 4 0 and 4 4 0 0 in five
  // calls; the sixth returns false, because the first 4 was merged this turn. Pairs nearer the
  // destination are settled first, so a merged tile has no need to slide and its flag stays with
  // the right cell.
  for (int step = 0; step < 3; ++step) {
    const int into = towardHighEnd ? 3 - step : step;
    Tile &t = *line[into], &o = *line[towardHighEnd ? into - 1 : into + 1];
    if (t.Number() == 0 && o.Number() != 0) {
      t.SetNumber(o.Number());
      o.number = 0;
      o.SetEmpty();
      return true;
    }
    if (t.Number() != 0 && t.Number() == o.Number() && !t.mergedThisTurn && !o.mergedThisTurn) {
      Merge(t, o);
      return true;
    }
  }
  return false;
}

bool GameManager::MakeOneMoveUpIndex(const Line& line) { return OneStep(line, true); }

bool GameManager::MakeOneMoveDownIndex(const Line& line) { return OneStep(line, false); }

// Right and Down run toward index 3, Left and Up toward index 0.
void GameManager::LineOf(MoveDirection direction, int index, Line& line, bool& towardHighEnd) const {
  const bool horizontal = direction == MoveDirection::Right || direction == MoveDirection::Left;
  line = horizontal ? rows[index] : columns[index];
  towardHighEnd = direction == MoveDirection::Right || direction == MoveDirection::Down;
}

void GameManager::Move(MoveDirection moveDirection) {
  if (isTutorial) return;
  // Once per move, not per step: the flags must last through all steps so that a tile merges at
  // most once.
  ResetMergedFlags();
  if (delay > 0) {
    StartCoroutine(MoveRoutine(moveDirection));
    return;
  }
  bool moved = false;
  for (int index = 0; index < 4; ++index) {
    Line line;
    bool towardHighEnd = false;
    LineOf(moveDirection, index, line, towardHighEnd);
    while (towardHighEnd ? MakeOneMoveUpIndex(line) : MakeOneMoveDownIndex(line)) moved = true;
  }
  // A move that changes nothing adds no tile and cannot end the game.
  if (!moved) return;
  UpdateEmptyTiles();
  Generate();
  if (soundManager) PlaySound(soundManager->mergeTile);
  if (!CanMove()) ArmGameOverTimer();
}

Task GameManager::MoveRoutine(MoveDirection direction) {
  moveMade = false;
  state = GameState::WaitingForMoveToEnd;
  for (int index = 0; index < 4; ++index) {
    Line line;
    bool towardHighEnd = false;
    LineOf(direction, index, line, towardHighEnd);
    // The four lines move side by side. The wait below relies on each routine having cleared its
    // completion flag by then; a flag left true from the last move would end the wait early.
    StartCoroutine(LineRoutine(line, index, towardHighEnd));
  }
  while (!(lineMoveComplete[0] && lineMoveComplete[1] && lineMoveComplete[2] && lineMoveComplete[3])) co_yield {};
  if (moveMade) {
    UpdateEmptyTiles();
    Generate();
    if (!CanMove()) ArmGameOverTimer();
  }
  // A pause taken while the lines moved keeps the dialog's state; its cancel then comes back to play.
  if (state == GameState::Paused) {
    _lastState = GameState::Playing;
  } else {
    state = GameState::Playing;
  }
}

// Takes the line by value, so the coroutine keeps its own copy after the loop variable that was
// passed in is gone.
Task GameManager::LineRoutine(Line line, int index, bool towardHighEnd) {
  lineMoveComplete[index] = false;
  while (towardHighEnd ? MakeOneMoveUpIndex(line) : MakeOneMoveDownIndex(line)) {
    moveMade = true;
    co_await WaitForSeconds(delay);
  }
  lineMoveComplete[index] = true;
}

// There is one saved state, so each Pause should be matched by a Resume before the next one.
void GameManager::Pause() {
  _lastState = state;
  state = GameState::Paused;
}

void GameManager::Resume() { state = _lastState; }

void GameManager::SetValueBest(int vl) {
  if (vl > _bestValue) _bestValue = vl;
}

int GameManager::Reward() const {
  const auto tracker = ScoreTracker::instance();
  return Frame::G2048Payout(tracker ? tracker->Score() : 0, _bestValue);
}


void GameManager::updateFishs() {
  const int reward = Reward();
  for (auto& text : Silvers) {
    if (text) text->SetValue("x" + std::to_string(reward));
  }
  for (auto& text : Golds) {
    if (text) text->SetValue("x" + std::to_string(_gold));
  }
  // Keeps the target of the result board's count equal to the reward shown during play.
  GOAnimAddSliverFish::scoreTarget() = reward;
}

void GameManager::PlaySound(const std::shared_ptr<AudioClip>& clip, float /*volMultiplier*/) {
  // Needs both this game's effect switch and the app's sound setting to be on.
  if (!clip || !soundManager || !soundManager->fxEnable || !G::AudioPlayer()->IsEnableSound()) return;
  AudioSource::PlayDetached(clip, 1);
}

void GameManager::CheckSoundFxHandler() {
  if (soundManager) soundManager->ToggleFx();
  if (btSoundOff) btSoundOff->SetActive(!btSoundOff->activeSelf());
  if (btSoundOn) btSoundOn->SetActive(!btSoundOn->activeSelf());
}

// Stops a timer already running, so at most one game over is pending.
void GameManager::ArmGameOverTimer() {
  CancelGameOverTimer();
  _gameOverTimer = StartCoroutine(delayGameover(_game));
}

void GameManager::CancelGameOverTimer() { _gameOverTimer.Stop(); }

Task GameManager::delayGameover(int game) {
  co_await WaitForSeconds(1);
  // A second guard beside stopping the timer: the number was taken when the timer was armed, so
  // one from an earlier game does nothing.
  if (game == _game) GameOver();
}

void GameManager::Update() {
  // Counts down the second chance offer and stands still while _watchAds is set. The bar gets the
  // remaining share, from 1 down to 0. Once the counter reaches 0 this block is no longer entered,
  // so Skip is called once per countdown.
  if (skipCounter > 0 && !_watchAds) {
    skipCounter -= Time::deltaTime();
    if (secondChancePanel && secondChancePanel->ProgressBar) {
      secondChancePanel->ProgressBar->updateProgress(skipCounter / SkipTime);
    }
    if (skipCounter <= 0) Skip();
  }
  if (_removingTiles) FinishRemovals();
}

// Starts removing tiles below the limit, in row order and at most 15. If all sixteen are below it,
// the one at row 3, column 3 stays, so the board is not left bare. Returns whether there was any
// such tile; FinishRemovals completes the work.
bool GameManager::OneMoreChance(int valueLessThan) {
  constexpr int MostRemoved = 15;
  int counted = 0;
  for (auto& row : AllTiles) {
    for (auto& tile : row) {
      if (tile->Number() >= valueLessThan) continue;
      if (++counted <= MostRemoved) tile->AnimMoreChance();
    }
  }
  _removingTiles = _removingTiles || counted > 0;
  return counted > 0;
}

// Play waits for the last removed tile: a move made while they shrink would slide numbers into cells about to be
// emptied.
void GameManager::FinishRemovals() {
  for (const auto& row : AllTiles) {
    for (const auto& tile : row) {
      if (tile->IsRemoving()) return;
    }
  }
  _removingTiles = false;
  // The removed cells must be in the list before play goes on, as Generate and CanMove read it.
  UpdateEmptyTiles();
  // Only a game still waiting on them goes back to play: one ended meanwhile stays over behind its board.
  if (state == GameState::WaitingForMoveToEnd) {
    state = GameState::Playing;
  } else if (state == GameState::Paused && _lastState == GameState::WaitingForMoveToEnd) {
    _lastState = GameState::Playing;
  }
}

// Takes 0 for a passed best score or one of the four milestone numbers; other values show nothing.
void GameManager::AnimationReach2048(int value) {
  int index = -1;
  switch (value) {
    case 0: index = 0; break;
    case 1024: index = 1; break;
    case 2048: index = 2; break;
    case 4096: index = 3; break;
    case 8192: index = 4; break;
    default: return;
  }
  if (!imgAnimation || index >= static_cast<int>(ListImgAnim.size())) return;
  imgAnimation->sprite = ListImgAnim[index];
  imgAnimation->gameObject().SetActive(true);
  Transform& banner = imgAnimation->transform();
  // Runs for 0.2 + 0.3 + 0.3 + 0.2 + 0.15 = 1.15 s and ends at scale 0, so the next showing grows
  // from nothing.
  Tweens::NewSequence(*imgAnimation)
      .Append(Tweens::Scale(banner, 1.1f, 0.2f).SetEase(Ease::Linear))
      .Append(Tweens::Scale(banner, 1.0f, 0.3f).SetEase(Ease::Linear))
      .AppendInterval(0.3f)
      .Append(Tweens::Scale(banner, 1.1f, 0.2f).SetEase(Ease::Linear))
      .Append(Tweens::Scale(banner, 0.0f, 0.15f).SetEase(Ease::Linear))
      .AppendCallback({this, &GameManager::HideImgAnim});
}

void GameManager::HideImgAnim() {
  if (imgAnimation) imgAnimation->gameObject().SetActive(false);
}

}  // namespace MiniGames::G2048
