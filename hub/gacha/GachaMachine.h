#pragma once
#include <vector>

#include "framework/scenes/Controller.h"
#include "framework/scenes/Data.h"
#include "framework/ui/XButton.h"
#include "framework/ui/XText.h"
#include "hub/effects/EffectCoinBezierMove.h"
#include "hub/effects/EffectController.h"
#include "hub/gacha/GachaBall.h"
#include "hub/gacha/LightManager.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/Tween.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"

namespace Gacha {

// The screen "Gacha": a capsule machine that, for 1000 silver fish, gives a sticker of one playground.
class GachaMachine : public Qx::Controller {
 public:
  struct GachaMachineData : Qx::Data {
    explicit GachaMachineData(int playgroundId) : PlaygroundId(playgroundId) {}
    int PlaygroundId;
  };
  struct StickerInfo {
    engine::Handle<engine::GameObject> Prefab;  // the sticker's picture
    int Id = 0;
  };

  static constexpr int SpinPrice = 1000;
  static constexpr float OutcomeSeconds = 8.2f;

  static void Build();

  engine::Handle<engine::Camera> m_Camera;
  std::vector<engine::SpritePtr> listColorBall;
  engine::Handle<UI::XButton> ButtonSpin, ButtonBack, ShopBt;
  engine::Handle<UI::XText> lbSliverFish, lbGoldrFish, lb1000Sliver;
  engine::Handle<engine::GameObject> BallBox, Body;
  engine::Handle<engine::SkeletonGraphic> AnimFirework;
  engine::Handle<GachaBall> Ball, BallForUser;
  std::vector<engine::Handle<GachaBall>> listBallForUser;
  engine::Handle<engine::Transform> imgButtonSpin;
  int totalBall = 7;
  bool isSpin = false;
  bool isGenerateNewSticker = false;
  bool IsSpinFinish = true;
  std::vector<engine::Handle<GachaBall>> listGachaBall;
  engine::Handle<engine::GameObject> BoardGetSticker, NewIconSticker;
  engine::Handle<engine::Image> BallAnimGetSticker, BgAnimGetSticker, LightAnimGetSticker;
  engine::Handle<UI::XText> lbMessage;
  std::vector<StickerInfo> Stickers;
  engine::Handle<engine::Transform> StickerPanel;
  engine::Handle<Gameplay::Controllers::EffectController> EffectController;
  engine::Handle<engine::Transform> GoldIcon;
  engine::Handle<engine::GameObject> ObjStart, ObjEnd;
  engine::Handle<EffectCoinBezierMove> effectCoinBezierMove;
  engine::Handle<LightManager> Lights;
  engine::Handle<engine::SpriteRenderer> Background;  // the playground's own picture, behind the machine

  std::string SceneName() const override;
  void OnActive(const Qx::DataPtr& data) override;
  void OnShown() override;
  void OnHidden() override;

  void OnSpinButtonClick(UI::XButton&);
  void OnButtonBackClick(UI::XButton&);
  void openShop(UI::XButton&);

  // The chance in percent that a spin gives a sticker not yet owned, by how many of the playground's are owned.
  static int ChanceOfNewSticker(int playgroundId, int owned);
  // A new sticker when a draw in [0, 100) falls under `percent` and there is one; otherwise an owned one, or 0.
  static int GetIdStickerRandom(int percent, const std::vector<int>& newStickers, const std::vector<int>& owned);

  void CreateNewBall();
  int CurrentStickerId() const { return _stickerId; }
  const engine::Sequence& SpinSequence() const { return _sequence; }

 private:
  void updateLabels();
  // Picks the sticker and stores it (and the gold of a sticker already owned) before anything is shown, so that
  // a game killed mid-spin has paid for what it took.
  void decideOutcome();
  void coinIn();
  void startShaking();
  void stopShaking();
  void dropBall();
  void FinishSpin();
  void AnimGetSticker();
  void AnimShowSticker();
  void ShowIconNew();
  void checkUnlockPlayground();
  void closeResult();

  std::shared_ptr<GachaMachineData> _data;
  bool _isGoShop = false;
  bool _unlockCheckStarted = false, _unlockPending = false;
  engine::Handle<engine::GameObject> _currentSticker;
  int _stickerId = 0;
  engine::Sequence _sequence;
};

}  // namespace Gacha
