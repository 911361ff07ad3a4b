/*
 * Runs the tutorial as coroutine phases over an overlay that outlives scene changes. Create builds
 * the overlay hidden; Init then either destroys it for a player who has passed, or starts the
 * phase that matches the step saved in the profile. Event handlers only record what happened: the
 * open scene, the tapped button, the closed popup. The wait helpers poll those records once a
 * frame, so the order matters: showPopup before waitForClosePopup, and awaitControl before
 * waitForButtonClick.
 */
#include "hub/tutorial/TutorialController.h"

#include "framework/scenes/SceneManager.h"
#include "framework/startup/G.h"
#include "framework/ui/WidgetBuilders.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Shared.h"
#include "platform/ui/Builders.h"
#include "profile/ProfileService.h"
#include "services/ads/IAdsService.h"
#include "services/analytics/TrackingManager.h"

namespace Gameplay::Controllers {

using namespace engine;

namespace {

struct Instance {
  Handle<TutorialController> controller;
};

constexpr float PopupOpenSeconds = 0.5f, PopupCloseSeconds = 0.3f, TextFadeSeconds = 0.5f;
constexpr float SceneOpenedDelay = 0.25f, ActionDelay = 0.2f;
// Above every screen and popup, and below what a phase lifts to the highlight's order.
constexpr int OverlaySortingOrder = 1000;
// The popup and the hand point at what is highlighted, so they go above it.
constexpr int FrontSortingOrder = TutorialController::HighlightSortingOrder + 1;

// One still picture stands for the whole skeleton and the animations are motions found by name, so
// the names given to SetAnimation must match the ones listed here.
SkeletonData figure(const char* picture, std::vector<SkeletonAnimation> animations) {
  return {Sprite::Load(picture), std::move(animations)};
}

void buildOverlay(TutorialController& tutorial, GameObject& root) {
  Canvas& canvas = MakeCanvas(&root, "TutorialCanvas", OverlaySortingOrder);
  GameObject& overlay = canvas.gameObject();

  Image& backer = MakeImage(overlay, "Backer", Placement::Fill(), nullptr, Color{0, 0, 0, 0.75f});
  tutorial._backer = &backer.gameObject();
  tutorial._backerCanvasGroup = &backer.gameObject().AddComponent<CanvasGroup>();
  // Dimmed, not black: the screen the tutorial talks about stays in sight behind it.
  tutorial._backerCanvasGroup->alpha = TutorialController::BackdropAlpha;
  // Nothing of the tutorial shows or takes a tap until a phase asks for it.
  backer.gameObject().SetActive(false);

  // The gift panel over the flying game's result board: a gift box to open and the way on to the gacha.
  GameObject& gift = MakeRect(overlay, "FlappyBirdGift", Placement::At({0, -80}, {760, 760}));
  tutorial._flappybirdGO = &gift;
  MakeImage(gift, "Panel", Placement::Fill(), nullptr, UI::Palette::Paper);
  auto& box = MakeRect(gift, "GiftBox", Placement::At({0, 160}, {300, 300})).AddComponent<SkeletonGraphic>();
  box.skeleton.SetData(figure("Images/Tutorial/GiftBox",
                              {{"idle", 0.8f, Motion::Hop, nullptr},
                               {"act_open_gift", 1.2f, Motion::Open, Sprite::Load("Images/Tutorial/GiftOpen")}}));
  box.skeleton.SetAnimation(0, "idle", true);
  tutorial._skeletonGraphic = &box;
  tutorial._freeGift = &UI::MakeXButton(gift, "_freeGift", Placement::At({0, -90}, {420, 130}), "Free gift");
  tutorial._gachaBt = &UI::MakeXButton(gift, "_gachaBt", Placement::At({0, -260}, {420, 130}), "Get a sticker");
  gift.SetActive(false);

  Canvas& front = MakeCanvas(&overlay, "Front", FrontSortingOrder);
  // Without the override this nested canvas would be drawn at its parent's order, below a
  // highlighted object.
  front.overrideSorting = true;
  GameObject& frontObject = front.gameObject();

  // Kivo pokes out of the top left corner. The message gets the panel's whole width below him and above the two
  // buttons, room for three lines, so that a long first line never starts under his picture.
  constexpr float PopupTop = 290;
  GameObject& popup = MakeRect(frontObject, "Popup", Placement::At({0, 120}, {900, 2 * PopupTop}));
  tutorial._popupPanel = &popup.transform();
  // The popup is hidden by a scale of zero, not by being inactive; showPopup grows it to full
  // size.
  popup.transform().SetLocalScale(Vec3{});
  MakeImage(popup, "Bubble", Placement::Fill(), nullptr, UI::Palette::Paper);
  MakeImage(popup, "Kivo", Placement::At({-330, PopupTop - 70}, {200, 200}), Sprite::Load("Images/Kivo"));
  MakeImage(popup, "BubbleIcon", Placement::At({330, PopupTop - 60}, {120, 120}),
            Sprite::Load("Images/Tutorial/Bubble"));
  tutorial._popupContent =
      &MakeText(popup, "_popupContent", Placement::At({0, -10}, {820, 220}), "", 46, UI::Palette::Ink);
  // With PopupTop 290 this is -200, so the buttons span -255 to -145. The message, 220 high around
  // -10, ends at -120, which leaves 25 between them.
  const float buttonsY = 90 - PopupTop;
  tutorial._continue = &UI::MakeXButton(popup, "_continue", Placement::At({-170, buttonsY}, {300, 110}), "Continue");
  tutorial._next = &UI::MakeXButton(popup, "_next", Placement::At({170, buttonsY}, {300, 110}), "Next");

  auto& stickerPicture = MakeImage(frontObject, "Sticker", Placement::At({0, -460}, {260, 260}),
                                   Sprite::Load("Images/Stickers/Sticker_011"));
  // The picture is only for show, so taps pass through it to whatever lies below.
  stickerPicture.raycastTarget = false;
  tutorial._sticker = &stickerPicture.gameObject();
  tutorial._sticker->SetActive(false);

  auto& hand = MakeRect(frontObject, "Hand", Placement::At({}, {160, 160})).AddComponent<SkeletonGraphic>();
  hand.skeleton.SetData(figure("Images/Tutorial/Hand", {{"animation", 0.8f, Motion::Tap, nullptr},
                                                        {"ac_moving", 1.0f, Motion::Shake, nullptr}}));
  hand.skeleton.SetAnimation(0, "animation", true);
  tutorial._hand = &hand.transform();
  tutorial._handAnim = &hand;
  hand.gameObject().SetActive(false);
}

}  // namespace

TutorialController& TutorialController::Create() {
  const DeferredWake untilWired;
  GameObject& root = GameObject::Create("TutorialController");
  auto& tutorial = root.AddComponent<TutorialController>();
  buildOverlay(tutorial, root);
  return tutorial;
}

// Null until a controller has woken and again after it is destroyed, so callers have to check.
TutorialController* TutorialController::GetInstance() { return Shared<Instance>().controller.get(); }

void TutorialController::Awake() {
  DontDestroyOnLoad(gameObject());
  Shared<Instance>().controller = this;
}

void TutorialController::OnDestroy() {
  // Clears the entry only if it is still this controller, so the end of an old one does not
  // unregister a newer one.
  if (Shared<Instance>().controller == this) Shared<Instance>().controller = nullptr;
}

void TutorialController::Init() {
  auto& profile = *G::ProfileService();
  // Checked before init(), so a player who has passed gets no handlers and the overlay goes with
  // the object.
  if (profile.HasPassTutorial()) {
    Destroy(&gameObject());
    return;
  }
  // Adds handlers on each call, so Init is meant to run once per controller.
  init();
  switch (profile.CurrentTutorialStep()) {
    case 0:
      // Step 0 starts from reset tutorial data, while steps 1 and 2 go on with the profile as it
      // stands. Step n starts phase n + 1.
      profile.ResetDataForTutorial();
      startPhase(corTutorialPhaser1());
      break;
    case 1:
      startPhase(corTutorialPhaser2());
      break;
    case 2:
      startPhase(corTutorialPhaser3());
      break;
    default:
      break;
  }
}

void TutorialController::init() {
  backdrop(false);
  _popupPanel->SetLocalScale(Vec3{});
  _popupContent->text = "";
  _continue->OnClicked.Add({this, [this](UI::XButton&) { nextStep(); }});
  _next->OnClicked.Add({this, [this](UI::XButton&) { nextStep(); }});
  Qx::SceneManager::OnSceneOpen().Add({this, &TutorialController::onOpenScene});
  // While true, Continue and Next shrink the popup away. While false it stays open between
  // messages and only its text changes.
  _needClosePopup = true;
}

void TutorialController::startPhase(Task phase) { _phase = StartCoroutine(std::move(phase)); }

void TutorialController::onOpenScene(Qx::Controller& controller) { _currentSceneName = controller.SceneName(); }

void TutorialController::setBannerByAdGate() {
  G::AdsService()->SetAutoLoadAndShowBanner(G::ProfileService()->NeedShowAds());
}

void TutorialController::finishPhase(int step) {
  G::ProfileService()->FinishTutorialStep(step);
  Utils::TrackingManager::TrackFinishTutorialPart(step);
}

// Has two ways to show a message: growing the popup from nothing, or, when it is to stay open,
// swapping the text in place. The second neither scales the popup nor turns on the backdrop, so it
// needs a popup that is already up.
void TutorialController::showPopup(std::string content) {
  // Cleared first, so that waitForClosePopup waits for this message and does not pass on the last
  // one's flag.
  _isClosedPopup = false;
  if (!_needClosePopup) {
    Text& text = *_popupContent;
    // The old text takes 0.5 s to fade out, is replaced while invisible, then takes 0.5 s to fade
    // in. The content moves into the callback because it is needed after this call has returned.
    _t2 = Tweens::Fade(text, 0, TextFadeSeconds).OnComplete({this, [this, content = std::move(content)] {
                                                               _popupContent->text = content;
                                                               _t2 = Tweens::Fade(*_popupContent, 1, TextFadeSeconds);
                                                             }});
    return;
  }
  _popupContent->text = "";
  backdrop(true);
  _t1 = Tweens::Scale(*_popupPanel, Vec3::One(), PopupOpenSeconds).SetEase(Ease::InOutCubic);
  _popupContent->text = std::move(content);
}

// A tap first jumps running animations to their end. Then either the popup closes and the flag
// follows after the shrink, or the flag is set at once because nothing has to close.
void TutorialController::nextStep() {
  finishCurrentTweenIfAny();
  if (_needClosePopup) {
    closePopup();
  } else {
    _isClosedPopup = true;
  }
}

void TutorialController::finishCurrentTweenIfAny() {
  // A completion may start the next tween (the text's fade back in), which is completed in its turn.
  for (int round = 0; round < 2; ++round) {
    // The handles are emptied before completing, because a completion may store a new tween in
    // `_t2`, and clearing afterwards would lose it. In a text swap, round one ends the fade out
    // and starts the fade in; round two ends that.
    const Tween t1 = std::exchange(_t1, Tween{}), t2 = std::exchange(_t2, Tween{});
    t1.Complete();
    t2.Complete();
  }
}

// The flag is set only when the shrink is done, so a waiting phase goes on about 0.5 s after the
// tap: 0.3 s of closing and 0.2 s of ActionDelay. The backdrop is left as it is.
void TutorialController::closePopup() {
  finishCurrentTweenIfAny();
  _t1 = Tweens::Scale(*_popupPanel, Vec3{}, PopupCloseSeconds).SetEase(Ease::InOutCubic).OnComplete({this, [this] {
                                                                                                       _isClosedPopup =
                                                                                                           true;
                                                                                                     }});
}

// Moves are relative and add up, and showPopup does not undo them: after a move by 100, only a
// move by -100 brings the popup back.
void TutorialController::movePopupTo(float deltaY) {
  Vec3 position = _popupPanel->localPosition();
  position.y += deltaY;
  _popupPanel->SetLocalPosition(position);
}

void TutorialController::backdrop(bool on) { _backer->SetActive(on); }

void TutorialController::highlightObject(GameObject* gameObj) {
  if (!gameObj) return;
  _backerCanvasGroup->alpha = 0;
  // Dims from clear to BackdropAlpha within 0.4 s, delay included. The tween is not kept in `_t1`
  // or `_t2`, so a tap on Next does not cut it short.
  Tweens::Fade(*_backerCanvasGroup, BackdropAlpha, 0.35f).SetDelay(0.05f).SetEase(Ease::InOutCubic);
  backdrop(true);
  // A canvas of its own lifts it above the backdrop, for drawing and for taps alike.
  Canvas* canvas = gameObj->GetComponent<Canvas>();
  if (!canvas) canvas = &gameObj->AddComponent<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = HighlightSortingOrder;
}

void TutorialController::unHighlightObject(GameObject* gameObj) {
  if (!gameObj) return;
  if (Canvas* canvas = gameObj->GetComponent<Canvas>()) DestroyImmediate(canvas);
}

// A local position is relative to the Front canvas, the hand's parent; a world position suits a
// target elsewhere in the scene.
void TutorialController::showHand(Vec3 position, bool isWorldPos) {
  _hand->gameObject().SetActive(true);
  if (isWorldPos) {
    _hand->SetPosition(position);
  } else {
    _hand->SetLocalPosition(position);
  }
}

void TutorialController::hideHand() { _hand->gameObject().SetActive(false); }

// Gives the control a name for the matching waitForButtonClick. Only one name is held at a time,
// and a click reports the latest one.
void TutorialController::awaitControl(UI::XButton& control, const char* btName) {
  _lastButtonName = btName;
  control.OnClicked.Add({this, &TutorialController::btClicked});
}

void TutorialController::btClicked(UI::XButton&) { _btNameClicked = _lastButtonName; }

// The name is taken by value, as the coroutine still reads it after the caller's own string may be
// gone. If the scene is already the current one, only the 0.25 s delay is left.
Task TutorialController::waitForOpenScene(std::string sceneName) {
  while (_currentSceneName != sceneName) co_await NextFrame();
  co_await WaitForSeconds(SceneOpenedDelay);
}

Task TutorialController::waitForButtonClick(std::string btName) {
  while (_btNameClicked != btName) co_await NextFrame();
  // Both names are used up here, so a second wait for the same button needs a new awaitControl and
  // a new tap. A tap made before the wait began still counts.
  _btNameClicked.clear();
  _lastButtonName.clear();
  co_await WaitForSeconds(ActionDelay);
}

// The condition is tested once right away and then every frame, so it should be cheap, and
// whatever it captures must stay alive until it returns true.
Task TutorialController::waitForCompleteAction(std::function<bool()> onComplete) {
  while (!onComplete()) co_await NextFrame();
  co_await WaitForSeconds(ActionDelay);
}

Task TutorialController::waitForClosePopup() {
  while (!_isClosedPopup) co_await NextFrame();
  co_await WaitForSeconds(ActionDelay);
}

}  // namespace Gameplay::Controllers
