#pragma once
#include <functional>
#include <string>

#include "framework/scenes/Controller.h"
#include "framework/ui/XButton.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/Tween.h"
#include "platform/core/Task.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace Scenes {
class Playground;
class MiniGameCollection;
}  // namespace Scenes
namespace Gacha {
class GachaMachine;
}

namespace Gameplay::Controllers {

class TutorialFlappyBird;

// The guided first-run tutorial, on an object of the first scene that survives scene changes. Its own overlay (a
// dim backdrop, a speech popup, a pointing hand, the gift panel over the flying game and a picture of the
// tutorial sticker) draws above every screen. Screens register themselves while shown so that the phases can
// reach their controls.
class TutorialController : public engine::Component {
 public:
  struct TutorialConfig {
    // The awaited controls; a name is compared by value, never looked up.
    struct ButtonName {
      static constexpr const char* PlaygroundPlayBt = "playground_play_bt";
      static constexpr const char* MiniGameCollectFlappyBt = "minigame_collection_flappy_bt";
      static constexpr const char* FlappyBirdPlayBt = "flappy_bird_play_bt";
      static constexpr const char* FlappyBirdFreeGiftBt = "flappy_bird_free_gift_bt";
      static constexpr const char* FlappyBirdGachaBt = "flappy_bird_gacha_bt";
      static constexpr const char* GachaSpinBt = "gacha_spin_bt";
      static constexpr const char* DailyRwFirstObjBt = "daily_rw_first_obj_bt";
      static constexpr const char* DailyRwClaimBt = "daily_rw_claim_bt";
      static constexpr const char* DailyRwCloseBt = "daily_rw_close_bt";
      static constexpr const char* RwClaimBt = "rw_claim_bt";
      static constexpr const char* HomePlayBt = "home_play_bt";
    };
  };

  static constexpr float BackdropAlpha = 0.9f;
  static constexpr int HighlightSortingOrder = 9999;

  // Builds the tutorial's object with its overlay; it keeps itself across scene loads.
  static TutorialController& Create();
  // The one that is running; null when there is none.
  static TutorialController* GetInstance();

  // Once per launch, by the start-up: starts the phase that the stored tutorial step names, or destroys the
  // tutorial once it is passed.
  void Init();

  // Set by Create.
  engine::Handle<engine::GameObject> _backer;
  engine::Handle<engine::CanvasGroup> _backerCanvasGroup;
  engine::Handle<engine::Transform> _popupPanel;
  engine::Handle<engine::Text> _popupContent;
  engine::Handle<UI::XButton> _continue, _next;
  engine::Handle<engine::GameObject> _flappybirdGO;
  engine::Handle<UI::XButton> _freeGift, _gachaBt;
  engine::Handle<engine::SkeletonGraphic> _skeletonGraphic;
  engine::Handle<engine::Transform> _hand;
  engine::Handle<engine::SkeletonGraphic> _handAnim;
  engine::Handle<engine::GameObject> _sticker;

  // Registration: each stores or clears one screen and does nothing else.
  // The flying game's screen, a MiniGames::FlappyBird::FlappyBird.
  void SetFlappyBirdController(Qx::Controller* flappyBirdController) { _flappyBirdController = flappyBirdController; }
  void RemoveFlappyBirdController() { _flappyBirdController = nullptr; }
  Qx::Controller* FlappyBirdController() const { return _flappyBirdController.get(); }
  // A Scenes::Playground.
  void SetPlaygroundController(Qx::Controller* playground) { _playgroundController = playground; }
  void RemovePlaygroundController() { _playgroundController = nullptr; }
  Qx::Controller* PlaygroundController() const { return _playgroundController.get(); }
  // A Gacha::GachaMachine.
  void SetGachaController(Qx::Controller* gachaMachineController) { _gachaMachineController = gachaMachineController; }
  void RemoveGachaController() { _gachaMachineController = nullptr; }
  Qx::Controller* GachaController() const { return _gachaMachineController.get(); }
  // A Scenes::MiniGameCollection.
  void SetMinigameCollectionController(Qx::Controller* collection) { _minigameCollectionController = collection; }
  void RemoveMinigameCollectionController() { _minigameCollectionController = nullptr; }
  Qx::Controller* MinigameCollectionController() const { return _minigameCollectionController.get(); }
  // A Scenes::Home.
  void SetHomeController(Qx::Controller* homeController) { _homeController = homeController; }
  void RemoveHomeController() { _homeController = nullptr; }
  Qx::Controller* HomeController() const { return _homeController.get(); }
  // A Scenes::Popups::DailyRewardController.
  void SetDailyRwController(Qx::Controller* dailyRwController) { _dailyRwController = dailyRwController; }
  void RemoveDailyRwController() { _dailyRwController = nullptr; }
  Qx::Controller* DailyRwController() const { return _dailyRwController.get(); }

  // What the phases run on; public so that tests can drive them one at a time.
  void showPopup(std::string content);
  void closePopup();
  void nextStep();
  void finishCurrentTweenIfAny();
  void movePopupTo(float deltaY);
  void highlightObject(engine::GameObject* gameObj);
  void unHighlightObject(engine::GameObject* gameObj);
  void showHand(engine::Vec3 position, bool isWorldPos);
  void hideHand();
  void backdrop(bool on);
  // Points `btClicked` at the control and names what is awaited.
  void awaitControl(UI::XButton& control, const char* btName);
  void btClicked(UI::XButton& target);

  engine::Task waitForOpenScene(std::string sceneName);
  engine::Task waitForButtonClick(std::string btName);
  engine::Task waitForCompleteAction(std::function<bool()> onComplete);
  engine::Task waitForClosePopup();

  const std::string& CurrentSceneName() const { return _currentSceneName; }
  const std::string& LastButtonName() const { return _lastButtonName; }
  const std::string& BtNameClicked() const { return _btNameClicked; }
  bool IsClosedPopup() const { return _isClosedPopup; }
  bool NeedClosePopup() const { return _needClosePopup; }
  void SetNeedClosePopup(bool needClosePopup) { _needClosePopup = needClosePopup; }
  void SetLastButtonName(std::string name) { _lastButtonName = std::move(name); }
  void SetBtNameClicked(std::string name) { _btNameClicked = std::move(name); }
  // The phase started by Init, or by the phase before; not running once the tutorial has ended in this run.
  const engine::TaskHandle& Phase() const { return _phase; }

  // The phases, each a resumable task of this component.
  engine::Task corTutorialPhaser1();
  engine::Task corTutorialPhaser2();
  engine::Task corTutorialPhaser3();
  // Nothing starts it.
  engine::Task corTutorial();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void init();
  void onOpenScene(Qx::Controller& controller);
  void startPhase(engine::Task phase);
  // The banner rule, the stored step and its report, at the end of each phase.
  void finishPhase(int step);
  void setBannerByAdGate();

  // The screens registered now, each of the type it registers as; null while none is.
  Scenes::Playground* playground() const;
  Scenes::MiniGameCollection* collection() const;
  TutorialFlappyBird* flappyBird() const;
  Gacha::GachaMachine* gacha() const;
  // Steps of phase 1 that open and pay.
  void payFreeGift();
  void payReward();
  // Phase 3's last step, also taken at once when the playground has no tutorial sticker.
  void endPhase3();

  engine::Tween _t1, _t2;
  engine::Handle<Qx::Controller> _flappyBirdController, _playgroundController, _gachaMachineController,
      _minigameCollectionController, _homeController, _dailyRwController;
  std::string _currentSceneName;
  std::string _lastButtonName;
  std::string _btNameClicked;
  bool _isClosedPopup = false;
  bool _needClosePopup = false;
  // The free gift and the reward of phase 1 are paid once, however often their buttons are tapped.
  bool _freeGiftPaid = false, _rewardPaid = false;
  engine::TaskHandle _phase;
};

}  // namespace Gameplay::Controllers
