// The guided first visit: three built-in boards, each with one piece that must go to one place, then "Play Now"
// and a normal run on the last board.
#include "framework/audio/AudioPlayer.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "minigames/blockpuzzle/GamePlayController.h"
#include "minigames/blockpuzzle/UserDataBlockPuzzleControler.h"
#include "minigames/frame/SceneSteps.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/RectTransform.h"
#include "services/ads/IAdsService.h"

namespace MiniGame::BlockPuzzle {

using namespace engine;
using Data = UserDataBlockPuzzleControler;
namespace Frame = MiniGames::Frame;

namespace {

constexpr float StepDelay = 1.5f;
constexpr int HandLoops = 1000;

}  // namespace

GamePlayController::TutorialTarget GamePlayController::TutorialTargetOf(int step) {
  // Each drop completes the lines of its board: rows 4 and 5; columns 5 to 7; rows 4 and 5 with columns 5 and 6.
  constexpr std::array<std::array<int, 2>, 3> anchors{{{5, 4}, {5, 2}, {5, 4}}};
  const Data::TutorialPiece piece = Data::LoadTutorialPiece(step);
  if (piece.slot < 0) return {};
  const auto& anchor = anchors[static_cast<std::size_t>(step - 1)];
  return {piece.slot, anchor[0], anchor[1]};
}

void GamePlayController::armTutorial() {
  isTutorial = true;
  hideUIPlayTutorial();
  if (ButtonSkipTutorial) ButtonSkipTutorial->gameObject().SetActive(true);
  if (imgHand) imgHand->gameObject().SetActive(true);
  if (imgHighLightTutorial) imgHighLightTutorial->gameObject().SetActive(true);
  if (TextScoreShow1RowCol) TextScoreShow1RowCol->gameObject().SetActive(false);
  G::AdsService()->HideBanner();
}

void GamePlayController::PlayTutorial() {
  const TutorialTarget target = TutorialTargetOf(stepTutorial);
  if (target.slot < 0) return;
  if (stepTutorial > 1) LoadNewBoardBlock();
  const BlockPuzzle::BlockSize size =
      BlockHelper::SizeOf(BlockHelper::CloneBlockMatrix(Data::LoadTutorialPiece(stepTutorial).shape));
  const Vec2 box{static_cast<float>(size.columns * BlockSize), static_cast<float>(size.rows * BlockSize)};
  // The centre of the box the piece must cover.
  const Vec2 centre = Vec2{GridLeft, GridBottom} +
                      Vec2{static_cast<float>(target.i * BlockSize), static_cast<float>(target.j * BlockSize)} +
                      box * 0.5f;
  if (imgHighLightTutorial) {
    if (stepTutorial == 1) {
      imgHighLightTutorial->sprite = highLightStep1;
    } else if (static_cast<std::size_t>(stepTutorial - 2) < listHighLightTutorial.size()) {
      imgHighLightTutorial->sprite = listHighLightTutorial[static_cast<std::size_t>(stepTutorial - 2)];
    }
    if (auto* rect = imgHighLightTutorial->gameObject().GetComponent<RectTransform>()) rect->sizeDelta = box;
    imgHighLightTutorial->transform().SetLocalPosition(Vec3{centre.x, centre.y, 0});
  }
  if (!imgHand) return;
  animHand.Kill();
  Transform& hand = imgHand->transform();
  const Vec3 from = miniBlock[target.slot]->rectTransformOrigin
                        ? miniBlock[target.slot]->rectTransformOrigin->localPosition()
                        : Vec3{};
  hand.SetLocalPosition(from);
  imgHand->color = Color{1, 1, 1, 0};
  animHand = Tweens::NewSequence(*imgHand)
                 .Append(Tweens::Fade(*imgHand, 1, 0.3f))
                 .Append(Tweens::LocalMove(hand, Vec3{centre.x, centre.y, 0}, 1.2f).SetEase(Ease::Linear))
                 .Append(Tweens::Fade(*imgHand, 0, 0.3f))
                 .AppendInterval(1.2f);
  animHand.SetLoops(HandLoops);
}

// A drop at the step's target: no lose test, and the next step comes after a pause in which the tray takes nothing.
void GamePlayController::tutorialDrop(int slot, int i, int j) {
  pustBlock2Grid(slot, i, j);
  miniBlock[slot]->LoadNewBlock();
  checkScore();
  positionTouchBlock = -1;
  ++stepTutorial;
  animHand.Complete();
  _pendingTutorialStep.Stop();
  _pendingTutorialStep = CallAfter(StepDelay, {this, &GamePlayController::nextTutorialStep});
}

void GamePlayController::nextTutorialStep() {
  if (stepTutorial > 3) {
    ShowFinishTutorial();
  } else {
    PlayTutorial();
  }
}

void GamePlayController::ShowFinishTutorial() {
  Settings().SetInt(Data::TutorialKey, 1);
  animHand.Kill();
  if (imgHand) imgHand->gameObject().SetActive(false);
  if (imgHighLightTutorial) imgHighLightTutorial->gameObject().SetActive(false);
  isGameOver = true;
  Frame::SceneSteps::StartPlay();
  if (!TextScoreShow1RowCol) return onFinishTutorial();
  Text& banner = *TextScoreShow1RowCol;
  banner.text = "Play Now";
  banner.gameObject().SetActive(true);
  Transform& shown = banner.transform();
  // A second banner (a skip while the first plays) replaces the first, so only one hands over.
  Tweens::KillAll(banner.gameObject());
  shown.SetLocalScale(Vec3{});
  Tweens::NewSequence(banner)
      .AppendInterval(0.5f)
      .Append(Tweens::Scale(shown, Vec3{0.5f, 0.5f, 1}, 0.3f).SetEase(Ease::OutBack))
      .AppendInterval(0.7f)
      .Append(Tweens::Scale(shown, Vec3{}, 0.3f).SetEase(Ease::InBack))
      .AppendInterval(0.25f)
      .AppendCallback({this, &GamePlayController::onFinishTutorial});
}

void GamePlayController::onFinishTutorial() {
  isTutorial = false;
  Settings().SetInt(Data::TutorialKey, 1);
  if (ButtonSkipTutorial) ButtonSkipTutorial->gameObject().SetActive(false);
  isGameOver = false;
  Score = 0;
  BestScore = 0;
  SetTextScore();
  TextBestScore->text = "0";
  updateFishs();
  showUIPlayTutorial();
}

void GamePlayController::onSkipTutorial() {
  G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::ButtonClicked);
  // A step still due would bring the tutorial's board back over the fresh one.
  _pendingTutorialStep.Stop();
  isTutorial = false;
  onFinishTutorial();
  Settings().SetInt(Data::TutorialKey, 1);
  ShowFinishTutorial();
  positionTouchBlock = -1;
  LoadNewBoardBlock();
}

void GamePlayController::hideUIPlayTutorial() {
  for (const auto& object : listUIHideTutorial)
    if (object) object->SetActive(false);
}

void GamePlayController::showUIPlayTutorial() {
  for (const auto& object : listUIHideTutorial)
    if (object) object->SetActive(true);
}

}  // namespace MiniGame::BlockPuzzle
