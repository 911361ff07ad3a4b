/*
 * Shows a title and a message above one visible button. Build creates both buttons on the same
 * spot, OnActive fills the texts and picks the button from the data, and OnShown and OnHidden add
 * and remove the click handlers.
 */
#include "hub/popups/MessageBox.h"

#include "framework/scenes/SceneManager.h"
#include "framework/scenes/ScreenBuilder.h"
#include "framework/startup/C.h"
#include "framework/ui/WidgetBuilders.h"
#include "hub/popups/PopupFrame.h"
#include "platform/core/Log.h"

namespace Scenes::Popups {

using namespace engine;

namespace {
constexpr Vec2 PanelSize{860, 700};
}

void MessageBox::Build() {
  const auto [popup, canvas] = Qx::BuildScreen<MessageBox>();
  GameObject& panel = MakePopupFrame(popup, canvas, PanelSize);
  popup.Title = &UI::MakeXText(panel, "Title", TitlePlacement(PanelSize), "", 60);
  popup.Msg = &UI::MakeXText(panel, "Msg", Placement::At({0, 20}, {740, 300}), "", 46);
  popup.OKBt = &UI::MakeXButton(panel, "OKBt", Placement::At({0, -240}, {360, 130}), "OK");
  popup.CloseBt = &UI::MakeXButton(panel, "CloseBt", Placement::At({0, -240}, {360, 130}), "Close",
                                   Color::Hex(0xE4685D));
}

std::string MessageBox::SceneName() const { return C::Scenes::Popups::MessageBox; }

void MessageBox::OnActive(const Qx::DataPtr& data) {
  // Null for missing data as well as for data of another type. The texts and buttons then stay as
  // they were.
  _data = std::dynamic_pointer_cast<MessageBoxData>(data);
  if (!_data) {
    Log::Error("MessageBox opened without a MessageBoxData");
    return;
  }
  Title->SetValue(_data->Title);
  Msg->SetValue(_data->Message);
  CloseBt->gameObject().SetActive(!_data->UseOkButton);
  OKBt->gameObject().SetActive(_data->UseOkButton);
}

// Wires both buttons without looking at the data, so the box can be closed even when OnActive
// found none.
void MessageBox::OnShown() {
  // Both only close: the box tells the player something and asks nothing.
  for (UI::XButton* button : {CloseBt.get(), OKBt.get()})
    button->OnClicked.Add({this, [](UI::XButton&) { Qx::SceneManager::Close(true); }});
}

void MessageBox::OnHidden() {
  // Pairs with OnShown: if handlers stayed on, the next showing would add a second one to each
  // button.
  CloseBt->RemoveAllListeners();
  OKBt->RemoveAllListeners();
}

}  // namespace Scenes::Popups
