// The three phases of the tutorial, step by step. Each reads a screen only once that screen has registered, and
// reads it again after every wait, because the player may leave it or cover it meanwhile.
#include "framework/audio/AudioPlayer.h"
#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "framework/utils/EngineHelper.h"
#include "hub/collection/MiniGameCollection.h"
#include "hub/dailyreward/DailyRewardController.h"
#include "hub/gacha/GachaMachine.h"
#include "hub/home/Home.h"
#include "hub/playground/Playground.h"
#include "hub/popups/ReceiveReward.h"
#include "hub/tutorial/TutorialController.h"
#include "hub/tutorial/TutorialFlappyBird.h"
#include "hub/tutorial/TutorialTexts.h"
#include "platform/anim/Tweens.h"
#include "platform/physics/BoxCollider.h"
#include "profile/ProfileService.h"
#include "services/ads/IAdsService.h"
#include "services/analytics/TrackingManager.h"

namespace Gameplay::Controllers {

using namespace engine;
using ButtonName = TutorialController::TutorialConfig::ButtonName;

namespace {

// Used both as the amount handed to the reward popup and as the amount payReward adds, so what the
// popup is given and what is paid cannot drift apart.
constexpr int RewardSilver = 3000;
constexpr float RewardVolume = 0.7f;
// Where the hand points beside a control, and where it shakes the tutorial sticker.
constexpr Vec3 BesidePlay{120, 0, 0}, BesideGift{140, 0, 0}, BesideGachaBt{62, 0, 0}, BesideSpin{100, 0, 0};
constexpr Vec3 BelowBack{0, -60, 0}, AtKivo{105, -627, 0};
constexpr Vec3 KivoColliderSize{5, 3, 0.02f};

// The control's position in the hand's own space, plus the offset: the overlay's panels and the screens' groups
// are laid out apart, so a control's local position alone would put the hand off it.
Vec3 beside(const Transform& hand, const Component& control, Vec3 offset) {
  // A hand without a parent already lives in world space, so the world position is then used as it
  // is. With a parent, a control that lands at (200, -50, 0) in the parent's space and BesidePlay
  // give (320, -50, 0), which showHand takes with isWorldPos false.
  const Transform* space = hand.parent();
  const Vec3 at = control.transform().position();
  return (space ? space->InverseTransformPoint(at) : at) + offset;
}

// The height of the band left undimmed at the bottom for the daily challenges.
float challengeBand() { return Utils::EngineHelper::IsSpecialResolution() ? 610.0f : 530.0f; }

}  // namespace

// Leads the player from the playground through the collection and the flying game to the gacha
// machine and back, one awaited tap at a time. Each stop follows the same order: wait for the
// scene, wait until its screen has registered, name the awaited control, highlight it, pause, then
// look the screen up again before placing the hand. The step is stored only at the very end, so
// leaving the game halfway stores nothing from this phase.
Task TutorialController::corTutorialPhaser1() {
  co_await EndOfFrame();
  co_await waitForOpenScene(C::Scenes::Playground);

  // A screen that was left meanwhile is read again once it has registered again.
  const auto playgroundShown = [this] { return playground() != nullptr; };
  while (!playgroundShown()) co_await NextFrame();
  playground()->HideAllUI();
  co_await WaitForSeconds(1);
  while (!playgroundShown()) co_await NextFrame();
  playground()->MoveCameraToSticker();
  co_await WaitForSeconds(1.6f);

  showPopup(TutorialTexts::Lines(TutorialTexts::Welcome));
  co_await WaitForSeconds(0.1f);
  G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MeoW);
  _needClosePopup = false;
  co_await waitForClosePopup();
  showPopup(TutorialTexts::Lines(TutorialTexts::Goal));
  co_await waitForClosePopup();
  _needClosePopup = false;
  showPopup(TutorialTexts::Lines(TutorialTexts::GetStarted));
  _needClosePopup = true;
  co_await waitForClosePopup();

  while (!playgroundShown()) co_await NextFrame();
  {
    // The reference stays inside this block on purpose: a coroutine keeps its locals across a
    // co_await, and by then the playground and its button may be gone.
    UI::XButton& play = playground()->ShowPlayButton();
    awaitControl(play, ButtonName::PlaygroundPlayBt);
    // Starts at zero size so that the button stays invisible during the 0.4 s delay, then grows
    // for 0.6 s and is full size after 1 s. The hand comes at 0.8 s, during the bounce, which is
    // fine because scaling does not move the button's position.
    play.transform().SetLocalScale(Vec3{});
    Tweens::Scale(play.transform(), Vec3::One(), 0.6f).SetDelay(0.4f).SetEase(Ease::OutBounce);
    highlightObject(&play.gameObject());
  }
  co_await WaitForSeconds(0.8f);
  // If the playground went away during the pause, only the hand is left out; the wait for the tap
  // still follows.
  if (auto* screen = playground()) showHand(beside(*_hand, *screen->PlayBtn, BesidePlay), false);
  co_await waitForButtonClick(ButtonName::PlaygroundPlayBt);

  hideHand();
  co_await waitForOpenScene(C::Scenes::MiniGameCollection);
  while (!collection()) co_await NextFrame();
  {
    UI::XButton& flappy = collection()->ShowPlayButton();
    awaitControl(flappy, ButtonName::MiniGameCollectFlappyBt);
    highlightObject(&flappy.gameObject());
  }
  co_await WaitForSeconds(0.7f);
  if (auto* screen = collection()) showHand(beside(*_hand, screen->ShowPlayButton(), BesidePlay), false);
  co_await waitForButtonClick(ButtonName::MiniGameCollectFlappyBt);

  hideHand();
  co_await waitForOpenScene(C::Scenes::MiniGames::FlappyBird);
  while (!flappyBird() || !flappyBird()->TutorialPlayBt()) co_await NextFrame();
  {
    // The loop above has tested both the screen and its button, and nothing suspends in between,
    // so both dereferences hold. After the next wait the same two tests are needed again.
    UI::XButton& play = *flappyBird()->TutorialPlayBt();
    awaitControl(play, ButtonName::FlappyBirdPlayBt);
    highlightObject(&play.gameObject());
  }
  co_await WaitForSeconds(0.7f);
  if (auto* game = flappyBird(); game && game->TutorialPlayBt())
    showHand(beside(*_hand, *game->TutorialPlayBt(), BesidePlay), false);
  co_await waitForButtonClick(ButtonName::FlappyBirdPlayBt);

  hideHand();
  backdrop(false);
  // The first game ends on a board whose only way on is the gift. The player may leave the game or start it
  // again before that, so the extras are hidden on whichever screen is registered until its board shows.
  co_await waitForCompleteAction([this] {
    TutorialFlappyBird* game = flappyBird();
    if (!game) return false;
    // Entries of the array may be null. The hiding runs on every poll and before the board is
    // tested, so the extras are already off in the poll that ends the wait.
    for (GameObject* extra : game->TutorialBoardExtras()) {
      if (extra) extra->SetActive(false);
    }
    return game->IsShowDeathUI();
  });

  // Zeroed before the backdrop is switched on; the fade up to BackdropAlpha follows about 1.6 s
  // later (0.3 + 1 + 0.3), once the gift panel is up and the popup has been moved.
  _backerCanvasGroup->alpha = 0;
  backdrop(true);
  co_await WaitForSeconds(0.3f);
  _flappybirdGO->SetActive(true);
  co_await WaitForSeconds(1);
  // The argument is a shift, not a position, so it has to be balanced: the +180 after the gacha
  // button's tap takes this -180 back. Phase 2 does the same with 300 and -300.
  movePopupTo(-180);
  co_await WaitForSeconds(0.3f);
  Tweens::Fade(*_backerCanvasGroup, BackdropAlpha, 0.2f);
  showPopup(TutorialTexts::Lines(TutorialTexts::FreeGift));
  co_await waitForClosePopup();

  // The paying listener sits beside the btClicked that awaitControl attaches, so a single tap both
  // pays the gift and ends the wait below.
  _freeGift->OnClicked.Add({this, [this](UI::XButton&) { payFreeGift(); }});
  awaitControl(*_freeGift, ButtonName::FlappyBirdFreeGiftBt);
  co_await WaitForSeconds(0.2f);
  highlightObject(&_freeGift->gameObject());
  co_await WaitForSeconds(0.7f);
  // Gives the label the balance of this moment as its starting number; the Set call after the gift
  // animation then moves it on to the new balance.
  if (auto* game = flappyBird(); game && game->TutorialSilverText())
    game->TutorialSilverText()->Init(G::ProfileService()->Silver());
  showHand(beside(*_hand, *_freeGift, BesideGift), false);
  co_await waitForButtonClick(ButtonName::FlappyBirdFreeGiftBt);

  hideHand();
  // The count runs on the game's own coin panel, which lies beneath the tutorial's overlay, so the
  // panel is highlighted before the number changes.
  if (auto* game = flappyBird()) highlightObject(game->TutorialCoinPanel());
  _skeletonGraphic->skeleton.SetAnimation(0, "act_open_gift", false);
  // Times the sound and the count to a point 1.89 s into the gift animation; the gift graphic is
  // hidden 2.8 s after that.
  co_await WaitForSeconds(1.89f);
  G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::FishRaise);
  if (auto* game = flappyBird(); game && game->TutorialSilverText())
    game->TutorialSilverText()->Set(G::ProfileService()->Silver(), true);
  co_await WaitForSeconds(0.8f);
  co_await WaitForSeconds(2);
  _skeletonGraphic->gameObject().SetActive(false);
  unHighlightObject(&_freeGift->gameObject());
  co_await WaitForSeconds(0.2f);

  showPopup(TutorialTexts::Lines(TutorialTexts::FirstSticker));
  co_await waitForClosePopup();
  _gachaBt->OnClicked.Add({this, [](UI::XButton&) {
                             Qx::SceneManager::Scene(C::Scenes::GachaMachine, true,
                                                     std::make_shared<Gacha::GachaMachine::GachaMachineData>(0));
                           }});
  awaitControl(*_gachaBt, ButtonName::FlappyBirdGachaBt);
  co_await WaitForSeconds(0.2f);
  highlightObject(&_gachaBt->gameObject());
  co_await WaitForSeconds(0.7f);
  showHand(beside(*_hand, *_gachaBt, BesideGachaBt), false);
  co_await waitForButtonClick(ButtonName::FlappyBirdGachaBt);

  // The overlay outlives the scene change, so the gift panel, the hand, the popup and the backdrop
  // must all be put away here, or they would still lie over the gacha screen.
  _flappybirdGO->SetActive(false);
  co_await WaitForSeconds(0.5f);
  hideHand();
  unHighlightObject(&_gachaBt->gameObject());
  closePopup();
  movePopupTo(180);
  backdrop(false);
  co_await waitForOpenScene(C::Scenes::GachaMachine);

  while (!gacha()) co_await NextFrame();
  // Without this button the player cannot use it to leave before the spin; it is switched on again
  // once the spin has finished.
  gacha()->ButtonBack->gameObject().SetActive(false);
  awaitControl(*gacha()->ButtonSpin, ButtonName::GachaSpinBt);
  co_await WaitForSeconds(0.7f);
  if (auto* machine = gacha()) highlightObject(&machine->ButtonSpin->gameObject());
  co_await WaitForSeconds(0.4f);
  if (auto* machine = gacha()) showHand(beside(*_hand, *machine->ButtonSpin, BesideSpin), false);
  co_await waitForButtonClick(ButtonName::GachaSpinBt);

  hideHand();
  // Both stay empty if no machine is registered at this moment, and the step that shows the back
  // button is then skipped. They are taken now because several waits lie between here and their
  // use.
  Handle<GameObject> back;
  Vec3 backPosition;
  if (auto* machine = gacha()) {
    unHighlightObject(&machine->ButtonSpin->gameObject());
    back = &machine->ButtonBack->gameObject();
    backPosition = machine->ButtonBack->transform().position();
  }
  backdrop(false);
  // Goes through gacha() on every poll, so a machine that has gone counts as not finished instead
  // of being read.
  co_await waitForCompleteAction([this] { return gacha() && gacha()->IsSpinFinish; });
  co_await WaitForSeconds(4.5f);
  if (back) {
    back->SetActive(true);
    highlightObject(back.get());
    // backPosition was read as a world position, so it is passed with true; the results of
    // beside() are in the hand's own space and go with false.
    showHand(backPosition + BelowBack, true);
  }
  co_await waitForOpenScene(C::Scenes::Playground);

  hideHand();
  while (!playgroundShown()) co_await NextFrame();
  playground()->HideSomeUI();
  co_await WaitForSeconds(0.2f);
  backdrop(false);
  co_await WaitForSeconds(1);

  // The claim button exists only once the popup is shown, so awaitControl cannot be used yet. The
  // awaited name is set first, OnShown then attaches payReward, and payReward copies the name into
  // _btNameClicked.
  _lastButtonName = ButtonName::RwClaimBt;
  auto reward = std::make_shared<Scenes::Popups::ReceiveReward::ReceiveRewardData>("shop_p3", RewardSilver);
  reward->OnShown = {this, [this](Qx::Controller& popup) {
                       auto& closeBtn = *dynamic_cast<Scenes::Popups::ReceiveReward&>(popup).CloseBtn;
                       closeBtn.OnClicked.Add({this, [this](UI::XButton&) { payReward(); }});
                     }};
  Qx::SceneManager::View(C::Scenes::Popups::ReceiveReward, false, true, std::move(reward));
  co_await waitForButtonClick(ButtonName::RwClaimBt);
  co_await WaitForSeconds(0.2f);

  showPopup(TutorialTexts::Lines(TutorialTexts::PlayMore));
  co_await waitForClosePopup();
  backdrop(false);
  while (!playgroundShown()) co_await NextFrame();
  playground()->ShowAllUI();
  // Step 1 is stored before phase 2 starts, so a run broken off early in phase 2 does not find the
  // older step.
  finishPhase(1);
  setBannerByAdGate();
  startPhase(corTutorialPhaser2());
}

void TutorialController::payFreeGift() {
  // std::exchange sets the flag and returns its former value in one go: the first tap gets false
  // and pays, later ones get true and leave.
  if (std::exchange(_freeGiftPaid, true)) return;
  if (TutorialFlappyBird* game = flappyBird()) {
    game->AddFreeGift();
  } else {
    // The game's screen has gone, but the gift on the tutorial's own panel was promised.
    G::ProfileService()->AddSilver(1000);
  }
}

// The order makes the count visible: the label is set to the old balance, the silver is added,
// then the label moves to the new one. With 1000 silver it starts at 1000 and ends at 4000.
// Without a label the silver is paid all the same.
void TutorialController::payReward() {
  if (std::exchange(_rewardPaid, true)) return;
  auto& profile = *G::ProfileService();
  // The playground's silver counts up with its own number label (the playground world gives it one).
  UI::XNumberLabel* counter = nullptr;
  if (auto* screen = playground()) {
    counter = screen->PlaygroundController->FishPanel().SilverFishValue->GetComponent<UI::XNumberLabel>();
    if (counter) counter->Init(profile.Silver());
  }
  profile.AddSilver(RewardSilver);
  if (counter) counter->Set(profile.Silver(), true);
  G::AudioPlayer()->PlaySound(C::AudioIds::Sound::CollectRewardDaily, RewardVolume);
  // Does the recording that btClicked does for other controls, since this button has only
  // payReward attached by the tutorial.
  _btNameClicked = _lastButtonName;
}

// Points out the daily challenges on Home, then opens the reward calendar and leads through its
// first cell, the claim button and the close button before going on to phase 3. Step 2 is stored
// midway, right after the calendar is requested, so a run broken off inside the calendar has
// already passed this phase's stored step.
Task TutorialController::corTutorialPhaser2() {
  co_await EndOfFrame();
  co_await waitForOpenScene(C::Scenes::Home);

  const std::function<bool()> calendarShown = [this] { return DailyRwController() != nullptr; };
  // Read once and kept, because the backdrop is raised by this amount here and lowered by the same
  // amount after the popup closes; two separate readings that differed would leave it displaced.
  const float band = challengeBand();
  movePopupTo(300);
  _backer->transform().SetLocalPosition(_backer->transform().localPosition() + Vec3{0, band, 0});
  showPopup(TutorialTexts::Lines(TutorialTexts::DailyChallengeHint));
  co_await WaitForSeconds(0.5f);
  // The band left bright holds the home screen's Shop and Play, which may take the player away meanwhile.
  const auto homeShown = [this] { return dynamic_cast<Scenes::Home*>(HomeController()) != nullptr; };
  // Away from home the dimming would cover the way back, so it waits with the player.
  if (!homeShown()) {
    while (!homeShown()) {
      backdrop(false);
      co_await NextFrame();
    }
    backdrop(true);
  }
  // homeShown() has just held and nothing suspends in between, so the cast to a reference cannot
  // meet a null pointer, which would throw.
  if (auto& home = dynamic_cast<Scenes::Home&>(*HomeController());
      home.DailyChallengeController && home.DailyChallengeController->Challenge1View) {
    home.DailyChallengeController->Challenge1View->HighlightForTutorial();
  }
  co_await waitForClosePopup();

  movePopupTo(-300);
  backdrop(false);
  _backer->transform().SetLocalPosition(_backer->transform().localPosition() - Vec3{0, band, 0});
  co_await WaitForSeconds(0.2f);

  while (!homeShown()) co_await NextFrame();
  Qx::SceneManager::View(C::Scenes::Popups::DailyReward, false, true);
  finishPhase(2);
  co_await waitForOpenScene(C::Scenes::Popups::DailyReward);
  co_await WaitForSeconds(0.2f);

  showPopup(TutorialTexts::Lines(TutorialTexts::DailyRewardReady));
  co_await waitForClosePopup();
  co_await WaitForSeconds(0.2f);

  // The calendar may have been covered meanwhile: wait until it is registered again.
  co_await waitForCompleteAction(calendarShown);
  {
    auto& calendar = dynamic_cast<Scenes::Popups::DailyRewardController&>(*DailyRwController());
    UI::DailyReward::DailyRewardItem& cell = calendar.DailyRewardItemList->GetItem(0);
    // The whole cell is highlighted, while the tap is awaited on the button inside it.
    highlightObject(&cell.gameObject());
    awaitControl(*cell.Button, ButtonName::DailyRwFirstObjBt);
  }
  co_await WaitForSeconds(0.7f);
  if (auto* calendar = dynamic_cast<Scenes::Popups::DailyRewardController*>(DailyRwController())) {
    showHand(calendar->DailyRewardItemList->GetItem(0).Button->transform().position() + Vec3{65, 0, 0}, true);
  }
  co_await waitForButtonClick(ButtonName::DailyRwFirstObjBt);

  hideHand();
  if (auto* calendar = dynamic_cast<Scenes::Popups::DailyRewardController*>(DailyRwController())) {
    unHighlightObject(&calendar->DailyRewardItemList->GetItem(0).gameObject());
    backdrop(false);
    // The claim button gets neither highlight nor hand; the backdrop is off, and only its tap has
    // to be recorded.
    awaitControl(*calendar->DialogClaimBtn, ButtonName::DailyRwClaimBt);
  }
  co_await waitForButtonClick(ButtonName::DailyRwClaimBt);
  co_await WaitForSeconds(0.25f);

  showPopup(TutorialTexts::Lines(TutorialTexts::ComeBack));
  co_await waitForClosePopup();
  co_await WaitForSeconds(0.2f);

  co_await waitForCompleteAction(calendarShown);
  {
    auto& calendar = dynamic_cast<Scenes::Popups::DailyRewardController&>(*DailyRwController());
    highlightObject(&calendar.CloseBtn->gameObject());
    _lastButtonName = ButtonName::DailyRwCloseBt;
    // Close only moves the tutorial on; the phase leaves the calendar by reopening Home.
    calendar.CloseBtn->RemoveAllListeners();
    // Must come after the removal, which would otherwise take btClicked away as well and leave the
    // tap unrecorded.
    calendar.CloseBtn->OnClicked.Add({this, &TutorialController::btClicked});
  }
  co_await WaitForSeconds(0.7f);
  if (auto* calendar = dynamic_cast<Scenes::Popups::DailyRewardController*>(DailyRwController())) {
    showHand(calendar->CloseBtn->transform().position() + Vec3{0, -60, 0}, true);
  }
  co_await waitForButtonClick(ButtonName::DailyRwCloseBt);

  hideHand();
  if (auto* calendar = dynamic_cast<Scenes::Popups::DailyRewardController*>(DailyRwController()))
    unHighlightObject(&calendar->CloseBtn->gameObject());
  Qx::SceneManager::Scene(C::Scenes::Home, true);
  co_await EndOfFrame();

  backdrop(false);
  setBannerByAdGate();
  startPhase(corTutorialPhaser3());
}

// Teaches the player to drag the tutorial sticker on the playground. The early exit and the normal
// end both go through endPhase3, so the step is stored and the controls are released either way;
// no further phase is started.
Task TutorialController::corTutorialPhaser3() {
  co_await EndOfFrame();
  co_await waitForOpenScene(C::Scenes::Playground);
  while (!playground()) co_await NextFrame();

  // Without the sticker won in phase 1 there is nothing to shake: the playground is given back at once.
  if (const auto* kivo = playground()->GetTutorialSticker(); !kivo || !kivo->IsUnlocked()) {
    endPhase3();
    co_return;
  }
  {
    Scenes::Playground& screen = *playground();
    hideHand();
    G::AdsService()->HideBanner();
    screen.HideAllUI();
    // Off during the camera move and the hint, so that physics touches do not reach the sticker
    // too early; it is enabled again once the popup has closed.
    if (auto* collider = screen.GetTutorialSticker()->GetComponent<BoxCollider>()) collider->SetEnabled(false);
    backdrop(false);
    screen.MoveCameraToSecondSticker();
  }
  co_await WaitForSeconds(2);
  showPopup(TutorialTexts::Lines(TutorialTexts::ShakeKivo));
  co_await waitForClosePopup();

  while (!playground()) co_await NextFrame();
  {
    Scenes::Playground& screen = *playground();
    Components::Sticker& kivo = *screen.GetTutorialSticker();
    if (auto* collider = kivo.GetComponent<BoxCollider>()) {
      collider->SetEnabled(true);
      collider->size = KivoColliderSize;
    }
    // Hidden until the drag begins; meanwhile the overlay shows its own picture, _sticker.
    kivo.UnlockState().SetActive(false);
    backdrop(false);
    screen.HideSomeUI();
    screen.BlockCameraMove();
    showHand(AtKivo, false);
    _handAnim->skeleton.ClearTracks();
    _handAnim->skeleton.SetAnimation(0, "ac_moving", true);
    _sticker->SetActive(true);
  }
  // The fish counter leads to the shop, which hides the playground for a while; the hint waits for it.
  co_await waitForCompleteAction([this] {
    // This condition also acts: every poll shows or hides the hand and the picture along with the
    // playground. While the playground is away it returns false, so the wait goes on.
    Scenes::Playground* screen = playground();
    _hand->gameObject().SetActive(screen != nullptr);
    _sticker->SetActive(screen != nullptr);
    Components::Sticker* kivo = screen ? screen->GetTutorialSticker() : nullptr;
    return kivo && kivo->IsBeginDrag();
  });

  if (auto* screen = playground(); screen && screen->GetTutorialSticker())
    screen->GetTutorialSticker()->UnlockState().SetActive(true);
  _sticker->SetActive(false);
  hideHand();
  co_await waitForCompleteAction([this] { return playground() && playground()->IsCompleteDrag(); });
  while (!playground()) co_await NextFrame();
  endPhase3();
}

// A playground must be registered on entry, since it is used here without a test; both callers
// make sure of that with no wait in between. The early exit arrives before the camera was blocked
// or the hand's animation changed, so these calls also run when there is nothing to undo.
void TutorialController::endPhase3() {
  hideHand();
  _handAnim->skeleton.SetAnimation(0, "animation", true);
  backdrop(false);
  playground()->ShowAllUI();
  playground()->UnlockCameraMove();
  finishPhase(3);
  setBannerByAdGate();
}

// A dynamic_cast of a null pointer yields null, so callers need one test for both "none
// registered" and "another type". The three lookups below work alike.
Scenes::Playground* TutorialController::playground() const {
  return dynamic_cast<Scenes::Playground*>(PlaygroundController());
}
Scenes::MiniGameCollection* TutorialController::collection() const {
  return dynamic_cast<Scenes::MiniGameCollection*>(MinigameCollectionController());
}
TutorialFlappyBird* TutorialController::flappyBird() const {
  // A cast across to an interface that Qx::Controller knows nothing of; it succeeds only when the
  // registered screen implements TutorialFlappyBird as well.
  return dynamic_cast<TutorialFlappyBird*>(FlappyBirdController());
}
Gacha::GachaMachine* TutorialController::gacha() const { return dynamic_cast<Gacha::GachaMachine*>(GachaController()); }

// Leads from Home's play button to the collection; it stores no step and starts no phase.
Task TutorialController::corTutorial() {
  Qx::SceneManager::Scene(C::Scenes::Home, true);
  co_await waitForOpenScene(C::Scenes::Home);
  co_await WaitForSeconds(0.3f);
  if (auto* home = dynamic_cast<Scenes::Home*>(HomeController())) {
    highlightObject(&home->PlayBtn->gameObject());
    awaitControl(*home->PlayBtn, ButtonName::HomePlayBt);
  }
  co_await WaitForSeconds(0.7f);
  if (auto* home = dynamic_cast<Scenes::Home*>(HomeController()))
    showHand(home->PlayBtn->transform().localPosition() + Vec3{110, 0, 0}, false);
  co_await waitForButtonClick(ButtonName::HomePlayBt);
  backdrop(false);
  hideHand();
  co_await waitForOpenScene(C::Scenes::MiniGameCollection);
}

}  // namespace Gameplay::Controllers
