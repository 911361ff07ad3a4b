/*
 * Builds one page out of the interface's widgets, wires their fields by hand and draws it in
 * software, expecting no errors in the log. The helpers each fill a band of the page, and most of
 * them run while waking is deferred, so that components do not wake half wired. The tabs are added
 * afterwards and started by explicit calls. The first drawing is saved and fed back as an asset
 * for the picture widget, then the page is drawn again. An environment variable can name a file to
 * keep the final picture in.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "framework/ui/ActionBar.h"
#include "framework/ui/DotProgressBar.h"
#include "framework/ui/MenuTabGroupController.h"
#include "framework/ui/SlotItem.h"
#include "framework/ui/WidgetBuilders.h"
#include "framework/ui/XLabel.h"
#include "framework/ui/XNumberLabel.h"
#include "framework/ui/XTextImage.h"
#include "framework/utils/TextHelper.h"
#include "hub/widgets/FishPanel.h"
#include "hub/widgets/FoodItemList.h"
#include "platform/assets/AssetStore.h"
#include "platform/render/SoftwareDisplay.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"
#include "tests/support/PlayerProfile.h"

// Every kind of widget on one screen. To look at it: KIVO_GALLERY=gallery.png hub_tests --gtest_filter='Gallery.*'
namespace UI {
namespace {

using namespace engine;

// Used by position as well as whole: 2 is the toggle's and the tabs' icon, 4 the slot's. The food
// list takes one item from each entry, so adding an icon also changes the count of 5 expected at
// the end of the test.
constexpr std::array Icons{"Images/Icons/GoldFish", "Images/Icons/SilverFish", "Images/Icons/Heart",
                           "Images/Icons/Star", "Images/Icons/Gift"};

// Returns the game object and not the image, so that callers can put their own component on the
// same card.
GameObject& Card(GameObject& page, const char* name, Vec2 position, Vec2 size) {
  return MakeImage(page, name, Placement::At(position, size), Sprite::RoundedRect(28)).gameObject();
}

void AddButtonsAndTexts(GameObject& page) {
  MakeXButton(page, "Enabled", Placement::At({-340, 690}, {280, 110}), "Play");
  MakeXButton(page, "Disabled", Placement::At({-30, 690}, {280, 110}), "Locked").SetEnable(false);
  // One toggle in each state, side by side at x 250 (on) and 400 (off).
  for (const bool on : {true, false}) {
    MakeXToggle(page, "Toggle", Placement::At({on ? 250.0f : 400.0f, 690}, {110, 110}), Sprite::Load(Icons[2]), nullptr)
        .SetIsOn(on);
  }
  MakeXText(page, "Text", Placement::At({-190, 530}, {580, 140}),
            "A text that wraps between its words, with a borrowed ★", 42)
      ._text->alignment = Align::Left;

  // Added bare and wired by hand, so its fields are still unset when AddComponent returns; this is
  // why the caller defers waking.
  auto& label = page.AddComponent<XLabel>();
  label._text = &MakeText(page, "Label", Placement::At({320, 570}, {360, 60}), "", 42, Palette::Ink);
  label._value = "score";
  label._isUpcase = true;
  auto& number = page.AddComponent<XNumberLabel>();
  number.Label = &MakeXText(page, "Number", Placement::At({320, 500}, {360, 80}), "", 72, Palette::Accent);
  number.Set(250, true);

  auto& field = Card(page, "Field", {0, 370}, {960, 96}).AddComponent<InputField>();
  field.placeholder =
      &MakeText(field.gameObject(), "Hint", Placement::Fill(), "Type here", 42, Palette::Ink.WithAlpha(0.4f));
}

void AddBarsAndPictures(GameObject& page) {
  MakeProgressBar(page, "Progress", {-277, 240}).Init(3, 10);
  // Each of the four dots is a pair at the same place, a track and an accent image, at x 60, 130,
  // 200 and 270. Only the accent ones go into the list, as their horizontal fill is what shows
  // progress.
  auto& dots = page.AddComponent<DotProgressBar>();
  for (int i = 0; i < 4; ++i) {
    const Placement place = Placement::At({60.0f + 70 * i, 240}, {56, 56});
    MakeImage(page, "Empty", place, Sprite::Circle(), Palette::Track);
    dots._imgs.emplace_back(&MakeImage(page, "Dot", place, Sprite::Circle(), Palette::Accent))->fillMethod =
        Image::Fill::Horizontal;
  }
  // 2.5 lies between two whole dots, so a partly filled one is drawn too.
  dots.Init(2.5f);
  Image& dial = MakeImage(page, "Dial", Placement::At({420, 240}, {110, 110}), Sprite::Circle(), Palette::Accent);
  dial.fillMethod = Image::Fill::Radial;
  dial.fillAmount = 0.7f;

  MakeXImage(page, "Kivo", Placement::At({-350, 50}, {220, 220}), "Images/Kivo").transform().SetLocalRotation(15);
  // The picture has no sprite yet. The test loads one by name later, once the page has been drawn
  // for the first time.
  auto& picture = page.AddComponent<XTextImage>();
  picture._img = &MakeImage(page, "Picture", Placement::At({0, 50}, {220, 220}), nullptr);
  picture._img->preserveAspect = true;

  auto& slot = Card(page, "Slot", {350, 50}, {220, 220}).AddComponent<SlotItem>();
  slot.Image = &slot.gameObject().AddComponent<XStaticImage>();
  slot.Image->_img = &MakeImage(slot.gameObject(), "Icon", Placement::At({0, 30}, {120, 120}), nullptr);
  // The key has to match the one passed to Init below, which comes last because it needs both the
  // image and the text in place.
  slot.Image->_spriteKeys = {{"gift", Sprite::Load(Icons[4])}};
  slot.Text = &MakeXText(slot.gameObject(), "Value", Placement::At({0, -70}, {200, 60}), "", 44);
  slot.Init("gift", 20);
}

// Returns the controller for the test to start, since Init needs the complete list of tabs and the
// pager.
MenuTabGroupController& AddTabs(GameObject& page) {
  auto& pager = Card(page, "Pager", {0, -310}, {960, 180}).AddComponent<ScrollSnap>();
  pager.gameObject().AddComponent<Mask>();
  pager.content = &RectTransform::Of(MakeRect(pager.gameObject(), "Content", Placement::Fill()));
  auto& tabs = page.AddComponent<MenuTabGroupController>();
  tabs._horizontalScrollSnap = &pager;
  for (int i = 0; i < 3; ++i) {
    MakeXText(pager.content->gameObject(), "Page", Placement::Fill(), "Page " + std::to_string(i + 1), 64);
    // Centres the three tabs: i of 0, 1 and 2 gives x of -200, 0 and 200.
    XButton& tab = MakeXButton(page, "Tab", Placement::At({(i - 1) * 200.0f, -160}, {180, 90}), "", Palette::Track);
    auto& item = tab.gameObject().AddComponent<MenuTabItemController>();
    item._activeBacground =
        &MakeImage(tab.gameObject(), "Active", Placement::Fill(), Sprite::RoundedRect(36), Palette::Accent)
             .gameObject();
    item._centerImg = &MakeXImage(tab.gameObject(), "Icon", Placement::At({}, {36, 36}), Icons[2]);
    tabs.ListTabButtons.emplace_back(&tab);
  }
  return tabs;
}

void AddLists(GameObject& page) {
  auto& view = Card(page, "Scroll", {0, -550}, {960, 220}).AddComponent<ScrollView>();
  view.gameObject().AddComponent<Mask>();
  // The content starts with no width, fixed at the left edge, and fitWidth lets the row set the
  // width from its cells.
  view.content = &RectTransform::Of(MakeRect(view.gameObject(), "Content", Placement::At({}, {0, 220}, Align::Left)));
  view.content->pivot = Align::Left;
  auto& row = view.content->gameObject().AddComponent<HorizontalLayoutGroup>();
  row.fitWidth = true;

  // This cell is the list's template. It is inactive so that it does not show up on the page
  // beside the items made from it.
  GameObject& cell = MakeRect(page, "Cell", Placement::At({}, {210, 220}));
  cell.SetActive(false);
  auto& list = page.AddComponent<FoodItemList>();
  list._template = &cell.AddComponent<FoodItem>();
  list._template->Icon = &MakeXImage(cell, "Icon", Placement::At({}, {120, 120}), "");
  list._parent = &view.content->gameObject();
  std::vector<Data::Food> foods(Icons.size());
  for (std::size_t i = 0; i < foods.size(); ++i) foods[i].ImagePath = Icons[i];
  // The items have to exist before one of them can be made active.
  list.SetData(foods);
  list.SetActiveItem(1);

  auto& bar = page.AddComponent<ActionBar>();
  bar._layoutGroup =
      &MakeRect(page, "Actions", Placement::At({0, -790}, {960, 130})).AddComponent<HorizontalLayoutGroup>();
  bar._layoutGroup->spacing = 30;
  bar._layoutGroup->childAlignment = Align::Center;
  // An inactive parent hides the templates together, while the bar's own buttons go into its
  // layout group.
  GameObject& templates = MakeRect(page, "Templates", {});
  templates.SetActive(false);
  // The first entry spells out std::pair because the list's type is deduced from it; the second
  // can then be plain braces. A template is added to the bar before a button of its type is asked
  // for.
  for (const auto& [type, sign] : {std::pair{ActionButton::Type::CONFIRM, "✓"}, {ActionButton::Type::CLOSE, "✕"}}) {
    auto& button =
        MakeXButton(templates, "Action", Placement::At({}, {130, 130}), sign).gameObject().AddComponent<ActionButton>();
    button.ActionType = type;
    bar._templates.emplace_back(&button);
    bar.AddButton(type);
  }
}

TEST(Gallery, EveryWidgetWakesAndDrawsWithoutComplaint) {
  HeadlessHost host;
  test_support::StartProfile(host, R"({"TutorialStep":3,"Gold":12,"Silver":3400})");
  // Answers any key with the same word, so the labels need no language data.
  Utils::TextHelper::SetLookup([](const std::string&) { return "Score"; });
  GameObject& page =
      MakeImage(MakeCanvas(nullptr, "Canvas").gameObject(), "Page", Placement::Fill(), nullptr, Palette::Paper)
          .gameObject();
  {
    // Holds back waking until the block ends. The helpers add a component first and set its fields
    // after, so without this it would wake with null pointers.
    const DeferredWake untilWired;
    FishPanel::Make(page, {0, -100});
    AddButtonsAndTexts(page);
    AddBarsAndPictures(page);
    AddLists(page);
  }
  MenuTabGroupController& tabs = AddTabs(page);
  tabs.Init(2);
  tabs.SetCurrentTabActive(1);
  SoftwareDisplay display;
  // The page serves as its own test picture: it is written as a PNG, registered under an asset
  // name and loaded by that name without the extension, which takes the picture through real
  // encoding and decoding.
  display.Draw().SavePng(host.dataFolder() / "page.png");
  AssetStore::Override("Page.png", Files::Read(host.dataFolder() / "page.png"));
  page.GetComponent<XTextImage>()->LoadImage("Page");
  // Gives loading and running animations a second, so errors they log are caught below and the
  // second drawing shows the settled page.
  host.Advance(1);
  display.Draw();

  EXPECT_THAT(host.log().Errors(), testing::IsEmpty());
  EXPECT_EQ(page.GetComponent<FoodItemList>()->Count(), 5);
  EXPECT_TRUE(page.GetComponent<ActionBar>()->FindButton(ActionButton::Type::CLOSE));
  // Saves the last drawing, and writes nothing when the variable is unset.
  if (const char* file = std::getenv("KIVO_GALLERY")) display.SavePng(file);
}

}  // namespace
}  // namespace UI
