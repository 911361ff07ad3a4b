/*
 * Asks the player a question and passes the answer to the opener. Build lays the widgets out
 * empty, OnActive fills them from the opener's record and wires the buttons, and a click calls the
 * matching callback of that record. The click handlers do not close the popup themselves.
 */
#include "hub/popups/YesNoController.h"

#include "framework/scenes/ScreenBuilder.h"
#include "framework/startup/C.h"
#include "framework/ui/WidgetBuilders.h"
#include "hub/popups/PopupFrame.h"

namespace Scenes::Popups {

using namespace engine;

namespace {
constexpr Vec2 PanelSize{860, 900};
}

void YesNoController::Build() {
  const auto [popup, canvas] = Qx::BuildScreen<YesNoController>();
  GameObject& panel = MakePopupFrame(popup, canvas, PanelSize);
  popup.Title = &UI::MakeXText(panel, "Title", TitlePlacement(PanelSize), "", 60);
  popup.Image = &UI::MakeXImage(panel, "Image", Placement::At({0, 130}, {260, 260}), "");
  popup.Description = &UI::MakeXText(panel, "Description", Placement::At({0, -110}, {740, 200}), "", 46);
  popup.YesBtn = &UI::MakeXButton(panel, "YesBtn", Placement::At({180, -330}, {300, 130}), "Yes");
  popup.NoBtn = &UI::MakeXButton(panel, "NoBtn", Placement::At({-180, -330}, {300, 130}), "No", Color::Hex(0xE4685D));
}

std::string YesNoController::SceneName() const { return C::Scenes::Popups::YesNo; }

void YesNoController::OnActive(const Qx::DataPtr& data) {
  // Data here is this class's own nested type, not Qx::Data, so a record of any other type fails
  // the cast. The earlier record and texts then stay, but the buttons are wired all the same.
  if (auto record = std::dynamic_pointer_cast<Data>(data)) {
    _data = std::move(record);
    Title->SetValue(_data->Title);
    Description->SetValue(_data->Description);
    Image->SetImagePath(_data->ImagePath);
  }
  YesBtn->OnClicked.Add({this, &YesNoController::onYesClick});
  NoBtn->OnClicked.Add({this, &YesNoController::onNoClick});
  // Enabled at each opening, so that a button switched off during an earlier showing takes clicks
  // again.
  YesBtn->SetEnable(true);
  NoBtn->SetEnable(true);
}

void YesNoController::OnHidden() {
  YesBtn->RemoveAllListeners();
  NoBtn->RemoveAllListeners();
}

void YesNoController::onYesClick(UI::XButton&) {
  // There is no record if the box has never been opened with one; the click then does nothing.
  if (_data) _data->OnYes();
}

void YesNoController::onNoClick(UI::XButton&) {
  if (_data) _data->OnNo();
}

}  // namespace Scenes::Popups
