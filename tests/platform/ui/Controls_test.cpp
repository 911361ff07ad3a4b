#include <gmock/gmock.h>

#include "platform/testing/HeadlessHost.h"
#include "platform/ui/Builders.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/ScrollSnap.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Action = PointerInput::Action;

constexpr Vec2 Middle{270, 480};

struct Controls : testing::Test {
  HeadlessHost host;
  EventSystem& events = MakeEventSystem();
  GameObject& canvas = MakeCanvas(nullptr, "Canvas").gameObject();

  GameObject& Panel(Vec2 size, Vec2 position = {}) {
    return MakeImage(canvas, "panel", Placement::At(position, size), nullptr).gameObject();
  }
};

TEST_F(Controls, ARectFollowsItsAnchorsPivotAndOffsets) {
  RectTransform& rect = RectTransform::Of(MakeRect(canvas, "rect", {}));
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0, 1};
  rect.SetOffsets({40, -200}, {-40, -20});
  EXPECT_EQ(rect.rect(), (Rect{0, -180, 1000, 180}));
  EXPECT_EQ(Canvas::LocalToScreen(rect), (Vec2{20, 950}));
  rect.SetPosition({30, 900});
  EXPECT_EQ(rect.anchoredPosition, (Vec2{60, -120}));
}

TEST_F(Controls, NestedLayoutsSettleInOneFrameAndSkipInactiveChildren) {
  GameObject& column = MakeRect(canvas, "column", Placement::At({}, {400, 0}));
  auto& vertical = column.AddComponent<VerticalLayoutGroup>();
  vertical.spacing = 10;
  vertical.padding.top = 5;
  vertical.fitHeight = true;
  GameObject& table = MakeRect(column, "grid", Placement::At({}, {320, 0}));
  auto& grid = table.AddComponent<GridLayoutGroup>();
  grid.spacing = {10, 10};
  grid.fitHeight = true;
  for (int i = 0; i < 5; ++i) MakeRect(table, "cell", {}).SetActive(i != 1);
  GameObject& row = MakeRect(column, "row", Placement::At({}, {400, 50}));
  row.AddComponent<HorizontalLayoutGroup>().childAlignment = Align::Right;
  GameObject& item = MakeRect(row, "item", Placement::At({}, {60, 20}));
  host.Step();

  EXPECT_EQ(column.transform().rect().height, 5 + 210 + 10 + 50);
  EXPECT_EQ(RectTransform::Of(table.GetChild(3)).anchoredPosition, (Vec2{270, -50}));
  EXPECT_EQ(RectTransform::Of(table.GetChild(4)).anchoredPosition, (Vec2{50, -160}));
  EXPECT_EQ(RectTransform::Of(row).anchoredPosition, (Vec2{200, -250}));
  EXPECT_EQ(item.transform().localPosition(), (Vec3{170, 0}));
}

TEST_F(Controls, TextBreaksBetweenWordsAndInsideOnesThatAreTooLong) {
  Text& text = MakeText(canvas, "text", Placement::At({}, {260, 100}), "one two three\n\nmmmmmmmm", 48, {});
  EXPECT_THAT(text.lines(), ElementsAre("one two", "three", "", "mmmmm", "mmm"));
  text.rectTransform().sizeDelta.x = 0;
  text.text = "é★";
  EXPECT_THAT(text.lines(), ElementsAre("é", "★"));
  text.wrap = false;
  EXPECT_THAT(text.lines(), ElementsAre("é★"));
}

TEST_F(Controls, AToggleGroupKeepsExactlyOneOn) {
  ToggleGroup& group = canvas.AddComponent<ToggleGroup>();
  Toggle &a = Panel({200, 200}).AddComponent<Toggle>(), &b = Panel({200, 200}, {400, 0}).AddComponent<Toggle>();
  a.group = b.group = &group;
  b.SetIsOn(true);
  std::vector<bool> changes;
  a.onValueChanged.Add([&](bool on) { changes.push_back(on); });
  host.Tap(Middle);
  host.Tap(Middle);
  EXPECT_THAT(changes, ElementsAre(true));
  EXPECT_FALSE(b.isOn());
}

TEST_F(Controls, AnInputFieldEditsWholeCharactersOnlyWhileFocused) {
  InputField& field = Panel({400, 100}).AddComponent<InputField>();
  field.placeholder = &MakeText(field.gameObject(), "hint", Placement::Fill(), "Name", 40, {});
  field.characterLimit = 3;
  const auto type = [&](const char* text) {
    Input::Push(TextInput{text});
    host.Step();
  };
  type("x");
  host.Tap(Middle);
  type("aé★z");
  EXPECT_EQ(field.text(), "aé★");
  host.Press(Key::Backspace);
  host.Tap({5, 5});
  type("x");
  EXPECT_EQ(field.text(), "aé");
  EXPECT_FALSE(field.placeholder->enabled());
}

TEST_F(Controls, AScrollViewFollowsTheFingerCoastsAndSpringsBack) {
  ScrollView& view = Panel({400, 400}).AddComponent<ScrollView>();
  view.horizontal = false;
  view.content = &RectTransform::Of(MakeRect(view.gameObject(), "content", Placement::At({}, {400, 2400})));
  view.SetVerticalNormalizedPosition(1);
  Vec2 reported;
  view.onValueChanged.Add([&](Vec2 position) { reported = position; });

  host.Pointer(Action::Down, Middle);
  host.Pointer(Action::Move, Middle + Vec2{40, -80});
  EXPECT_THAT(reported.y, testing::AllOf(testing::Gt(1), testing::Lt(1.08f)));
  host.Step(30);
  host.Pointer(Action::Up, Middle + Vec2{40, -80});
  host.Advance(1);
  EXPECT_EQ(reported, (Vec2{0, 1}));

  host.Drag(Middle, Middle + Vec2{0, 100}, 10);
  EXPECT_NEAR(reported.y, 0.9f, 0.02f);
  host.Advance(6);
  EXPECT_LT(reported.y, 0.75f);
  EXPECT_EQ(view.velocity, Vec2{});
}

TEST_F(Controls, APagerTurnsOnASwipeAndStaysInsideItsPages) {
  ScrollSnap& pager = Panel({800, 400}).AddComponent<ScrollSnap>();
  pager.content = &RectTransform::Of(MakeRect(pager.gameObject(), "content", Placement::Fill()));
  for (int i = 0; i < 3; ++i) MakeRect(pager.content->gameObject(), "page", Placement::Fill());
  std::vector<int> pages;
  pager.onPageChanged.Add([&](int page) { pages.push_back(page); });
  const auto swipe = [&](float pixels) {
    host.Drag(Middle, Middle + Vec2{pixels, 0});
    host.Advance(1);
  };
  for (const float pixels : {100, -30, -100, -100, -100}) swipe(pixels);
  EXPECT_EQ(Canvas::LocalToScreen(pager.content->gameObject().GetChild(2).transform()), Middle);
  pager.scrollEnabled = false;
  swipe(100);
  pager.GoToPage(3);
  pager.GoToPage(0);
  EXPECT_THAT(pages, ElementsAre(1, 2, 0));
}

}  // namespace
}  // namespace engine
