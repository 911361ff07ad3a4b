/*
 * Announces a new playground by swapping a closed lock for an open one under a burst of sparkles.
 * Build prepares both icons on the same spot and an inactive sparkle object to clone. OnActive
 * writes the message and shows the closed lock, and OnShown starts the coroutine that swaps the
 * icons and plays the burst.
 */
#include "hub/popups/UnlockPlayground.h"

#include "data/DataService.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/ScreenBuilder.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "framework/ui/WidgetBuilders.h"
#include "hub/popups/PopupFrame.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"

namespace Scenes::Popups {

using namespace engine;

namespace {

constexpr Vec2 PanelSize{860, 900};
// Shared by the turn and by the clone's removal, so that the sparkles keep turning for as long as
// they exist.
constexpr float EffectSeconds = 2.5f;

// Sparkles that swell and turn while they fade; each clone plays it from its own wake.
class UnlockBurst : public Component {
 protected:
  // Starts at 0.3 and swells to 1.2 in the first 0.6 seconds, slightly overshooting on the way,
  // while the quarter turn runs on for the full 2.5 seconds.
  void Awake() override {
    transform().SetLocalScale(Vec3::One() * 0.3f);
    Tweens::Scale(transform(), 1.2f, 0.6f).SetEase(Ease::OutBack);
    Tweens::RotateBy(transform(), 90, EffectSeconds).SetEase(Ease::Linear);
  }
};

}  // namespace

void UnlockPlayground::Build() {
  const auto [popup, canvas] = Qx::BuildScreen<UnlockPlayground>();
  GameObject& panel = MakePopupFrame(popup, canvas, PanelSize);
  UI::MakeXText(panel, "Title", TitlePlacement(PanelSize), "New playground", 64);
  // Behind the icons, so that the sparkles frame the open lock.
  GameObject& effects = MakeRect(panel, "EffectParent", Placement::Fill());
  popup.EffectParent = &effects.transform();
  popup.LockIcon = &UI::MakeXImage(panel, "LockIcon", Placement::At({0, 90}, {300, 300}), "Images/Popups/Lock");
  popup.UnlockIcon = &UI::MakeXImage(panel, "UnlockIcon", Placement::At({0, 90}, {300, 300}), "Images/Popups/Unlock");
  popup.Msg = &UI::MakeXText(panel, "Msg", Placement::At({0, -160}, {740, 150}), "", 52);
  popup.OKBt = &UI::MakeXButton(panel, "OKBt", Placement::At({0, -340}, {360, 130}), "OK");

  Image& sparkles = MakeImage(canvas, "UnlockEffect", Placement::At({}, {340, 340}), Sprite::Load("Images/Popups/Sparkles"));
  // The sparkles must not catch taps meant for what lies beneath them.
  sparkles.raycastTarget = false;
  sparkles.gameObject().AddComponent<UnlockBurst>();
  // Stays inactive, as it only serves as the source for clones; showUnlockEffect switches each
  // clone on.
  sparkles.gameObject().SetActive(false);
  popup.EffectTemplate = &sparkles.gameObject();
}

std::string UnlockPlayground::SceneName() const { return C::Scenes::Popups::UnlockPlayground; }

void UnlockPlayground::OnActive(const Qx::DataPtr& data) {
  // Null for missing data or another type. OnShown tests it again and then skips the effect, but
  // OK still closes the popup.
  _data = std::dynamic_pointer_cast<UnlockPlaygroundData>(data);
  if (!_data) {
    Log::Error("UnlockPlayground opened without an UnlockPlaygroundData");
    return;
  }
  Msg->SetValue(getMessage());
  // Both icons are reset, because an earlier showing ends with the open lock visible.
  LockIcon->gameObject().SetActive(true);
  UnlockIcon->gameObject().SetActive(false);
}

void UnlockPlayground::OnShown() {
  OKBt->OnClicked.Add({this, [](UI::XButton&) { Qx::SceneManager::Close(true); }});
  if (_data) StartCoroutine(showUnlockEffect(0.7f));
}

void UnlockPlayground::OnHidden() { OKBt->RemoveAllListeners(); }

std::string UnlockPlayground::getMessage() const {
  // Reads _data unchecked, so call it only once the record is known to be there, as OnActive does.
  return "You have unlocked " + G::DataService()->GetPlaygroundById(_data->PlaygroundId).Name + "!";
}

Task UnlockPlayground::showUnlockEffect(float delayInSeconds) {
  co_await WaitForSeconds(delayInSeconds);
  LockIcon->gameObject().SetActive(false);
  UnlockIcon->gameObject().SetActive(true);
  // The parent fills the panel while the lock sits 90 above its centre, so the clone is moved onto
  // the icon before it is switched on.
  GameObject& effect = Instantiate(*EffectTemplate, &EffectParent->gameObject());
  effect.transform().SetPosition(UnlockIcon->transform().position());
  effect.SetActive(true);
  // Returns at once; the clone goes 2.5 seconds later, without the coroutine waiting for it.
  Destroy(&effect, EffectSeconds);
  co_await EndOfFrame();
}

}  // namespace Scenes::Popups
