/*
 * Shows a popup that counts down to the next lucky draw. OnActive takes the wait from its data,
 * Update runs it down each frame and showMessage turns it into text. When the time is up the
 * message changes, and the popup stays until Close is tapped.
 */
#include "hub/luckydraw/ComebackLater.h"

#include "framework/scenes/SceneManager.h"
#include "framework/scenes/ScreenBuilder.h"
#include "framework/startup/C.h"
#include "framework/ui/WidgetBuilders.h"
#include "hub/luckydraw/LuckyDrawController.h"
#include "hub/popups/PopupFrame.h"
#include "platform/core/Errors.h"

namespace Scenes::Popups {

using namespace engine;

namespace {
constexpr Vec2 PanelSize{860, 720};
}

void ComebackLater::Build() {
  const auto [popup, canvas] = Qx::BuildScreen<ComebackLater>();
  GameObject& panel = MakePopupFrame(popup, canvas, PanelSize);
  UI::MakeXText(panel, "Title", TitlePlacement(PanelSize), "Lucky draw", 64);
  UI::MakeXImage(panel, "Clock", Placement::At({0, 110}, {170, 170}), "Images/Icons/Clock");
  popup.Msg = &UI::MakeXText(panel, "Msg", Placement::At({0, -70}, {740, 180}), "", 46);
  popup.CloseBt = &UI::MakeXButton(panel, "CloseBt", Placement::At({0, -250}, {360, 130}), "Close",
                                   Color::Hex(0xE4685D));
}

std::string ComebackLater::SceneName() const { return C::Scenes::Popups::ComebackLater; }

void ComebackLater::OnActive(const Qx::DataPtr& data) {
  _data = std::dynamic_pointer_cast<ComebackLaterData>(data);
  // Without the data there is no duration to count, so opening fails at once.
  if (!_data) throw InvalidStateError("ComebackLater needs a ComebackLaterData");
  _endingInSeconds = _data->Duration;
  // Matches neither a running second (1 or more) nor the finished state (0), so the first message
  // is always written.
  _shownSecond = -1;
  showMessage();
}

void ComebackLater::OnShown() {
  CloseBt->OnClicked.Add({this, [](UI::XButton&) { Qx::SceneManager::Close(true); }});
}

void ComebackLater::OnHidden() { CloseBt->RemoveAllListeners(); }

void ComebackLater::Update() {
  if (_endingInSeconds <= 0) return;
  _endingInSeconds -= Time::deltaTime();
  showMessage();
}

void ComebackLater::showMessage() {
  if (_endingInSeconds <= 0) {
    if (_shownSecond != 0) Msg->SetValue("Lucky draw is available!!!");
    _shownSecond = 0;
    return;
  }
  // The text changes once a second; building it every frame would only make garbage.
  const int second = static_cast<int>(_endingInSeconds) + 1;
  if (second == _shownSecond) return;
  _shownSecond = second;
  Msg->SetValue("Lucky draw not available, please come back after " +
                Scenes::LuckyDrawController::MinutesSeconds(_endingInSeconds));
}

}  // namespace Scenes::Popups
