/*
 * Runs the game from pointer input to score, combo banner and loss. Each frame inputStep turns the
 * pointer into a grid anchor, previews the drop with the ghost and recoloured lines, and on
 * release either sends the piece home or starts the drop. A drop updates the board and its cell
 * views together, deals a new piece, scores and clears lines, then tests for a loss. board holds
 * the rules' state and arrCell the matching views, and the two must change in step.
 * positionTouchBlock names the held tray slot, -1 for none.
 */
#include "minigames/blockpuzzle/GamePlayController.h"

#include <cmath>

#include "framework/audio/AudioPlayer.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "minigames/blockpuzzle/CellView.h"
#include "minigames/blockpuzzle/UserDataBlockPuzzleControler.h"
#include "minigames/frame/MiniGameInfo.h"
#include "minigames/frame/SceneSteps.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "services/ads/IAdsService.h"

namespace MiniGame::BlockPuzzle {

using namespace engine;
using Data = UserDataBlockPuzzleControler;
namespace Frame = MiniGames::Frame;

namespace {

const Frame::MiniGameInfo& Game() { return Frame::Info(Frame::GameId::BlockPuzzle); }
// A null handle counts as inactive.
bool Active(const Handle<GameObject>& object) { return object && object->activeSelf(); }

}  // namespace

std::string GamePlayController::SceneName() const { return C::Scenes::MiniGames::BlockPuzzle; }

void GamePlayController::Start() {
  if (Settings().GetInt(Data::TutorialKey, 0) == 0) armTutorial();
  if (Settings().GetInt(Data::ReplayKey, 0) == 1) {
    // The replay request is used up here, so the next ordinary start shows the menu again.
    Settings().SetInt(Data::ReplayKey, 0);
    UIMenu->SetActive(false);
    startRun();
  } else {
    // The start board sets itself up as it first shows (Menu).
    UIMenu->SetActive(true);
    G::AdsService()->HideBanner();
  }
  if (UIAnim) UIAnim->SetActive(true);
  updateFishs();
  Frame::SceneSteps::StartRunClock(Game());
  // Step 1 waits behind the start board until play builds its board.
  if (isTutorial) PlayTutorial();
}

void GamePlayController::LoadNewBoardBlock() {
  BestScore = Data::GetBestScore();
  Score = 0;
  ScoreShow = 0;
  if (isTutorial) {
    LoadBoard(Data::LoadTutorialGridBlock(stepTutorial), Data::LoadColorTutorialGridBlock(stepTutorial));
  } else {
    // An empty occupancy with the board's own colour grid: LoadBoard assigns that grid to itself,
    // and colours on empty squares are not read.
    LoadBoard({}, board.arrColorCell);
  }
  const std::array<int, 3> tutorialShapes =
      isTutorial ? Data::LoadTutorialMiniBlock(stepTutorial) : std::array<int, 3>{};
  for (int k = 0; k < 3; ++k) {
    if (isTutorial) {
      miniBlock[k]->LoadBlock(tutorialShapes[k]);
    } else {
      miniBlock[k]->LoadNewBlock();
    }
    // LoadBlock leaves a piece at zero scale, so this is what makes the tutorial pieces appear.
    miniBlock[k]->setScaleOnDrag(0.5f);
  }
  miniBlockReview->SetTypeBlockReview();
  miniBlockReview->gameObject().SetActive(false);
  TextScore->text = std::to_string(Score);
  TextBestScore->text = std::to_string(BestScore);
}

void GamePlayController::LoadBoard(const BlockPuzzle::Grid& occupancy, const BlockPuzzle::Grid& colours) {
  board.arrValueCell = occupancy;
  board.arrColorCell = colours;
  // The old views go before arrCell is overwritten, since its handles are what finds them here.
  for (auto& column : arrCell)
    for (auto& cell : column)
      if (cell) Destroy(&cell->gameObject());
  // The first view made is the top-left square.
  for (int y = 9; y >= 0; --y) {
    for (int x = 0; x < 10; ++x) {
      const float half = BlockSize / 2.0f;
      BlockPuzzle::Cell& cell = MakeCellView(*Grid, {GridLeft + half + static_cast<float>(BlockSize * x),
                                        -470 + half + static_cast<float>(BlockSize * y)});
      cell.init();
      arrCell[x][y] = &cell;
      if (board.arrValueCell[x][y] == 1) {
        cell.SetValueCell(1);
        cell.SetColorCell(board.arrColorCell[x][y]);
      } else {
        cell.SetValueCell(0);
      }
      cell.ShowBackgroud(true);
    }
  }
}

bool GamePlayController::ruleCheck(int indexMiniBlock, int indexi, int indexj) const {
  const Blocks& piece = *miniBlock[indexMiniBlock];
  return board.Fits(piece.blocksMatrix, piece.sizeBlock, indexi, indexj);
}

// Fills the squares in the views and then in the board, both skipping squares off the grid, and
// gives one point a square. Callers check the fit first.
void GamePlayController::pustBlock2Grid(int indexMiniBlock, int indexi, int indexj) {
  const Blocks& piece = *miniBlock[indexMiniBlock];
  const int colour = piece.colorBlock;
  Board::ForEachSquare(piece.blocksMatrix, piece.sizeBlock, indexi, indexj, [&](int x, int y) {
    if (x < 0 || y < 0 || x > 9 || y > 9) return;
    arrCell[x][y]->SetValueCell(1);
    arrCell[x][y]->SetColorCell(colour);
  });
  const int placed = board.Place(piece.blocksMatrix, piece.sizeBlock, indexi, indexj, colour);
  Score += placed;
  ScoreShow += placed;
  SetTextScore();
  G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::Blast::PutBlockOnBoard);
}

void GamePlayController::DropSequence(int indexMiniBlock, int indexi, int indexj) {
  // The order matters. The piece must be placed before LoadNewBlock replaces its shape and colour,
  // and the lines must be cleared before CheckLose, so that the freed squares count as room. The
  // loss test already includes the newly dealt piece.
  pustBlock2Grid(indexMiniBlock, indexi, indexj);
  miniBlock[indexMiniBlock]->LoadNewBlock();
  checkScore();
  isGameOver = CheckLose();
  if (isGameOver) RunAnimGameOver();
}

// Scores and clears the lines completed by the last drop. A piece of 5 squares that completes a
// row and a column has put 5 in ScoreShow; the bonus of 20 makes it 25, and two lines select
// picture 0. With no full line the bonus is 0 and the loops do nothing.
void GamePlayController::checkScore() {
  const FullLines lines = board.Full();
  const int bonus = lines.bonus();
  Score += bonus;
  ScoreShow += bonus;
  SetTextScore();
  const int picture = lines.comboPicture();
  if (picture >= 0 && textShowCombo && picture < static_cast<int>(ListtextCombo.size())) {
    textShowCombo->sprite = ListtextCombo[picture];
    if (TextScoreShow) TextScoreShow->text = std::to_string(ScoreShow);
    Transform& banner = textShowCombo->transform();
    // A banner still running from an earlier combo would fight the new sequence over the scale.
    Tweens::KillAll(textShowCombo->gameObject());
    banner.SetLocalScale(Vec3{});
    Tweens::NewSequence(*textShowCombo)
        .Append(Tweens::Scale(banner, Vec3{0.8f, 0.8f, 0.8f}, 0.3f).SetEase(Ease::OutBack))
        .AppendInterval(1)
        .Append(Tweens::Scale(banner, Vec3{}, 0.3f).SetEase(Ease::InBack));
  }
  // Reset only after the banner has taken its text, so the next drop starts its own sum.
  ScoreShow = 0;
  // The squares go one after another, 0.06 seconds apart: the tenth starts at 0.54 and is gone at
  // 0.69.
  for (int k = 0; k < lines.rowCount; ++k)
    for (int x = 0; x < 10; ++x) arrCell[x][lines.rows[k]]->AnimScore(static_cast<float>(x) * 0.06f);
  for (int k = 0; k < lines.columnCount; ++k)
    for (int y = 0; y < 10; ++y) arrCell[lines.columns[k]][y]->AnimScore(static_cast<float>(y) * 0.06f);
  // The rules see the lines as empty at once, while the views are still shrinking.
  board.Clear(lines);
}

bool GamePlayController::CheckLose() const {
  return board.NoneFits({&miniBlock[0]->blocksMatrix, &miniBlock[1]->blocksMatrix, &miniBlock[2]->blocksMatrix});
}

void GamePlayController::RunAnimGameOver() {
  // Stops a decision that is still pending, so that only the new call leads to ShowGameOver.
  _pendingDecision.Stop();
  _pendingDecision = CallAfter(GameOverDelay, {this, &GamePlayController::ShowGameOver});
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 10; ++y)
      if (board.arrValueCell[x][y] == 1) arrCell[x][y]->RunAnimGray();
}

void GamePlayController::SetTextScore() {
  TextScore->text = std::to_string(Score);
  // Tutorial points never become a best score, though they are still stored as the current score
  // below.
  if (Score > BestScore && !isTutorial) {
    BestScore = Score;
    TextBestScore->text = std::to_string(BestScore);
    Data::SetBestScore(BestScore);
  }
  Data::SetScore(Score);
  updateFishs();
}

void GamePlayController::updateFishs() {
  // The silver labels follow the payout for the current score, so this has to run after each
  // change of Score.
  const std::string silver = "x" + std::to_string(Game().Payout(Score));
  for (const auto& label : Silvers)
    if (label) label->SetValue(silver);
  for (const auto& label : Golds)
    if (label) label->SetValue("x0");
}

// Finds the square for the bottom-left corner of the piece's box, given the pointer. The piece is
// centred on the pointer sideways and drawn lift above it, so half its size is taken off and half
// a square added to round to the nearest. With a pitch of 94 and 2 columns, a pointer 150 right of
// GridLeft gives (150 - 94 + 47) / 94 = 1.09, so column 1; at 130 it gives 0.88, so column 0.
std::array<int, 2> GamePlayController::Anchor(Vec2 p, BlockPuzzle::BlockSize size, int lift) {
  // Truncation toward zero: a piece a little off the left or bottom edge still snaps to the first square.
  const float i = (p.x - GridLeft - static_cast<float>(size.columns) * BlockSize * 0.5f + BlockSize / 2) / BlockSize;
  const float j = (BlockSize / 2 + p.y + static_cast<float>(lift) - GridBottom -
                   static_cast<float>(size.rows) * BlockSize * 0.5f) /
                  BlockSize;
  return {static_cast<int>(std::trunc(i)), static_cast<int>(std::trunc(j))};
}

// The reverse of Anchor: the point that centres the box on its squares, 47 being half the pitch.
// For i = 2 and 2 columns, x is 188 + 94 = 282 right of GridLeft. The lift is taken off because
// SetTouchMove adds the finger distance again.
Vec2 GamePlayController::GhostPosition(int i, int j, BlockPuzzle::BlockSize size, int lift) {
  return {static_cast<float>(i * BlockSize + size.columns * 47) + GridLeft,
          static_cast<float>(j * BlockSize + size.rows * 47) + GridBottom - static_cast<float>(lift)};
}

void GamePlayController::pustBlock2GridDemo(int indexMiniBlock, int indexi, int indexj) {
  // Works on a copy, so a preview never alters the real occupancy.
  arrValueCellDemo = board.arrValueCell;
  const Blocks& piece = *miniBlock[indexMiniBlock];
  Board::ForEachSquare(piece.blocksMatrix, piece.sizeBlock, indexi, indexj, [&](int x, int y) {
    // The tutorial preview comes here without ruleCheck, so the bounds are tested again.
    if (x >= 0 && y >= 0 && x <= 9 && y <= 9) arrValueCellDemo[x][y] = 1;
  });
}

void GamePlayController::ShowColorDemo() {
  // Restores the lines previewed on the previous frame, which may no longer be the ones completed.
  HideColorDemo();
  listColorCellDemo.clear();
  // A temporary board lets the preview use the same line test as a real drop.
  Board demo;
  demo.arrValueCell = arrValueCellDemo;
  const FullLines lines = demo.Full();
  for (int k = 0; k < lines.rowCount; ++k)
    for (int x = 0; x < 10; ++x) listColorCellDemo.push_back(arrCell[x][lines.rows[k]]);
  for (int k = 0; k < lines.columnCount; ++k)
    for (int y = 0; y < 10; ++y) listColorCellDemo.push_back(arrCell[lines.columns[k]][y]);
  const int colour = positionTouchBlock >= 0 ? miniBlock[positionTouchBlock]->colorBlock : 0;
  // Squares not yet filled are in the list too, but only their picture changes, so they stay
  // hidden. A crossing square is listed twice and simply gets the same picture again.
  for (const auto& cell : listColorCellDemo)
    if (cell) cell->SetColorDemo(colour);
}

void GamePlayController::HideColorDemo() {
  for (auto& column : arrCell)
    for (auto& cell : column)
      if (cell) cell->SetColorReal();
}

void GamePlayController::Update() {
  // A pending interstitial close turns into the result board in the gate's own update.
  inputStep();
}

void GamePlayController::inputStep() {
  // Input is ignored while a board or dialog is open, and a piece held at that moment stays where
  // it is.
  if (isGameOver || Active(UIMenu) || Active(UIEnd) || (UIGameOver && UIGameOver->gameObject().activeSelf()) ||
      (UISecondChance && UISecondChance->IsOpen()) || Active(UIPause))
    return;
  // Between a tutorial drop and the next step's board the tray takes nothing.
  if (isTutorial && _pendingTutorialStep.IsRunning()) return;
  const TutorialTarget target = isTutorial ? TutorialTargetOf(stepTutorial) : TutorialTarget{};
  const Vec2 screen = Input::pointerPosition();
  const Vec2 p = Canvas::ScreenToLocal(*_canvas, screen);
  if (Input::GetPointerDown()) {
    // The canvas has no camera, so its world is the screen's pixels and the ray runs along the view axis.
    const auto hit = Physics2D::Raycast(screen, {0, 0});
    if (!hit || !hit->collider) return;
    posTouchScreen = p;
    const std::string& name = hit->collider->gameObject().name();
    // The collider's object name selects the slot; a hit on anything else gives -1 and no piece is
    // taken.
    positionTouchBlock = name == "bgmini1" ? 0 : name == "bgmini2" ? 1 : name == "bgmini3" ? 2 : -1;
    if (isTutorial && positionTouchBlock != target.slot) positionTouchBlock = -1;
    if (positionTouchBlock < 0) return;
    if (isTutorial) animHand.Complete();
    Blocks& piece = *miniBlock[positionTouchBlock];
    piece.SetTouchMoveUp(p.x, p.y);
    // The ghost is rebuilt in this order because LoadBlock makes new cells in a colour of its own
    // and at zero scale. The fade then applies to the new cells, and SetColorBlock gives them the
    // held piece's colour and full scale.
    miniBlockReview->LoadBlock(piece.indexBlock);
    miniBlockReview->SetTypeBlockReview();
    miniBlockReview->SetColorBlock(piece.colorBlock);
    // Leaves the lift tween at least until the next frame, as the drag code below would kill it.
    return;
  }
  if (positionTouchBlock < 0) return;
  Blocks& piece = *miniBlock[positionTouchBlock];
  const auto [i, j] = Anchor(p, piece.sizeBlock, distanceFinger);
  // This covers the corner square only; ruleCheck tests the rest of the shape.
  const bool onBoard = i >= 0 && i <= 9 && j >= 0 && j <= 9;
  posTouchScreen = p;
  const bool atTarget = i == target.i && j == target.j;
  if (Input::GetPointer()) {
    piece.SetTouchMove(p.x, p.y);
    // The tutorial shows the ghost at its target only.
    if (!onBoard || (isTutorial ? !atTarget : !ruleCheck(positionTouchBlock, i, j))) {
      miniBlockReview->gameObject().SetActive(false);
      HideColorDemo();
      return;
    }
    miniBlockReview->gameObject().SetActive(true);
    const Vec2 ghost = GhostPosition(i, j, piece.sizeBlock, distanceFinger);
    miniBlockReview->SetTouchMove(ghost.x, ghost.y);
    pustBlock2GridDemo(positionTouchBlock, i, j);
    ShowColorDemo();
    return;
  }
  if (Input::GetPointerUp()) {
    miniBlockReview->gameObject().SetActive(false);
    // The slot is kept in a local because positionTouchBlock is cleared before the drop runs.
    const int slot = positionTouchBlock;
    if (isTutorial) {
      // A refused drop keeps the slot taken: a drag that starts anywhere moves the same piece again.
      if (onBoard && atTarget && ruleCheck(slot, i, j)) {
        tutorialDrop(slot, i, j);
      } else {
        piece.SetTouchMoveDown();
        HideColorDemo();
      }
      return;
    }
    positionTouchBlock = -1;
    if (onBoard && ruleCheck(slot, i, j)) {
      // The previewed colour is not undone here, so completed lines keep it while they shrink.
      DropSequence(slot, i, j);
    } else {
      piece.SetTouchMoveDown();
      HideColorDemo();
    }
  }
}

}  // namespace MiniGame::BlockPuzzle
