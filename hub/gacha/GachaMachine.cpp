/*
 * Runs a spin as one timed sequence over an outcome that is fixed and stored at the tap. The
 * sequence plays crank, coin, shaking and drop, then FinishSpin prepares the sticker's picture,
 * AnimShowSticker reveals it and ShowIconNew adds the message or the gold fish. The steps share
 * _stickerId, isGenerateNewSticker and _currentSticker, so their order matters. isSpin blocks
 * another spin until closeResult puts the board away. A due unlock popup is held in _unlockPending
 * until this screen is on top.
 */
#include "hub/gacha/GachaMachine.h"

#include <algorithm>

#include "data/DataService.h"
#include "framework/audio/AudioPlayer.h"
#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "framework/utils/XRandom.h"
#include "hub/effects/GenerateFishEffect.h"
#include "hub/popups/MessageBox.h"
#include "hub/popups/UnlockPlayground.h"
#include "hub/scenes/PlaygroundData.h"
#include "hub/tutorial/TutorialController.h"
#include "platform/anim/Tweens.h"
#include "platform/device/Screen.h"
#include "profile/ProfileService.h"
#include "services/ads/IAdsService.h"

namespace Gacha {

using namespace engine;

namespace {

// When each step of a spin happens, in seconds from the tap.
namespace At {
constexpr float CrankDown = 0.2f, CoinIn = 0.5f, ShakeStart = 1.5f, ShakeStop = 5.0f, CrankUp = 6.0f, Drop = 6.2f;
// The outcome comes at 8.2 seconds, which puts StickerShown at 10.2, Message at 10.6, UnlockCheck
// at 11.8 and End at 12.6.
constexpr float Outcome = GachaMachine::OutcomeSeconds;
constexpr float StickerShown = Outcome + 2.0f;     // the capsule has opened
constexpr float Message = StickerShown + 0.4f;     // the sticker and its light have grown, and a beat more
constexpr float UnlockCheck = Message + 1.2f;
constexpr float End = Message + 2.0f;
}  // namespace At

// Where the big capsule waits, in local units. A spin lifts it from y -683 to 0, and closeResult
// puts it back for the next one.
constexpr Vec3 BigCapsuleStart{1, -683, 0};
constexpr int TutorialFirstSpinStep = 0;
constexpr int TutorialSticker = 11;

bool AtTutorialFirstSpin() { return G::ProfileService()->CurrentTutorialStep() == TutorialFirstSpinStep; }

}  // namespace

std::string GachaMachine::SceneName() const { return C::Scenes::GachaMachine; }

// The chance falls as the collection grows: with 5 stickers owned it is 60 in playground 0 and 50
// in the others. With none owned it is 100 in both cases.
int GachaMachine::ChanceOfNewSticker(int playgroundId, int owned) {
  if (playgroundId == 0) return owned <= 4 ? 100 : owned <= 9 ? 60 : owned <= 12 ? 30 : 20;
  return owned <= 2 ? 100 : owned <= 6 ? 50 : owned <= 10 ? 30 : owned <= 12 ? 20 : 10;
}

int GachaMachine::GetIdStickerRandom(int percent, const std::vector<int>& newStickers, const std::vector<int>& owned) {
  const int draw = Utils::XRandom::Range(0, 100);
  // The draw is at most 99, so 100 percent always gives a new sticker while one is left. Once the
  // playground is complete the list is empty, and even a winning draw falls through to the owned
  // ones.
  if (draw < percent && !newStickers.empty())
    return newStickers[Utils::XRandom::Range(0, static_cast<int>(newStickers.size()))];
  return owned.empty() ? 0 : owned[Utils::XRandom::Range(0, static_cast<int>(owned.size()))];
}

void GachaMachine::OnActive(const Qx::DataPtr& data) {
  const float tallness = static_cast<float>(Screen::height()) / static_cast<float>(Screen::width());
  // On screens taller than 16:9 the view grows in height so that its width stays the same: 1080 by
  // 2400 gives a size of 12, and a half width of 12 / 2.222 = 5.4, as 9.6 gives at 16:9. It has to
  // be set before the background is scaled, which reads it.
  if (tallness > 1.777f) m_Camera->orthographicSize = tallness * 9.6f / 1.7777778f;
  if (auto* tutorial = Gameplay::Controllers::TutorialController::GetInstance()) tutorial->SetGachaController(this);
  if (AtTutorialFirstSpin()) ButtonBack->gameObject().SetActive(false);
  updateLabels();
  // Data that is absent or of another type leaves the last record in place; with no record yet,
  // playground 0 is used.
  if (auto record = std::dynamic_pointer_cast<GachaMachineData>(data)) _data = std::move(record);
  if (!_data) _data = std::make_shared<GachaMachineData>(0);
  _isGoShop = false;
  const SpritePtr picture = Sprite::Load(G::DataService()->GetPlaygroundById(_data->PlaygroundId).BackgroundPath());
  Background->sprite = picture;
  // Covers the view whatever the picture's size.
  if (picture) Background->transform().SetLocalScale(Vec3::One() * (2 * m_Camera->orthographicSize / picture->bounds().height));
}

void GachaMachine::OnShown() {
  // OnHidden takes the controller away from the tutorial, so it is handed over again at each
  // showing. The listeners below are paired with OnHidden in the same way and do not pile up after
  // a visit to the shop.
  if (auto* tutorial = Gameplay::Controllers::TutorialController::GetInstance()) tutorial->SetGachaController(this);
  ButtonSpin->OnClicked.Add({this, &GachaMachine::OnSpinButtonClick});
  ButtonBack->OnClicked.Add({this, &GachaMachine::OnButtonBackClick});
  ShopBt->OnClicked.Add({this, &GachaMachine::openShop});
  G::AdsService()->SetAutoLoadAndShowBanner(false);
  G::AdsService()->HideBanner();
  // Shows an unlock popup that fell due while another screen covered this one.
  checkUnlockPlayground();
}

void GachaMachine::OnHidden() {
  ButtonSpin->RemoveAllListeners();
  ButtonBack->RemoveAllListeners();
  ShopBt->RemoveAllListeners();
  if (auto* tutorial = Gameplay::Controllers::TutorialController::GetInstance()) tutorial->RemoveGachaController();
  // On the way to the shop the banner stays off, as this screen will come back; any other exit
  // lets the profile decide.
  if (!_isGoShop) G::AdsService()->SetAutoLoadAndShowBanner(G::ProfileService()->NeedShowAds());
}

void GachaMachine::updateLabels() {
  lbSliverFish->SetValue(std::to_string(G::ProfileService()->Silver()));
  lbGoldrFish->SetValue(std::to_string(G::ProfileService()->Gold()));
  lb1000Sliver->SetValue("0");
}

void GachaMachine::OnSpinButtonClick(UI::XButton&) {
  // Stays set after the animation too, until closeResult, so a tap on the button while the result
  // is up does nothing.
  if (isSpin) return;
  auto& profile = *G::ProfileService();
  if (profile.Silver() < SpinPrice) {
    Qx::SceneManager::View(C::Scenes::Popups::MessageBox, false, true,
                           std::make_shared<Scenes::Popups::MessageBox::MessageBoxData>(
                               "Not Enough Silver Fishes",
                               "Play more games or spin the lucky draw to get more silver fishes."));
    return;
  }
  // Nobody can leave by the Back button mid-spin; AnimShowSticker brings it back at 10.2 seconds.
  ButtonBack->SetEnable(false);
  ButtonBack->gameObject().SetActive(false);
  profile.AddSilver(-SpinPrice);
  updateLabels();
  IsSpinFinish = false;
  isSpin = true;
  // A popup still pending from the last spin is not lost: the profile's own flag is still set, and
  // ShowIconNew reads it again.
  _unlockCheckStarted = _unlockPending = false;
  decideOutcome();

  // One sequence rather than a task: it goes on while the shop hides this screen, which would stop a task.
  BgAnimGetSticker->color.a = 0;
  Transform& capsule = BallAnimGetSticker->transform();
  // Back works from 10.2 seconds, but the sequence lasts until 12.6. A player who closes the
  // result and spins again in between would otherwise get the old spin's last steps in the middle
  // of the new one.
  _sequence.Kill();
  _sequence = Tweens::NewSequence(*this)
                  .Insert(At::CrankDown, Tweens::RotateTo(*imgButtonSpin, -90, 0.3f).SetEase(Ease::Linear))
                  .InsertCallback(At::CoinIn, {this, &GachaMachine::coinIn})
                  .InsertCallback(At::ShakeStart, {this, &GachaMachine::startShaking})
                  .InsertCallback(At::ShakeStop, {this, &GachaMachine::stopShaking})
                  .Insert(At::CrankUp, Tweens::RotateTo(*imgButtonSpin, 0, 0.2f).SetEase(Ease::Linear))
                  .InsertCallback(At::Drop, {this, &GachaMachine::dropBall})
                  .InsertCallback(At::Outcome, {this, &GachaMachine::FinishSpin})
                  .Insert(At::Outcome, Tweens::Fade(*BgAnimGetSticker, 1, 2))
                  .Insert(At::Outcome, Tweens::RotateTo(capsule, 0, 2).SetEase(Ease::OutExpo))
                  .Insert(At::Outcome, Tweens::LocalMoveY(capsule, 0, 2).SetEase(Ease::OutExpo))
                  .InsertCallback(At::StickerShown, {this, &GachaMachine::AnimShowSticker})
                  .InsertCallback(At::Message, {this, &GachaMachine::ShowIconNew})
                  .InsertCallback(At::UnlockCheck, {this, [this] {
                                    // Takes up what ShowIconNew read from the profile 1.2 seconds
                                    // earlier, which gives the message time to be seen before a
                                    // popup covers it.
                                    _unlockPending = _unlockCheckStarted;
                                    checkUnlockPlayground();
                                  }})
                  .InsertCallback(At::End, {this, [] {}});
}

// Both lists are built before UnlockSticker changes the profile, so the chance follows from what
// was owned before this spin.
void GachaMachine::decideOutcome() {
  auto& profile = *G::ProfileService();
  const int playgroundId = _data->PlaygroundId;
  std::vector<int> owned, fresh;
  for (const auto& sticker : profile.GetListStickerByPlaygroundId(playgroundId)) owned.push_back(sticker->Id);
  for (const auto& sticker : G::DataService()->GetListStickerByPlaygroundId(playgroundId)) {
    if (std::ranges::find(owned, sticker.Id) == owned.end()) fresh.push_back(sticker.Id);
  }
  _stickerId = GetIdStickerRandom(ChanceOfNewSticker(playgroundId, static_cast<int>(owned.size())), fresh, owned);
  // The tutorial's first spin overrides the draw with a fixed sticker, before anything is stored.
  if (AtTutorialFirstSpin()) _stickerId = TutorialSticker;
  isGenerateNewSticker = profile.UnlockSticker(_stickerId, playgroundId);
  // A sticker already owned pays 1 gold instead. ShowIconNew later picks the badge or the fish by
  // the same flag, so the show matches what was paid.
  if (!isGenerateNewSticker) profile.AddGold(1);
}

void GachaMachine::coinIn() {
  G::AudioPlayer()->PlaySound("fish_raise");
  effectCoinBezierMove->JumpToTarget(1000, ObjStart->transform().position(), *ObjEnd, 0);
}

void GachaMachine::startShaking() {
  for (const auto& ball : listGachaBall) {
    if (!ball) continue;
    // Each ball starts at a random point of its own period. One with a period of 3 seconds that
    // starts at 1 is kicked 2 seconds later, and not again before the shaking stops after 3.5.
    ball->countTime = Utils::XRandom::Range(0.0f, ball->TimeSpin);
    ball->isEnable = true;
  }
  Lights->pos = 0;
  Lights->isSpin = true;
  G::AudioPlayer()->PlaySound("sticker_shaking");
}

void GachaMachine::stopShaking() {
  for (const auto& ball : listGachaBall) {
    if (ball) ball->isEnable = false;
  }
  Lights->SetStopSpin();
  G::AudioPlayer()->StopSound("sticker_shaking");
}

void GachaMachine::dropBall() {
  GachaBall& ball = Instantiate(*BallForUser, nullptr);
  ball.transform().SetPosition({-0.24f, 0, 0});
  ball.gameObject().SetParent(Body.get());
  ball.transform().SetLocalPosition({-0.24f, 1, 0});
  ball.gameObject().SetActive(true);
  // The dropped capsule is no part of the churning and must not be kicked.
  ball.isEnable = false;
  // The argument has no effect: the colour is random, and AnimGetSticker reads it back for the big
  // capsule.
  ball.SetColor(0);
  listBallForUser.emplace_back(&ball);
  G::AudioPlayer()->PlaySound("sticker_drop");
}

void GachaMachine::FinishSpin() {
  IsSpinFinish = true;
  // closeResult leaves the last picture in place, so it is destroyed here, before its successor is
  // made.
  if (_currentSticker) Destroy(_currentSticker.get());
  _currentSticker = nullptr;
  // A sticker without an entry or a prefab leaves _currentSticker null; the steps that follow
  // check for that and go on without a picture.
  const auto info = std::ranges::find(Stickers, _stickerId, &StickerInfo::Id);
  if (info != Stickers.end() && info->Prefab) {
    GameObject& picture = Instantiate(*info->Prefab, &StickerPanel->gameObject());
    picture.transform().SetLocalPosition({});
    // Scale zero is where AnimShowSticker's growth to 0.9 begins; until then the picture is also
    // inactive.
    picture.transform().SetLocalScale(Vec3{});
    picture.SetActive(false);
    _currentSticker = &picture;
  }
  AnimGetSticker();
}

void GachaMachine::AnimGetSticker() {
  // The colour has to be read before the dropped balls are destroyed below. It makes the big
  // capsule look like the one that fell.
  if (!listBallForUser.empty() && listBallForUser.front()) {
    const int color = listBallForUser.front()->GetColor();
    if (color < static_cast<int>(listColorBall.size())) BallAnimGetSticker->sprite = listColorBall[color];
  }
  for (const auto& dropped : listBallForUser) {
    if (dropped) Destroy(&dropped->gameObject());
  }
  // Cleared so that front() is the new ball at the next spin.
  listBallForUser.clear();
  BoardGetSticker->SetActive(true);
  BgAnimGetSticker->gameObject().SetActive(true);
  LightAnimGetSticker->gameObject().SetActive(true);
  LightAnimGetSticker->transform().SetLocalScale(Vec3{});
}

void GachaMachine::AnimShowSticker() {
  // The opened capsule is hidden by its scale and stays active; closeResult sets the scale back to
  // one.
  BallAnimGetSticker->transform().SetLocalScale(Vec3{});
  ButtonBack->SetEnable(true);
  ButtonBack->gameObject().SetActive(true);
  G::AudioPlayer()->PlaySound("sticker_collect_popup");
  if (_currentSticker) {
    _currentSticker->SetActive(true);
    Tweens::Scale(_currentSticker->transform(), 0.9f, 0.3f).SetEase(Ease::OutBack);
  }
  Tweens::Scale(LightAnimGetSticker->transform(), 1.5f, 0.3f).SetEase(Ease::OutBack);
}

void GachaMachine::ShowIconNew() {
  // Read before the early return, so that an unlock is still announced when the player has already
  // closed the result.
  _unlockCheckStarted = G::ProfileService()->NeedShowUnlockPlayground();
  // Back shows before this step: a result closed already keeps its board, badge and message hidden, and the next
  // result must not find its badge. The gold was paid at the tap, so only the labels are owed.
  if (!BoardGetSticker->activeSelf()) {
    updateLabels();
    return;
  }
  NewIconSticker->SetActive(isGenerateNewSticker);
  if (isGenerateNewSticker) {
    NewIconSticker->transform().SetLocalScale(Vec3{});
    Tweens::Scale(NewIconSticker->transform(), 0.7f, 0.3f).SetEase(Ease::OutBack);
    lbMessage->SetValue("You get a new\nKivo sticker");
  } else {
    // The gold was paid at the tap; the labels catch up when the fish lands.
    using Gameplay::Components::Effect;
    auto& fish = EffectController->CreateEffect<Gameplay::Components::GenerateFishEffect>(Effect::Type::GENERATE_GOLD_FISH);
    // Without a picture the fish starts from the panel that would have held it.
    const Vec3 from = (_currentSticker ? _currentSticker->transform() : *StickerPanel).position();
    fish.transform().SetPosition(from);
    Vec3 to = GoldIcon->position();
    to.z = 0;
    // Two arcs on a pixel canvas, bent to +x: after 0.1 seconds a hop aside, then the flight to
    // the counter at 8 * 130 = 1040.
    fish.JumpToTarget(8, from, to, 0.1f, 1, true, false);
    // Added for this use alone, since the pool clears OnComplete when the fish goes back.
    fish.OnComplete.Add({this, &GachaMachine::updateLabels});
    lbMessage->SetValue("You get a\nKivo sticker");
  }
  lbMessage->gameObject().SetActive(true);
  AnimFirework->gameObject().SetActive(true);
  AnimFirework->skeleton.SetAnimation(0, "eff_get_sticker_gacha", false);
  G::AudioPlayer()->PlaySound("firework");
}

// Called by the spin's sequence and by OnShown. Whichever comes first with this screen on top
// shows the popup; a call made under cover returns with _unlockPending still set, for OnShown to
// find.
void GachaMachine::checkUnlockPlayground() {
  auto& profile = *G::ProfileService();
  if (!_unlockPending || !profile.NeedShowUnlockPlayground()) return;
  // Covered by the shop: the popup waits until this screen shows again.
  if (!gameObject().activeInHierarchy() || Qx::SceneManager::Top() != this) return;
  // This flag and the profile's are both dropped, so one unlock gives one popup. With 3
  // playgrounds unlocked the popup is handed 2.
  _unlockPending = false;
  Qx::SceneManager::View(
      C::Scenes::Popups::UnlockPlayground, false, true,
      std::make_shared<Scenes::Popups::UnlockPlayground::UnlockPlaygroundData>(profile.UnlockPlaygroundCount() - 1));
  profile.SetNeedShowUnlockPlayground(false);
}

// With a result up, the first press only closes it and a second one leaves. On the tutorial's
// first spin a press goes straight to playground 0.
void GachaMachine::OnButtonBackClick(UI::XButton&) {
  if (AtTutorialFirstSpin()) {
    Qx::SceneManager::Scene(C::Scenes::Playground, true, std::make_shared<Scenes::PlaygroundData>(0));
  } else if (BoardGetSticker->activeSelf()) {
    closeResult();
  } else {
    Qx::SceneManager::Scene(C::Scenes::Playground, true, std::make_shared<Scenes::PlaygroundData>(_data->PlaygroundId));
  }
}

void GachaMachine::closeResult() {
  lb1000Sliver->SetValue("0");
  for (GameObject* shown : {BoardGetSticker.get(), &BgAnimGetSticker->gameObject(), &LightAnimGetSticker->gameObject(),
                            NewIconSticker.get(), &AnimFirework->gameObject(), &lbMessage->gameObject()})
    shown->SetActive(false);
  // Undoes the lift and the zero scale of the last spin, or the next capsule would start in the
  // middle and invisible.
  Transform& capsule = BallAnimGetSticker->transform();
  capsule.SetLocalScale(Vec3::One());
  capsule.SetLocalPosition(BigCapsuleStart);
  // Allows the next spin even though the sequence may still be running; ShowIconNew checks the
  // board for that case.
  isSpin = false;
}

void GachaMachine::openShop(UI::XButton&) {
  if (AtTutorialFirstSpin()) return;
  // Set before the shop opens, because OnHidden reads it to leave the banner off. The callback
  // below clears it and redraws the labels, as the shop may have changed the balances.
  _isGoShop = true;
  auto data = std::make_shared<Qx::Data>(Qx::Data::CallbackDelegate{}, Qx::Data::CallbackDelegate{this, [this](Qx::Controller&) {
                                           _isGoShop = false;
                                           updateLabels();
                                         }});
  Qx::SceneManager::View(C::Scenes::Shop, true, true, std::move(data));
}

// The copy goes to the template's world position whatever BallBox's own place, and into
// listGachaBall, through which the shaking reaches it.
void GachaMachine::CreateNewBall() {
  GachaBall& ball = Instantiate(*Ball, BallBox.get());
  ball.transform().SetPosition(Ball->transform().position());
  listGachaBall.emplace_back(&ball);
}

}  // namespace Gacha
