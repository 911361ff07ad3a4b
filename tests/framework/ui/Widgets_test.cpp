/*
 * Builds widgets by hand on a headless canvas, drives them with taps, drags and frame steps, and
 * checks what they show and report. The fixture supplies the audio player, event system and canvas
 * that the widgets work with, and most callbacks end up in its calls list, where order and repeats
 * are compared. Widgets are wired through their fields, so those that need their fields on waking
 * are added under a DeferredWake.
 */
#include <gmock/gmock.h>

#include "framework/ui/DotProgressBar.h"
#include "framework/ui/LanguagePopup.h"
#include "framework/ui/LuckyDrawLight.h"
#include "framework/ui/MenuTabGroupController.h"
#include "framework/ui/ShopButton.h"
#include "framework/ui/SlotItem.h"
#include "framework/ui/WidgetBuilders.h"
#include "framework/ui/XLabel.h"
#include "framework/ui/XList.h"
#include "framework/ui/XNumberLabel.h"
#include "framework/ui/XTextImage.h"
#include "framework/utils/AutoScroll.h"
#include "framework/utils/TextHelper.h"
#include "platform/assets/AssetStore.h"
#include "platform/device/Screen.h"
#include "platform/files/Files.h"
#include "platform/render/SoftwareDisplay.h"
#include "platform/testing/HeadlessHost.h"
#include "tests/support/TestAudio.h"

namespace UI {
namespace {

using namespace engine;
using testing::ElementsAre;

constexpr Placement Middle = Placement::At({}, {200, 200});

struct Widgets : testing::Test {
  std::vector<std::string> calls;
  HeadlessHost host;
  AudioPlayer& audio = InstallAudioPlayer();
  EventSystem& events = MakeEventSystem();
  GameObject& canvas = MakeCanvas(nullptr, "Canvas").gameObject();

  // Goes through screen coordinates and the host's input, so whatever covers the widget at that
  // point would take the tap.
  void Tap(const Component& widget) { host.Tap(Canvas::LocalToScreen(widget.transform())); }
  // Slots are 220 apart and 200 wide, so neighbours keep a gap of 20 and a tap hits one of them:
  // the centres for 0, 1 and 2 are at x -400, -180 and 40.
  static Placement Slot(int index) { return Placement::At({index * 220.0f - 400, 600}, {200, 200}); }
};

TEST_F(Widgets, ADisabledButtonStillSoundsAndReportsTheTapApart) {
  XButton& button = MakeXButton(canvas, "Play", Middle, "Play");
  const Delegate<XButton&> clicked = [this](XButton&) { calls.push_back("clicked"); };
  button.OnClicked.Add(clicked);
  // Added twice on purpose: one tap then reports "clicked" twice.
  button.OnClicked.Add(clicked);
  button.OnDisableClicked.Add([this](XButton&) { calls.push_back("disabled"); });
  Tap(button);
  button.SetEnable(false);
  Tap(button);
  // With no sprites set, disabling turns off the inner button's interactable flag, yet the tap
  // before this line was still reported as disabled.
  EXPECT_FALSE(button._optButton->interactable);
  button.RemoveAllListeners();
  Tap(button);
  EXPECT_THAT(calls, ElementsAre("clicked", "clicked", "disabled"));
  // The third tap found no listeners but still sounded.
  EXPECT_EQ(TimesPlayed("button_clicked"), 3);

  button.SetEnable(true);
  button._optSpriteNormal = Sprite::Square();
  button._optSpriteDisable = Sprite::Circle();
  button.SetEnable(false);
  // Once both sprites are set, the disabled state is shown by the sprite and the inner button
  // stays interactable.
  EXPECT_TRUE(button._optButton->interactable);
  EXPECT_EQ(button._optButton->image->sprite, button._optSpriteDisable);
}

TEST_F(Widgets, TheNumberLabelCountsUpButJumpsDown) {
  XText& text = MakeXText(canvas, "Number", Middle, "", 40);
  auto& label = canvas.AddComponent<XNumberLabel>();
  label.Label = &text;
  label.Init(100);
  label.Set(250, true);
  host.Step();
  EXPECT_EQ(text.Value(), "102");
  // A new target during a count first completes the old one, so the text jumps to 250 and counts
  // on from there.
  label.Set(300, true);
  EXPECT_EQ(text.Value(), "250");
  host.Step(121);
  EXPECT_EQ(text.Value(), "300");

  // Downwards there are no steps in between: 300 stays for the whole wait, then 50 replaces it at
  // once.
  label.Set(50, true);
  host.Step(119);
  EXPECT_EQ(text.Value(), "300");
  host.Step(4);
  EXPECT_EQ(text.Value(), "50");

  // The call without animation must also stop the count to 90, or the text would climb again
  // during the next three seconds.
  label.Set(90, true);
  label.Set(50, false);
  host.Advance(3);
  EXPECT_EQ(text.Value(), "50");
}

TEST_F(Widgets, AKeyWithoutATextOrSpriteFailsAndChangesNothing) {
  Utils::TextHelper::SetLookup([](const std::string& key) { return key == "hello" ? "Hello" : ""; });
  Handle<XLabel> label;
  {
    // Holds back the label's waking until the block ends, when its text element, key and
    // upper-case flag are in place.
    const DeferredWake untilWired;
    label = &canvas.AddComponent<XLabel>();
    label->_text = &MakeText(canvas, "Label", Middle, "", 40, {});
    label->_value = "hello";
    label->_isUpcase = true;
  }
  EXPECT_THROW(label->SetValue("absent"), InvalidStateError);
  EXPECT_EQ(label->_text->text, "HELLO");

  auto& slot = canvas.AddComponent<SlotItem>();
  slot.Text = &MakeXText(canvas, "Value", Middle, "", 40);
  slot.Image = &canvas.AddComponent<XStaticImage>();
  slot.Image->_img = &MakeImage(canvas, "Icon", Middle, nullptr);
  slot.Image->_spriteKeys = {{"gold", Sprite::Circle()}};
  slot.Init("gold", 5);
  // Sprite keys are case-sensitive. The missing sprite has to be noticed before the text is
  // written, or the slot would show 9 beside the old icon.
  EXPECT_THROW(slot.Init("Gold", 9), InvalidStateError);
  EXPECT_EQ(slot.Text->Value(), "5");
  EXPECT_TRUE(slot.Image->_img->sprite);

  canvas.AddComponent<XText>();
  // A missing text element is logged as an error and not thrown.
  EXPECT_TRUE(host.log().Contains(LogLevel::Error, "no text element"));
}

TEST_F(Widgets, ATextImageTakesTheDecodedSizeAndFreesWhatItReplaces) {
  // A picture of the display itself, so its decoded size can be compared with the screen size.
  SoftwareDisplay().Draw().SavePng(host.dataFolder() / "picture.png");
  AssetStore::Override("Wallpaper.bytes", Files::Read(host.dataFolder() / "picture.png"));
  auto& picture = canvas.AddComponent<XTextImage>();
  picture._img = &MakeImage(canvas, "Picture", Middle, nullptr);
  // A deliberately wrong size, which the decoded one must replace.
  picture.Width = picture.Height = 1;
  const auto load = [&](const char* path) {
    picture.LoadImage(path);
    host.Step();
    // A weak pointer watches the texture without keeping it alive, so expired() tells that the
    // widget has let go of it.
    return std::weak_ptr(picture._img->sprite->texture);
  };
  const auto first = load("Wallpaper"), second = load("Wallpaper");
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(picture._img->sprite->pixelSize(), Screen::size());
  // A path that can't be loaded leaves the current texture in place.
  EXPECT_EQ(load("Absent").lock(), second.lock());

  picture.LoadImage("Wallpaper");
  // Shut down while the load is still pending: the step that follows must not bring a picture
  // back.
  picture.Shutdown();
  host.Step();
  EXPECT_TRUE(second.expired());
  EXPECT_FALSE(picture._img->sprite);
}

TEST_F(Widgets, AToggleShowsItsStateAndCanBeMuted) {
  XToggle& toggle = MakeXToggle(canvas, "Sound", Middle, Sprite::Circle(), nullptr);
  toggle.OnChange.Add([this](bool on, XToggle&) { calls.push_back(on ? "on" : "off"); });
  toggle.EnableEvent(false);
  // While muted, the toggle changes its icon but reports nothing, so "off" from the later tap is
  // the sole entry.
  toggle.SetIsOn(true);
  EXPECT_TRUE(toggle._icon->enabled());
  toggle.EnableEvent(true);
  Tap(toggle);
  EXPECT_FALSE(toggle._icon->enabled());
  EXPECT_THAT(calls, ElementsAre("off"));
}

TEST_F(Widgets, TheLanguagePopupKeepsExactlyOneLanguageOn) {
  auto& popup = canvas.AddComponent<LanguagePopup>();
  popup.CloseBtn = &MakeXButton(canvas, "Close", Middle, "X");
  XToggle &vi = MakeXToggle(canvas, "VI", Slot(0), nullptr, nullptr),
          &en = MakeXToggle(canvas, "EN", Slot(1), nullptr, nullptr);
  popup.LanguageToggles = {&vi, &en};
  popup.OnLanguageChanged = [this](const std::string& code) { calls.push_back(code); };
  popup.Init();
  Tap(vi);
  // Tapping the language that is already on must not switch it off, though it is reported again.
  Tap(vi);
  EXPECT_THAT(calls, ElementsAre("vi", "vi"));
  EXPECT_TRUE(vi.IsOn() && !en.IsOn());
}

// Makes the two inherited methods public so the test can call them.
struct ShopList : XList<ShopButton> {
  using XList::addItem;
  using XList::removeAllItems;
};

TEST_F(Widgets, AListClonesWorkingItemsAndRemovesThemLastFirst) {
  auto& list = canvas.AddComponent<ShopList>();
  XButton& button = MakeXButton(canvas, "Template", Middle, "Buy");
  // The template stays inactive, while its clones must come out active and tappable.
  button.gameObject().SetActive(false);
  list._template = &button.gameObject().AddComponent<ShopButton>();
  list._template->Button = &button;
  list._parent = &canvas;
  // One delegate serves both events, so clicks and removals share a list: "1" from the tap, then
  // "2", "1", "0" from the removal.
  const Delegate<ShopButton&> note = [this](ShopButton& item) { calls.push_back(item.Key); };
  list.OnItemRemoved.Add(note);
  for (int i = 0; i < 3; ++i) {
    ShopButton& item = list.addItem();
    item.Key = std::to_string(i);
    item.OnClick.Add(note);
    RectTransform::Of(item).anchoredPosition = Slot(i).position;
  }
  Tap(list.GetItem(1));
  list.removeAllItems();
  host.Step();
  EXPECT_THAT(calls, ElementsAre("1", "2", "1", "0"));
  // The template is the one child left.
  EXPECT_EQ(canvas.childCount(), 1);
  EXPECT_THROW(list.GetItem(0), OutOfRangeError);
}

TEST_F(Widgets, ProgressBarsShowWholePercentsAndDots) {
  ProgressBar& bar = MakeProgressBar(canvas, "Bar", {});
  const struct {
    int done, target;
    float width;
  } cases[] = {{3, 10, 121.8f}, {12, 10, 487.2f}, {2, 3, 267.96f}, {29, 100, 117.74f}, {5, 0, 0}};
  for (const auto& c : cases) {
    bar.Init(c.done, c.target);
    EXPECT_NEAR(bar._rect->rect().width, c.width, 0.01f) << bar._progressText->Value();
  }
  EXPECT_EQ(bar._progressText->Value(), "5/0");

  auto& dots = canvas.AddComponent<DotProgressBar>();
  for (int i = 0; i < 4; ++i) dots._imgs.emplace_back(&MakeImage(canvas, "Dot", Middle, nullptr));
  // The value counts dots: 2.5 fills two and half of the third. The leftover 0.005 further down is
  // too small to show and leaves the third empty.
  dots.Init(2.5f);
  EXPECT_EQ(dots._imgs[2]->fillAmount, 0.5f);
  dots.UpdateValue(2.005f);
  EXPECT_EQ(dots._imgs[1]->fillAmount, 1);
  EXPECT_EQ(dots._imgs[2]->fillAmount, 0);
}

TEST_F(Widgets, TabsAndPagerMoveTogetherWithinTheLimit) {
  auto& tabs = canvas.AddComponent<MenuTabGroupController>();
  auto& pager =
      MakeImage(canvas, "Pager", Placement::At({}, {800, 400}), nullptr).gameObject().AddComponent<ScrollSnap>();
  pager.content = &RectTransform::Of(MakeRect(pager.gameObject(), "Content", Placement::Fill()));
  tabs._horizontalScrollSnap = &pager;
  for (int i = 0; i < 3; ++i) {
    MakeRect(pager.content->gameObject(), "Page", Placement::Fill());
    GameObject& tab = tabs.ListTabButtons.emplace_back(&MakeXButton(canvas, "Tab", Slot(i), ""))->gameObject();
    tab.AddComponent<MenuTabItemController>()._centerImg = &MakeXImage(tab, "Icon", Placement::Fill(), "");
  }
  std::vector<int> selected;
  tabs.OnTabSelected = [&](int index) { selected.push_back(index); };
  tabs.Init(1);
  // A repeated Init must not add reports, and neither must choosing the current tab again: 0
  // appears once in the list.
  tabs.Init(1);
  tabs.SetCurrentTabActive(0);
  tabs.SetCurrentTabActive(0);
  // This jump from tab 0 to tab 2 is not reported; the 2 in the list comes from the drag.
  Tap(*tabs.ListTabButtons[2]);
  Tap(*tabs.ListTabButtons[1]);
  EXPECT_EQ(pager.currentPage(), 1);
  // The page number changes at once, but the pager needs time to come to rest before it is
  // dragged.
  host.Advance(1);
  host.Drag({350, 480}, {200, 480});
  tabs.EnableScroll(false);
  // With scrolling disabled, a tap on a tab selects nothing.
  Tap(*tabs.ListTabButtons[0]);
  EXPECT_THAT(selected, ElementsAre(0, 1, 2));
}

TEST_F(Widgets, TheLuckyDrawLightsBlinkInTurnAndStartOver) {
  auto& lights = canvas.AddComponent<LuckyDrawLight>();
  lights._white = &MakeRect(canvas, "White", Middle);
  lights._yellow = &MakeRect(canvas, "Yellow", Middle);
  lights.Play();
  // Moves a quarter second in, so that samples taken every half second fall between changes and
  // not on them.
  host.Advance(0.25);
  std::string seen;
  for (int beat = 0; beat < 16; ++beat, host.Advance(0.5))
    seen += "-wyB"[lights._white->activeSelf() + 2 * lights._yellow->activeSelf()];
  EXPECT_EQ(seen, "ywywywywywBBBywy");
}

TEST_F(Widgets, AutoScrollRollsUntilThePlayerDrags) {
  auto& view = MakeImage(canvas, "View", Middle, nullptr).gameObject().AddComponent<ScrollView>();
  view.content = &RectTransform::Of(MakeRect(view.gameObject(), "Content", Placement::At({}, {200, 1200})));
  Handle<AutoScroll> scroller;
  {
    const DeferredWake untilWired;
    scroller = &canvas.AddComponent<AutoScroll>();
    scroller->scrollView = &view;
  }
  host.Step(100);
  // Content of 1200 in a view of 200 leaves 1000 to scroll, so 0.1 of the position is 100 units.
  EXPECT_NEAR(view.normalizedPosition().y, 0.9f, 1e-3);
  host.Drag({270, 480}, {270, 500});
  EXPECT_FALSE(scroller->isScroll);
}

}  // namespace
}  // namespace UI
