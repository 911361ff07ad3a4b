/*
 * Builds the popup's widgets in code and stores them in the controller's handles. Build lays out
 * the frame, header, calendar and two dialogs, using MakeGrid for the scrolling list and MakeCell
 * for the template behind its cells. Texts that depend on the day or the reward start empty and
 * are filled by the controller or the cells.
 */
#include "framework/scenes/ScreenBuilder.h"
#include "framework/ui/WidgetBuilders.h"
#include "hub/dailyreward/DailyRewardController.h"
#include "hub/popups/PopupFrame.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"

// The scene content of the daily-reward calendar.
namespace Scenes::Popups {

using namespace engine;
using UI::DailyReward::DailyRewardItem;
namespace Palette = UI::Palette;

namespace {

constexpr Vec2 PanelSize{1000, 1400};
constexpr Vec2 CellSize{124, 156};
// Seven cells and six gaps: 7 * 124 + 6 * 10 = 928 wide. The height of 820 is exactly five rows, 5
// * 156 + 4 * 10, so a 31-day month fits without scrolling. The 10 must match the spacing set in
// MakeGrid.
constexpr Vec2 GridSize{7 * CellSize.x + 6 * 10, 820};
constexpr Color Glow = Color::Hex(0xFFD45C);
// Partly transparent, so the calendar stays visible behind an open dialog.
constexpr Color Shade = Color::Hex(0x2B2118).WithAlpha(0.45f);

// The template of a day's cell, cloned once a day.
DailyRewardItem& MakeCell(GameObject& parent) {
  GameObject& root = MakeRect(parent, "DailyRewardItem", Placement::At({}, CellSize));
  auto& cell = root.AddComponent<DailyRewardItem>();
  cell.Highlight = &MakeImage(root, "Highlight", Placement::Fill(-6), Sprite::RoundedRect(30), Glow).gameObject();
  cell.Button = &UI::MakeXButton(root, "Button", Placement::Fill(), "", Color::White());
  GameObject& face = cell.Button->gameObject();
  // The icon takes its picture's native size, which is small: the scale makes it fill the cell.
  cell.IconImage = &UI::MakeXImage(face, "IconImage", Placement::At({0, 6}, {72, 72}), "");
  cell.IconImage->transform().SetLocalScale({2, 2, 1});
  cell.ValueText = &UI::MakeXText(face, "ValueText", Placement::At({-16, 22}, {92, 40}, Align::Bottom), "", 30);
  cell.DayText = &UI::MakeXText(face, "DayText", Placement::At({0, -22}, {120, 40}, Align::Top), "", 28);
  // Shares its place with DayText; fillData shows one of the two, never both.
  cell.TodayText =
      &UI::MakeXText(face, "TodayText", Placement::At({0, -22}, {120, 40}, Align::Top), "Today", 30, Palette::Accent);

  // Stands in for the icon on today's unclaimed cell: fillData hides one when it shows the other.
  // The idle animation loops for as long as the cell is there.
  auto& gift = MakeRect(face, "GiftAnim", Placement::At({0, -14}, {84, 84})).AddComponent<SkeletonGraphic>();
  gift.skeleton.SetData({Sprite::Load("Images/Icons/Gift"), {{"idle", 0.8f, Motion::Hop, nullptr}}});
  gift.skeleton.SetAnimation(0, "idle", true);
  cell.GiftAnim = &gift.gameObject();
  cell.Tick = &UI::MakeXImage(face, "Tick", Placement::At({-20, 20}, {36, 36}, Align::BottomRight), "Images/Icons/Tick")
                   .gameObject();
  return cell;
}

UI::DailyReward::DailyRewardItemList& MakeGrid(GameObject& panel) {
  // The view is 20 units wider than the grid, which leaves 10 on either side of the centred
  // columns before the mask cuts.
  auto& view = MakeRect(panel, "Days", Placement::At({0, 30}, GridSize + Vec2{20, 0})).AddComponent<ScrollView>();
  view.horizontal = false;
  view.gameObject().AddComponent<Mask>();
  // The content starts with no height; fitHeight below lets the grid set it from its rows, and the
  // pivot at the top makes it grow downwards.
  GameObject& content = MakeRect(view.gameObject(), "Content", {Align::Top, Align::Top, {}, {GridSize.x, 0}});
  view.content = &RectTransform::Of(content);
  view.content->pivot = Align::Top;
  auto& grid = content.AddComponent<GridLayoutGroup>();
  grid.cellSize = CellSize;
  grid.spacing = {10, 10};
  grid.columnCount = 7;
  grid.fitHeight = true;

  auto& list = panel.AddComponent<UI::DailyReward::DailyRewardItemList>();
  // Cells are added under the scrolled content, not under the panel that carries the list
  // component.
  list._parent = &content;
  GameObject& templates = MakeRect(panel, "Templates", {});
  // Switching off the holder keeps the template cell out of sight while its own active flag stays
  // as built.
  templates.SetActive(false);
  list._template = &MakeCell(templates);
  return list;
}

// Returns the shade and not the box: the caller puts the dialog's widgets under it, so switching
// this one object shows or hides the whole dialog. It starts hidden.
GameObject& MakeDialog(GameObject& panel, const char* name, Vec2 size) {
  GameObject& shade = MakeImage(panel, name, Placement::Fill(), Sprite::RoundedRect(48), Shade).gameObject();
  MakeImage(shade, "Box", Placement::At({}, size), Sprite::RoundedRect(48), Palette::Paper);
  shade.SetActive(false);
  return shade;
}

}  // namespace

// Only creates and wires up widgets; listeners are added in OnShown and cells in OnActive, so the
// grid is empty when this returns. A handle left out here would be missing when the controller or
// a cell uses it.
void DailyRewardController::Build() {
  const auto [popup, canvas] = Qx::BuildScreen<DailyRewardController>();
  GameObject& panel = MakePopupFrame(popup, canvas, PanelSize);
  MakeText(panel, "Title", TitlePlacement(PanelSize), "Daily reward", 64, Palette::Ink);
  popup.CloseBtn =
      &UI::MakeXButton(panel, "CloseBtn", Placement::At({-70, -70}, {100, 100}, Align::TopRight), "", Palette::Track);
  UI::MakeXImage(popup.CloseBtn->gameObject(), "Icon", Placement::At({}, {50, 50}), "Images/Icons/Close");

  UI::MakeXImage(panel, "Calendar", Placement::At({-300, -205}, {70, 70}, Align::Top), "Images/Icons/Calendar");
  popup.MonthText = &UI::MakeXText(panel, "MonthText", Placement::At({-60, -205}, {360, 70}, Align::Top), "", 52);
  // The month names differ in length, so left alignment keeps their start beside the calendar
  // icon.
  popup.MonthText->_text->alignment = Align::Left;
  UI::MakeXImage(panel, "Clock", Placement::At({150, -205}, {60, 60}, Align::Top), "Images/Icons/Clock");
  popup.NextTimeText =
      &UI::MakeXText(panel, "NextTimeText", Placement::At({300, -205}, {220, 70}, Align::Top), "", 44, Palette::Accent);
  popup.DailyRewardItemList = &MakeGrid(panel);
  MakeText(panel, "Hint", Placement::At({0, 80}, {900, 60}, Align::Bottom), "Come back every day for a new gift", 38,
           Palette::Ink);

  // Has no close button of its own: its Claim button both hides it and pays.
  GameObject& receive = MakeDialog(panel, "ReceiveDialog", {700, 640});
  MakeText(receive, "Title", Placement::At({0, 220}, {600, 80}), "Today's gift", 58, Palette::Ink);
  popup.DialogIcon = &UI::MakeXImage(receive, "DialogIcon", Placement::At({0, 40}, {200, 200}), "");
  // The controller sets the picture's native size, which replaces the 200 by 200 given above, so
  // the scale decides how large the icon appears.
  popup.DialogIcon->transform().SetLocalScale({5, 5, 1});
  popup.DialogValueText = &UI::MakeXText(receive, "DialogValueText", Placement::At({0, -110}, {400, 80}), "", 60);
  popup.DialogClaimBtn = &UI::MakeXButton(receive, "DialogClaimBtn", Placement::At({0, -230}, {360, 120}), "Claim");
  popup.ReceiveDialog = &receive;

  GameObject& later = MakeDialog(panel, "ComebackLaterDialog", {700, 520});
  UI::MakeXImage(later, "Clock", Placement::At({0, 130}, {150, 150}), "Images/Icons/Clock");
  MakeText(later, "Message", Placement::At({0, -20}, {600, 120}), "Come back tomorrow for your next gift", 46,
           Palette::Ink);
  popup.OKBtn = &UI::MakeXButton(later, "OKBtn", Placement::At({0, -170}, {300, 110}), "OK");
  popup.ComebackLaterDialog = &later;
}

}  // namespace Scenes::Popups
