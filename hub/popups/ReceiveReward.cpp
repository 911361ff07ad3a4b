/*
 * Shows the picture and the amount of one reward until the player collects it. Build gives the
 * icon its whole table of pictures by reward id. OnActive then takes the record, and updateView
 * picks the picture by the record's id and writes the amount.
 */
#include "hub/popups/ReceiveReward.h"

#include "framework/scenes/SceneManager.h"
#include "framework/scenes/ScreenBuilder.h"
#include "framework/startup/C.h"
#include "framework/ui/WidgetBuilders.h"
#include "hub/popups/PopupFrame.h"

namespace Scenes::Popups {

using namespace engine;

namespace {

constexpr Vec2 PanelSize{820, 860};

}  // namespace

std::vector<UI::XStaticImage::SpriteKey> ReceiveReward::RewardIcons() {
  const auto icon = [](const char* key, const char* path) { return UI::XStaticImage::SpriteKey{key, Sprite::Load(path)}; };
  constexpr const char* Silver = "Images/Icons/SilverFish";
  constexpr const char* Life = "Images/Icons/Heart";
  constexpr const char* Doubler = "Images/Icons/DoubleCoin";
  // The keys must match the ids that openers pass, as updateView selects the picture by them.
  // Several ids share a picture, since the amount is shown as text beside it.
  return {icon("luckydraw001", Silver),    icon("luckydraw002", Silver),
          icon("luckydraw003", Silver),    icon("luckydraw004", Silver),
          icon("luckydraw005", Life),      icon("luckydraw006", Doubler),
          icon("luckydraw007", "Images/Icons/GoldFish"), icon("luckydraw008", Life),
          icon("extra_life", Life),        icon("double_coin", Doubler),
          icon("shop_p3", Silver)};
}

void ReceiveReward::Build() {
  const auto [popup, canvas] = Qx::BuildScreen<ReceiveReward>();
  GameObject& panel = MakePopupFrame(popup, canvas, PanelSize);
  UI::MakeXText(panel, "Title", TitlePlacement(PanelSize), "You received", 64);

  // Created without a sprite: the picture is known only once a record arrives. Its aspect is kept,
  // so pictures that are not square are not stretched to the 320 by 320 box.
  Image& icon = MakeImage(panel, "IconImage", Placement::At({0, 90}, {320, 320}), nullptr);
  icon.preserveAspect = true;
  auto& keyed = icon.gameObject().AddComponent<UI::XStaticImage>();
  keyed._img = &icon;
  keyed._spriteKeys = RewardIcons();
  popup.IconImage = &keyed;
  popup.GoldText = &UI::MakeXText(panel, "GoldText", Placement::At({0, -140}, {600, 110}), "", 80, UI::Palette::Accent);
  popup.CloseBtn = &UI::MakeXButton(panel, "CloseBtn", Placement::At({0, -320}, {400, 130}), "Collect");
}

std::string ReceiveReward::SceneName() const { return C::Scenes::Popups::ReceiveReward; }

void ReceiveReward::OnActive(const Qx::DataPtr& data) {
  // Wired first, so that a reward without a picture still leaves a popup the player can close.
  CloseBtn->OnClicked.Add({this, &ReceiveReward::closeClicked});
  // Data that is missing or of another type leaves the former record and view untouched.
  if (auto record = std::dynamic_pointer_cast<ReceiveRewardData>(data)) {
    _data = std::move(record);
    updateView();
  }
}

// Removes every listener, including one that an opener added, so that it does not fire at a later
// showing.
void ReceiveReward::OnHidden() { CloseBtn->RemoveAllListeners(); }

void ReceiveReward::updateView() {
  IconImage->Set(_data->Id);
  GoldText->SetValue("x" + std::to_string(_data->Value));
  // Set both ways, so that a label hidden for a reward of 0 comes back for the next one: 50 shows
  // "x50".
  GoldText->gameObject().SetActive(_data->Value != 0);
}

void ReceiveReward::closeClicked(UI::XButton&) { Qx::SceneManager::Close(false); }

}  // namespace Scenes::Popups
