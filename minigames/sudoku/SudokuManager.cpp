/*
 * Runs the Sudoku board from the first grid to the result screen: it builds 81 cells, loads a
 * level or the saved game, takes digits, notes, erasures, hints and undo, and keeps the silver
 * earned. An edit pushes an undo step, changes the cell, then saves and refreshes the grid; the
 * refresh, UpdateAllBlockUI, is also where a finished puzzle is noticed and paid. Running out of
 * mistakes goes to SecondChanceDecision, which ends the game only when no offer is left. _ended
 * blocks edits and a second ending until LoadGame clears it.
 */
#include "minigames/sudoku/SudokuManager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "framework/audio/AudioPlayer.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "framework/utils/MathHelper.h"
#include "hub/challenges/ChallengeManager.h"
#include "minigames/frame/Payout.h"
#include "minigames/frame/SceneSteps.h"
#include "minigames/sudoku/GameOverUI.h"
#include "minigames/sudoku/GameplaySudoku.h"
#include "minigames/sudoku/MainMenu.h"
#include "minigames/sudoku/Utils.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Shared.h"
#include "profile/ProfileService.h"
#include "services/ads/AdsRewardHelper.h"
#include "services/ads/IAdsService.h"

namespace MiniGames::Sudoku {
namespace {

namespace Sound = C::AudioIds::Sound::MiniGames::Sudoku;
using Mode = GameManager::GameModeType;

// Holds the manager that woke last. It is empty before the first Awake, so the result of intance()
// needs a test.
struct Current {
  engine::Handle<SudokuManager> manager;
};

void PlayBoardSound(const char* id) {
  if (auto player = G::AudioPlayer()) player->PlaySound(id);
}

// A missing advert service counts as no video, which keeps the plus sign in UpdateUI hidden.
bool VideoLoaded() {
  auto ads = G::AdsService();
  return ads && ads->IsRewardedAdLoaded();
}

void RedrawMistakes() {
  if (auto hud = GameplaySudoku::intance()) hud->UpdateMistakeUI(GameManager::Mistakes());
}

// One bonus step in single precision, truncated, as players' earnings have always been worked out.
int WithBonus(int silver, float rate) { return silver + static_cast<int>(static_cast<float>(silver) * rate); }

}  // namespace

engine::Handle<SudokuManager> SudokuManager::intance() { return engine::Shared<Current>().manager; }

void SudokuManager::Awake() { engine::Shared<Current>().manager = this; }

void SudokuManager::Start() { StartCoroutine(Opening()); }

engine::Task SudokuManager::Opening() {
  SetupSudokuObjects();
  UpdateUI();
  // Every new cell runs its own start (which empties its notes) before the first grid goes in.
  co_await engine::WaitForSeconds(0.12f);
  // -1 stands for no level loaded yet, so there is no save to read and LoadNewGame starts at level
  // 0.
  if (GameManager::LastLoaded() == -1) {
    LoadNewGame();
  } else {
    LoadLastSave();
  }
  Frame::SceneSteps::StartRunClock(Game());
  UpdateUI();
}

// ---- Board and rules

void SudokuManager::SetupSudokuObjects() {
  for (const auto& box : boxPrents) {
    for (int child = box->childCount() - 1; child >= 0; --child) engine::Destroy(&box->GetChild(child));
  }
  blocks.clear();
  for (int a = 0; a < 81; ++a) {
    // Cells and boxes both run row by row. Cell 40 is row 4, column 4, so 40 / 27 * 3 + 40 % 9 / 3
    // = 3 + 1 = box 4, the centre one. boxPrents must hold nine boxes in that order.
    engine::GameObject& parent = *boxPrents[a / 27 * 3 + a % 9 / 3];
    Block& cell = engine::Instantiate(*blockPrefab, &parent);
    char name[4];
    std::snprintf(name, sizeof name, "%02d", a);
    cell.gameObject().SetName(name);
    cell.gameObject().SetActive(true);
    blocks.emplace_back(&cell);
  }
  // Linking needs a second pass, because a cell's peers include cells created after it. Each list
  // gets 8 peers, without the cell itself. For cell 40 the corner is 3 + 27 = 30, and k = 5 gives
  // 30 + 9 + 2 = 41.
  for (int a = 0; a < 81; ++a) {
    Block& cell = *blocks[a];
    cell.rowList.clear(), cell.colList.clear(), cell.boxList.clear();
    const int row = a / 9, column = a % 9, corner = column / 3 * 3 + a / 27 * 27;
    for (int k = 0; k < 9; ++k) {
      if (row * 9 + k != a) cell.rowList.push_back(blocks[row * 9 + k]);
      if (column + 9 * k != a) cell.colList.push_back(blocks[column + 9 * k]);
      const int inBox = corner + k / 3 * 9 + k % 3;
      if (inBox != a) cell.boxList.push_back(blocks[inBox]);
    }
    cell.btn->onClick.Clear();
    cell.btn->onClick.Add({this, [this, a] { OnBlockClick(*blocks[a]); }});
  }
}

void SudokuManager::OnBlockClick(Block& b) {
  if (_ended) return;
  PlayBoardSound(Sound::TapEmptyBox);
  DeSelectAll();
  b.selected = true;
  UpdateAllBlockUI();
  UpdateUI();
}

Block* SudokuManager::CurrentSelected() const {
  for (const auto& block : blocks) {
    if (block->selected) return block.get();
  }
  return nullptr;
}

// Gives 0 when nothing is selected, the same as for the first cell, so editing code must check
// CurrentSelected first. The closing wave accepts the 0 and starts at the top left.
int SudokuManager::CurrentSelectedIndex() const {
  for (int a = 0; a < static_cast<int>(blocks.size()); ++a) {
    if (blocks[a]->selected) return a;
  }
  return 0;
}

void SudokuManager::DeSelectAll() {
  for (const auto& block : blocks) block->selected = false;
}

// Besides redrawing, this ends the puzzle once all cells are right, so it has to run after every
// change of digits. _completed tells InputNumberSuccess that calcFishes has already paid.
void SudokuManager::UpdateAllBlockUI() {
  for (const auto& block : blocks) block->UpdateUI();
  // Once a puzzle is over, refreshes (a pause, the pencil, a tap in the closing wave) must not end it again.
  if (_ended || !IsGameCompleted()) return;
  _ended = true;
  _completed = true;
  calcFishes(GameManager::GameMode(), false);
  StartCoroutine(ShowGameOverPopup(true));
}

bool SudokuManager::IsGameCompleted() const {
  // Without this test an empty board would pass the loop below and count as solved.
  if (blocks.size() != 81) return false;
  for (const auto& block : blocks) {
    if (!block->IsRigthInput()) return false;
  }
  return true;
}

// Judges the cell just entered. A mistake is counted only when IsWrong was not yet set, so another
// wrong digit in a cell still flagged adds none. isCountFish asks for silver and matters only when
// the input is not wrong.
void SudokuManager::CheckWrongInput(Block& block, bool isCountFish) {
  if (block.IsWoungInput()) {
    if (!block.IsWrong) {
      block.IsWrong = true;
      GameManager::SetMistakes(GameManager::Mistakes() + 1);
    }
    PlayBoardSound(Sound::TapWrong);
  } else {
    block.IsWrong = false;
    PlayBoardSound(Sound::TapNumber);
    if (isCountFish) InputNumberSuccess();
  }
  RedrawMistakes();
  if (GameManager::Mistakes() >= maxMistakes && !_ended) SecondChanceDecision();
}

int SudokuManager::SilverPerDigit(Mode mode) {
  switch (mode) {
    case Mode::Easy: return 12;
    case Mode::Medium: return 33;
    case Mode::Hard: return 52;
    default: return 0;
  }
}

// SetNumber refreshes the board before it gets here, so for the last digit calcFishes has already
// run: on Medium its 33 silver is added as it is, with no bonus on top.
void SudokuManager::InputNumberSuccess() {
  const int amount = SilverPerDigit(GameManager::GameMode());
  _silver += amount;
  // The completing digit is counted after the board was paid: pay it now, so the profile gets what the board shows.
  if (_completed && amount != 0) G::ProfileService()->AddSilver(amount);
  UpdateFishs();
}

// A hinted digit earned nothing when GetHint filled it in, so removing it only drops its mark.
// Other right digits cost the mode's amount.
void SudokuManager::DeleteNumberSuccess() {
  Block* selected = CurrentSelected();
  const auto hinted = std::find(listBlockUseHint.begin(), listBlockUseHint.end(), selected);
  if (hinted != listBlockUseHint.end()) {
    listBlockUseHint.erase(hinted);
    return;
  }
  if (_silver >= 1) _silver -= SilverPerDigit(GameManager::GameMode());
  UpdateFishs();
}

void SudokuManager::UpdateFishs() {
  char silver[16], gold[16];
  std::snprintf(silver, sizeof silver, "x%d", _silver);
  std::snprintf(gold, sizeof gold, "x%d", _gold);
  for (const auto& label : Silvers) {
    if (label && label->Value() != silver) label->SetValue(silver);
  }
  for (const auto& label : Golds) {
    if (label && label->Value() != gold) label->SetValue(gold);
  }
  GameOverUI::SetFish(_silver);
}

// ---- Input

bool SudokuManager::CanEditSelected() const {
  const Block* selected = CurrentSelected();
  return !_ended && selected && selected->canEdit;
}

// Records each peer before its note goes, so that undo can bring it back. A peer in both the row
// and the box is met twice, but its note is gone by the second visit; a second record would make
// undo restore the emptied notes.
void SudokuManager::ClearNoteAround(Block& cell, int digit, State& step) {
  for (const auto* list : {&cell.rowList, &cell.colList, &cell.boxList}) {
    for (const auto& peer : *list) {
      if (!peer->HasNote(digit)) continue;
      const int index = static_cast<int>(std::find(blocks.begin(), blocks.end(), peer) - blocks.begin());
      step.AddBlockState(index, peer->num, peer->hintNum);
      peer->hintNum[digit - 1] = '0';
    }
  }
}

void SudokuManager::SetNumber(int i) {
  if (!CanEditSelected() || i < 1 || i > 9) return;
  Block& cell = *CurrentSelected();
  const int index = CurrentSelectedIndex();
  bool pay = false;
  if (PencilOn) {
    // The step stores _silver, so it must be taken before DeleteNumberSuccess lowers it, or undo
    // would bring back the reduced amount.
    AddState(index, cell.num, cell.hintNum);
    if (cell.IsRigthInput()) DeleteNumberSuccess();
    cell.num = 0;
    // hintNum is nine flags with digit d at index d - 1: toggling 3 in 000000000 gives 001000000,
    // and toggling it again clears it.
    cell.hintNum = Utils::ReplaceAt(cell.hintNum, i - 1, cell.hintNum[i - 1] == '0' ? '1' : '0');
  } else if (i != cell.num) {
    State& step = AddState(index, cell.num, cell.hintNum);
    // Only a digit put into an empty cell can earn silver. Typing a right 5 over a wrong 3 pays
    // nothing.
    pay = cell.num == 0;
    cell.num = i;
    if (GameManager::AutoRemoveNotes()) ClearNoteAround(cell, i, step);
  }
  // Saving comes before the refresh, which may end the game, so the saved grid already has the
  // completing digit. CheckWrongInput is handed the cell itself because the ending clears the
  // selection.
  SaveSudoku();
  UpdateAllBlockUI();
  CheckWrongInput(cell, pay);
}

void SudokuManager::PencilClick() {
  PencilOn = !PencilOn;
  UpdateUI();
  UpdateAllBlockUI();
  GameManager::PlaySound(PencilOn ? pencilOnClip : pencilOffClip);
}

void SudokuManager::EraserClick() {
  if (!CanEditSelected()) return;
  Block& cell = *CurrentSelected();
  AddState(CurrentSelectedIndex(), cell.num, cell.hintNum);
  // Has to be asked while the digit is still in the cell; after num becomes 0 the silver for a
  // right digit would not be taken back.
  if (cell.IsRigthInput()) DeleteNumberSuccess();
  cell.num = 0;
  cell.hintNum = "000000000";
  UpdateAllBlockUI();
  SaveSudoku();
  UpdateUI();
}

// The acted-on cell goes in first because OnUndoAction selects the front one. The returned
// reference lets SetNumber and GetHint add the peers whose notes they clear; use it before the
// stack changes again.
State& SudokuManager::AddState(int index, int value, std::string hintValue) {
  State step;
  step.AddBlockState(index, value, std::move(hintValue));
  step.sliverFish = _silver;
  engine::Log::Info("AddState " + std::to_string(_silver));
  stateList.push_back(std::move(step));
  return stateList.back();
}

void SudokuManager::OnUndoAction() {
  if (_ended || stateList.empty()) return;
  const State& step = stateList.back();
  // Copied out because step refers into stateList and is gone after pop_back. Silver comes back
  // from the snapshot, which covers earnings and deductions alike.
  const int acted = step.blockStates.front().index;
  for (const BlockState& before : step.blockStates) {
    blocks[before.index]->num = before.value;
    blocks[before.index]->hintNum = before.hintValue;
  }
  _silver = step.sliverFish;
  engine::Log::Info("_silver = lastState.sliverFish; " + std::to_string(_silver));
  stateList.pop_back();
  DeSelectAll();
  blocks[acted]->selected = true;
  UpdateAllBlockUI();
  SaveSudoku();
  UpdateUI();
}

void SudokuManager::GetHint() {
  if (_ended) return;
  const int stock = GameManager::Hints();
  if (stock == 0) {
    openConfirmDialog();
    return;
  }
  Block* cell = CurrentSelected();
  // A hint is spent only on an editable cell that does not hold andNum yet. CheckWrongInput is not
  // called, so the digit earns no silver, and listBlockUseHint makes sure that erasing it takes
  // none away.
  if (stock >= 1 && cell && cell->canEdit && cell->num != cell->andNum) {
    GameManager::SetHints(stock - 1);
    listBlockUseHint.emplace_back(cell);
    State& step = AddState(CurrentSelectedIndex(), cell->num, cell->hintNum);
    cell->num = cell->andNum;
    if (GameManager::AutoRemoveNotes()) ClearNoteAround(*cell, cell->andNum, step);
    SaveSudoku();
    UpdateAllBlockUI();
  }
  UpdateUI();
}

void SudokuManager::openConfirmDialog() {
  if (confirmDialog) confirmDialog->SetActive(true);
}

void SudokuManager::CloseConfirmDialog() {
  if (confirmDialog) confirmDialog->SetActive(false);
}

void SudokuManager::WatchAds() {
  auto relay = ::Utils::AdsRewardHelper::Instance();
  if (!relay) return;
  // Both callbacks belong to this one video. Whichever fires empties the two of them, so a later
  // video through the same relay does not add a hint here.
  relay->OnWatchAdsSuccess = {this, &SudokuManager::onWatchAdsSuccess};
  relay->OnWatchAdsFailed = {this, &SudokuManager::onWatchAdsFailed};
  relay->ShowVideoAds();
}

void SudokuManager::onWatchAdsSuccess() {
  if (auto relay = ::Utils::AdsRewardHelper::Instance()) relay->OnWatchAdsSuccess = {}, relay->OnWatchAdsFailed = {};
  GameManager::SetHints(GameManager::Hints() + 1);
  UpdateUI();
  CloseConfirmDialog();
}

void SudokuManager::onWatchAdsFailed() {
  if (auto relay = ::Utils::AdsRewardHelper::Instance()) relay->OnWatchAdsSuccess = {}, relay->OnWatchAdsFailed = {};
  UpdateUI();
  CloseConfirmDialog();
}

void SudokuManager::UpdateUI() {
  updateUiPencilMode();
  if (hintCount) {
    char caption[24];
    std::snprintf(caption, sizeof caption, "HINT (%d)", GameManager::Hints());
    if (hintCount->Value() != caption) hintCount->SetValue(caption);
  }
  UpdateFishs();
  if (undoBt) undoBt->SetEnable(!stateList.empty());
  const Block* selected = CurrentSelected();
  if (eraserBt) eraserBt->SetEnable(selected && selected->canEdit);
  if (plusHint) plusHint->SetActive(GameManager::Hints() <= 0 && VideoLoaded());
}

void SudokuManager::updateUiPencilMode() {
  if (pencilImage) pencilImage->sprite = PencilOn ? pencilActive : pencilInactive;
  if (backgroundBoardPencil) backgroundBoardPencil->sprite = PencilOn ? backgroundBoardPencilOn : backgroundBoardPencilOff;
  const engine::Color color = PencilOn ? colorOn : colorOff;
  for (const auto& line : lineBoardPencils) {
    if (line) line->color = color;
  }
  for (const auto& digit : numberBoardPencils) {
    if (digit) digit->color = color;
  }
}

// Fills cells 0 to 74 through GetHint and leaves 75 to 80 to be finished by hand. A stock of 100
// outlasts 75 hints, so the dialog for an empty stock stays shut.
void SudokuManager::DebugGame() {
  GameManager::SetHints(100);
  for (int a = 0; a < 75 && a < static_cast<int>(blocks.size()); ++a) {
    DeSelectAll();
    blocks[a]->selected = true;
    GetHint();
  }
}

// ---- Levels and the saved game

int SudokuManager::LevelCount(Mode mode) const {
  // Indexed by the mode's enum value, so the order must follow GameModeType. The minimum of 1
  // keeps the modulo in LoadNewGame from dividing by zero.
  const int counts[] = {totalEasyLevel, totalMediumLevel, totalHardLevel, totalExpertLevel};
  return std::max(1, counts[static_cast<int>(mode)]);
}

void SudokuManager::LoadNewGame() {
  GameManager::SetHints(3);
  const Mode mode = GameManager::GameMode();
  const int last = GameManager::LastLoaded();
  _silver = 0;
  _gold = 0;
  // Levels go round: with 10 of them, last = 9 gives 10 % 10 = 0. A first start with last = -1
  // gives 0 as well.
  LoadGame(mode, (last + 1) % LevelCount(mode));
}

namespace {

// A level that is missing or damaged is content the game cannot play; null then, with the reason logged.
std::optional<DataGame> ReadLevel(Mode mode, int level) {
  const std::string path = std::string(GameManager::ModeName(mode)) + "/Level_" + std::to_string(level);
  const auto asset = engine::TextAsset::Load(path);
  if (!asset) {
    engine::Log::Error("Sudoku level \"" + path + "\" is missing");
    return std::nullopt;
  }
  // Text that FromJson rejects by throwing and text that parses but is not a full grid both end as
  // null.
  try {
    DataGame game = DataGame::FromJson(asset->text);
    if (game.IsFullGrid()) return game;
    engine::Log::Error("Sudoku level \"" + path + "\" is not 81 valid cells");
  } catch (const engine::FormatError& error) {
    engine::Log::Error("Sudoku level \"" + path + "\" cannot be read: " + error.what());
  }
  return std::nullopt;
}

}  // namespace

void SudokuManager::LoadGame(Mode mode, int level) {
  GameManager::SetGameTime(0);
  GameManager::SetBreakBestTime(false);
  GameManager::SetIsGamePause(false);
  GameManager::SetMistakes(0);
  GameManager::SetIsTutorial(false);
  chances = {};
  if (auto hud = GameplaySudoku::intance()) {
    hud->UpdateModeUI();
    hud->UpdateTimeUI();
    hud->UpdateMistakeUI(GameManager::Mistakes());
  }
  auto game = ReadLevel(mode, level);
  if (!game && level != 0) {
    // level itself changes too, so that the level really shown is stored as last loaded and the
    // next new game goes on from there.
    level = 0;
    game = ReadLevel(mode, level);
  }
  if (!game) return;
  LoadGame(*game, level);
  UpdateUI();
}

void SudokuManager::LoadGame(const DataGame& game, int index) {
  // A new puzzle, or the saved one, may end once more; a saved grid that is complete completes here.
  _ended = false;
  _completed = false;
  for (std::size_t k = 0; k < game.blocks.size() && k < blocks.size(); ++k) {
    blocks[k]->OnReset();
    blocks[k]->SetDataBlock(game.blocks[k]);
  }
  UpdateUI();
  UpdateAllBlockUI();
  GameManager::SetSavedGame(game);
  GameManager::SetLastLoaded(index);
  // Undo steps hold the digits and notes of the grid just replaced, so they must not outlive it.
  stateList.clear();
  for (const auto& block : blocks) block->UpdateUI();
  // The wave clears the pause flag when it finishes, which would wake a saved game that opens
  // paused. A wave still running is stopped first so that two do not overlap.
  if (!GameManager::IsGamePause()) {
    _newGameWave.Stop();
    _newGameWave = StartCoroutine(PlayNewGameAnimation());
  }
}

void SudokuManager::LoadLastSave() {
  DataGame saved;
  try {
    saved = DataGame::FromJson(GameManager::SavedGameText());
  } catch (const engine::FormatError& error) {
    engine::Log::Error(std::string("The saved Sudoku cannot be read, so a new one starts: ") + error.what());
    LoadNewGame();
    return;
  }
  if (!saved.IsFullGrid()) {
    engine::Log::Error("The saved Sudoku is not 81 valid cells, so a new one starts");
    LoadNewGame();
    return;
  }
  // Must come before LoadGame, whose closing test of the same flag decides whether the opening
  // wave plays.
  if (GameManager::IsGamePause()) {
    if (auto menu = MainMenu::intance()) menu->PauseGame();
  }
  LoadGame(saved, GameManager::LastLoaded());
}

void SudokuManager::RestartGame() {
  const Mode mode = GameManager::GameMode();
  // LastLoaded is -1 before any level was loaded, and a restart then takes level 0.
  LoadGame(mode, std::max(0, GameManager::LastLoaded()));
  UpdateUI();
}

// Writes the whole grid and nothing else; undo steps stay in memory.
void SudokuManager::SaveSudoku() {
  DataGame game;
  game.blocks.reserve(blocks.size());
  for (const auto& block : blocks) game.blocks.push_back(block->GetDataBlock());
  GameManager::SetSavedGame(game);
  UpdateUI();
}

// ---- Waves

void SudokuManager::BlockAnimUpperBg(int index) {
  if (index < 0 || index >= static_cast<int>(blocks.size())) return;
  blocks[index]->FadeCover();
}

// Uncovers nine rows 0.05 seconds apart, about 0.45 seconds in all, with the game marked as
// paused. Stopping it midway leaves that flag set, so the caller must clear it or start another
// wave, as LoadGame does.
engine::Task SudokuManager::PlayNewGameAnimation() {
  GameManager::SetIsGamePause(true);
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) BlockAnimUpperBg(r * 9 + c);
    co_await engine::WaitForSeconds(0.05f);
  }
  GameManager::SetIsGamePause(false);
}

// ---- The end of a game

void SudokuManager::SecondChanceDecision() {
  switch (Frame::SecondChance::Decide(chances)) {
    case Frame::SecondChanceOffer::Life: showOneMoreChance(true); break;
    case Frame::SecondChanceOffer::Video: showOneMoreChance(false); break;
    case Frame::SecondChanceOffer::None:
      _ended = true;
      StartCoroutine(ShowGameOverPopup(false));
      break;
  }
}

void SudokuManager::showOneMoreChance(bool isExtraLifeAvailable) {
  GameManager::SetIsGamePause(true);
  if (auto menu = MainMenu::intance()) menu->OpenSecondChance(isExtraLifeAvailable);
}

// The used offers are kept in chances, which Decide reads when the mistakes next run out and
// LoadGame resets. Mistakes return to 0, so the full allowance of maxMistakes applies again; the
// grid is not touched.
void SudokuManager::DoOneMoreChance(bool secondChanceByAds, bool secondChanceByExtralife) {
  if (secondChanceByAds) chances.VideoUsed = true;
  if (secondChanceByExtralife) chances.LifeUsed = true;
  GameManager::SetIsGamePause(false);
  if (auto menu = MainMenu::intance()) menu->CloseSecondChance();
  GameManager::SetMistakes(0);
  RedrawMistakes();
  Frame::SecondChance::ReportContinue(Game());
}

// The time bonus compounds on the mode bonus, and each is truncated. Easy with 456 silver at 250
// seconds: 456 * 0.07 = 31.92 adds 31 for 487, then 487 * 0.03 = 14.61 adds 14 for 501. At exactly
// 300 seconds the second step is not given.
void SudokuManager::calcFishes(Mode, bool) {
  const float time = GameManager::GameTime();
  switch (GameManager::GameMode()) {
    case Mode::Easy:
      _silver = WithBonus(_silver, 0.07f);
      if (time < 300) _silver = WithBonus(_silver, 0.03f);
      break;
    case Mode::Medium:
      _silver = WithBonus(_silver, 0.12f);
      if (time < 1080) _silver = WithBonus(_silver, 0.04f);
      break;
    case Mode::Hard:
      _silver = WithBonus(_silver, 0.2f);
      if (time < 2100) _silver = WithBonus(_silver, 0.05f);
      break;
    default: break;
  }
  Frame::Payout::Pay(Game(), ::Utils::MathHelper::RoundUpToInt(static_cast<float>(_silver)));
  UpdateFishs();
}

engine::Task SudokuManager::ShowGameOverPopup(bool isCompleted) {
  Frame::Payout::ReportGameOver(Game(), 0, _silver);
  // Not the frame's report: the Sudoku's challenges are about the mode, the completion and the time.
  Gameplay::Controllers::ChallengeManager::UpdateChallenge(Game().id(), 0, static_cast<int>(GameManager::GameMode()),
                                                           isCompleted, GameManager::GameTime(), true);
  GameManager::SetIsGamePause(true);
  // Read before DeSelectAll, or the wave would start at cell 0 whatever cell was played last.
  const int origin = CurrentSelectedIndex();
  const int c = origin % 9, r = origin / 9;
  DeSelectAll();
  const auto fade = [this](int row, int column) {
    if (row >= 0 && row < 9 && column >= 0 && column < 9) BlockAnimUpperBg(row * 9 + column);
  };
  // Draws growing square rings around the origin: upper and lower edges, then left and right. fade
  // drops points off the board. Ring 8 is needed to get from one corner to the opposite one; from
  // cell 40 the rings past 4 touch nothing but still take their 0.05 seconds.
  for (int i = 0; i <= 8; ++i) {
    for (int k = -i; k <= i; ++k) fade(r - i, c + k);
    for (int k = -i; k <= i; ++k) fade(r + i, c + k);
    for (int k = -i; k <= i; ++k) fade(r + k, c - i);
    for (int k = -i; k <= i; ++k) fade(r + k, c + i);
    co_await engine::WaitForSeconds(0.05f);
  }
  const float time = GameManager::GameTime();
  // A shorter time is better, and equalling the best also counts as a record. A lost game does not
  // touch it. The flag is set before the menu opens the result board.
  if (isCompleted && time <= GameManager::HighScoreTime()) {
    GameManager::SetHighScoreTime(time);
    GameManager::SetBreakBestTime(true);
  }
  co_await engine::WaitForSeconds(0.7f);
  if (auto menu = MainMenu::intance()) {
    menu->CloseGameplay();
    menu->OpenGameOver();
  }
}

}  // namespace MiniGames::Sudoku
