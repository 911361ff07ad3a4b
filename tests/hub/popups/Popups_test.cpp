/*
 * Opens each popup over a plain bottom screen, taps its buttons and checks what it shows, which
 * callbacks run and whether it closes. The data record passed at opening fills the popup; opening
 * it again without one shows what is kept from the previous visit. Several tests also count click
 * handlers, because a handler left behind by one visit would run again in the next. Animations run
 * on the host's clock, so time must be advanced after each opening and closing before the top
 * screen is read.
 */
#include <gmock/gmock.h>

#include "framework/scenes/SceneManager.h"
#include "framework/scenes/ScreenBuilder.h"
#include "hub/popups/ClaimReward.h"
#include "hub/popups/ClaimRewardItem.h"
#include "hub/popups/MessageBox.h"
#include "hub/popups/ReceiveReward.h"
#include "hub/popups/UnlockPlayground.h"
#include "hub/popups/YesNoController.h"
#include "framework/ui/WidgetBuilders.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Canvas.h"
#include "tests/support/PlayerProfile.h"
#include "tests/support/Shot.h"
#include "tests/support/TestAudio.h"

namespace Scenes::Popups {
namespace {

using namespace engine;
using testing::IsEmpty;
using Screens = Qx::SceneManager;

// An empty screen that stays underneath: when it is on top again, the popup has really closed.
struct Below : Qx::Controller {
  std::string SceneName() const override { return "Below"; }
};

struct PopupsTest : testing::Test {
  // The host, audio and profile members are already built when this body runs, so the scenes can
  // be registered and opened at once.
  PopupsTest() {
    SceneLoader::Register("Below", [] { Qx::BuildScreen<Below>(); });
    SceneLoader::Register("ReceiveReward", ReceiveReward::Build);
    SceneLoader::Register("UnlockPlayground", UnlockPlayground::Build);
    SceneLoader::Register("MessageBox", MessageBox::Build);
    SceneLoader::Register("YesNo", YesNoController::Build);
    SceneLoader::Register("ClaimReward", ClaimReward::Build);
    Screens::Scene("Below", true);
    host.Advance(1);
  }
  // Opens by name and returns the popup as T. The second of waiting covers the opening animation;
  // a wrong type or another screen on top throws, so no test goes on with a null reference.
  // Passing Qx::Controller as T accepts whichever popup is on top.
  template <class T>
  T& Open(const std::string& name, Qx::DataPtr data = nullptr) {
    Screens::View(name, false, true, std::move(data));
    host.Advance(1);
    auto* popup = dynamic_cast<T*>(Screens::Top());
    if (!popup) throw InvalidStateError(name + " is not on top");
    return *popup;
  }
  // Taps the widget's place on the screen instead of calling its handler, so the tap takes the
  // same route as a player's. The second afterwards lets a closing popup finish.
  void Tap(const Component& widget) {
    host.Tap(Canvas::LocalToScreen(widget.transform()));
    host.Advance(1);
  }
  // Looks at the whole chain of parents, so a widget inside a hidden panel counts as not shown.
  static bool Shown(const Component& widget) { return widget.gameObject().activeInHierarchy(); }
  static std::string TopName() { return Screens::Top()->SceneName(); }

  HeadlessHost host;
  AudioPlayer& audio = InstallAudioPlayer();
  Profile::ProfileService& profile = test_support::StartProfile(host, R"({"TutorialStep":3})");
};

TEST_F(PopupsTest, ReceiveRewardShowsEachIconAndHidesAZeroAmount) {
  for (const char* id : {"luckydraw001", "luckydraw002", "luckydraw003", "luckydraw004", "luckydraw005",
                         "luckydraw006", "luckydraw007", "luckydraw008", "extra_life", "double_coin", "shop_p3"}) {
    // Zero goes first, so the opening with 3000 also has to bring back the label that the one
    // before it hid.
    for (const int value : {0, 3000}) {
      auto& popup = Open<ReceiveReward>("ReceiveReward", std::make_shared<ReceiveReward::ReceiveRewardData>(id, value));
      EXPECT_TRUE(popup.IconImage->_img->sprite) << id;
      EXPECT_EQ(Shown(*popup.GoldText), value != 0) << id;
      if (value) {
        EXPECT_EQ(popup.GoldText->Value(), "x3000");
        if (std::string(id) == "shop_p3") test_support::Shot("gacha-popup-receive-reward");
      }
      Tap(*popup.CloseBtn);
      ASSERT_EQ(TopName(), "Below") << id;
    }
  }
  EXPECT_THAT(host.log().Errors(), IsEmpty());
}

TEST_F(PopupsTest, ReceiveRewardRunsTheOpenersCloseHandlerAfterItsOwnAndKeepsItsViewWithoutARecord) {
  std::vector<std::string> order;
  Handle<ReceiveReward> opened;
  const auto data = std::make_shared<ReceiveReward::ReceiveRewardData>("luckydraw007", 5);
  data->OnShown = [&](Qx::Controller& popup) {
    // Added while the popup is being shown, so this handler comes after the popup's own. It
    // records whether ReceiveReward is still on top when it runs, which tells whether the popup's
    // own handler has already begun the close.
    static_cast<ReceiveReward&>(popup).CloseBtn->OnClicked.Add([&](UI::XButton&) {
      order.push_back(Screens::Top() && Screens::Top()->SceneName() == "ReceiveReward" ? "opener before the close" : "opener after the close began");
    });
  };
  auto& popup = Open<ReceiveReward>("ReceiveReward", data);
  Tap(*popup.CloseBtn);
  EXPECT_THAT(order, testing::ElementsAre("opener after the close began"));

  auto& again = Open<ReceiveReward>("ReceiveReward");
  // No record this time, so the amount of the last visit stays: 5 is still shown as "x5".
  EXPECT_EQ(again.GoldText->Value(), "x5");
  // The one handler left is the popup's own. With the opener's still attached the count would be
  // 2, and a tap would write to that opener's variables.
  EXPECT_EQ(again.CloseBtn->OnClicked.Count(), 1u) << "the opener's handler went with the last visit";
  Tap(*again.CloseBtn);
  EXPECT_EQ(TopName(), "Below");
}

TEST_F(PopupsTest, AnUnknownRewardIsReportedAndThePopupStillCloses) {
  auto& popup = Open<ReceiveReward>("ReceiveReward", std::make_shared<ReceiveReward::ReceiveRewardData>("gems", 1));
  // The error has to name the unknown id, and the popup must stay usable so the player is not
  // stuck behind it.
  EXPECT_THAT(host.log().Errors(), testing::Contains(testing::HasSubstr("gems")));
  Tap(*popup.CloseBtn);
  EXPECT_EQ(TopName(), "Below");
}

TEST_F(PopupsTest, MessageBoxShowsOneButtonAndEitherCloses) {
  for (const bool ok : {false, true}) {
    auto& box = Open<MessageBox>("MessageBox", std::make_shared<MessageBox::MessageBoxData>("Title", "Text", ok));
    EXPECT_EQ(box.Title->Value(), "Title");
    EXPECT_EQ(box.Msg->Value(), "Text");
    EXPECT_EQ(Shown(*box.OKBt), ok);
    EXPECT_EQ(Shown(*box.CloseBt), !ok);
    test_support::Shot(ok ? "gacha-popup-message-ok" : "gacha-popup-message-close");
    Tap(ok ? *box.OKBt : *box.CloseBt);
    EXPECT_EQ(TopName(), "Below") << ok;
    // The box can still be read after closing. Both buttons must have dropped their handlers, or
    // each opening would add another and one tap would run several.
    EXPECT_EQ(box.OKBt->OnClicked.Count() + box.CloseBt->OnClicked.Count(), 0u);
  }
}

TEST_F(PopupsTest, NoPopupHearsTheBackKeyAndAMissingRecordIsOnlyLogged) {
  // These two log one error each when opened without a record, which makes the 2 checked below.
  for (const char* name : {"MessageBox", "UnlockPlayground"}) {
    Open<Qx::Controller>(name);
    host.Press(Key::Back);
    host.Advance(0.5);
    EXPECT_EQ(TopName(), name);
    // Closed from code, because the back key has just been shown to do nothing.
    Screens::Close(false);
    host.Advance(0.5);
  }
  EXPECT_EQ(host.log().Errors().size(), 2u);
  for (const char* name : {"ReceiveReward", "YesNo", "ClaimReward"}) {
    Open<Qx::Controller>(name);
    host.Press(Key::Back);
    host.Advance(0.5);
    EXPECT_EQ(TopName(), name);
    Screens::Close(false);
    host.Advance(0.5);
  }
  // Still 2: the three popups of the second loop accept a missing record without logging.
  EXPECT_EQ(host.log().Errors().size(), 2u);
}

TEST_F(PopupsTest, UnlockPlaygroundTurnsTheLockAfterAMomentWithABriefEffect) {
  auto& popup = Open<UnlockPlayground>("UnlockPlayground", std::make_shared<UnlockPlayground::UnlockPlaygroundData>(1));
  EXPECT_EQ(popup.Msg->Value(), "You have unlocked " + G::DataService()->GetPlaygroundById(1).Name + "!");
  // Opened at 0, shown 0.25 s later after its animation; the effect waits 0.7 s from there.
  const float shownAt = Time::time() - 1;
  // Counts the children anew at each call, so the same lambda sees the effect appear and later go.
  const auto effects = [&] { return popup.EffectParent->gameObject().childCount(); };
  EXPECT_TRUE(Shown(*popup.LockIcon) && !Shown(*popup.UnlockIcon));
  host.Advance(shownAt + 0.25 + 0.7 - Time::time() - 0.05);
  EXPECT_TRUE(Shown(*popup.LockIcon)) << Time::time();
  host.Advance(0.1);
  EXPECT_TRUE(!Shown(*popup.LockIcon) && Shown(*popup.UnlockIcon));
  EXPECT_EQ(effects(), 1);
  host.Advance(0.3);
  test_support::Shot("gacha-popup-unlock-playground");
  // Together with the 0.3 above, this is 2.4 s after the effect was first seen, and it is still
  // there; another 0.2 s on, at 2.6, it is gone.
  host.Advance(2.1);
  EXPECT_EQ(effects(), 1);
  host.Advance(0.2);
  EXPECT_EQ(effects(), 0);
  Tap(*popup.OKBt);
  EXPECT_EQ(TopName(), "Below");
  EXPECT_EQ(popup.OKBt->OnClicked.Count(), 0u);
}

TEST_F(PopupsTest, YesNoCallsTheOpenerBackAndLeavesTheClosingToIt) {
  int yes = 0, no = 0;
  auto data = std::make_shared<YesNoController::Data>();
  data->Title = "Leave?";
  data->Description = "Your game is saved.";
  data->ImagePath = "Images/Kivo";
  // Only Yes gets a callback, so the tap on No below checks that an empty callback is passed over
  // without a call.
  data->OnYes = [&] { ++yes; };
  auto& box = Open<YesNoController>("YesNo", data);
  EXPECT_TRUE(box.Image->_image->sprite);
  test_support::Shot("gacha-popup-yes-no");
  Tap(*box.YesBtn);
  Tap(*box.NoBtn);
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 0) << "no No callback was given";
  EXPECT_EQ(TopName(), "YesNo");
  // The popup leaves closing to its opener, so the test plays that part here.
  Screens::Close(false);
  host.Advance(0.5);

  auto& again = Open<YesNoController>("YesNo");
  EXPECT_EQ(again.Title->Value(), "Leave?");
  Tap(*again.YesBtn);
  // One more tap takes the count from 1 to 2. Had the second opening bound the handler twice, it
  // would be 3.
  EXPECT_EQ(yes, 2) << "the record of the last opening stays bound";
  EXPECT_EQ(again.YesBtn->OnClicked.Count(), 1u);
}

TEST_F(PopupsTest, ClaimRewardTakesRowsAwayAndClosesWithTheLast) {
  auto& popup = Open<ClaimReward>("ClaimReward");
  test_support::Shot("gacha-popup-claim-reward");
  popup.AnimClaim();
  host.Advance(0.5);
  EXPECT_EQ(TopName(), "ClaimReward") << "with no rows nothing happens";

  popup.ListItemData.resize(2);
  popup.ListItemData[0].Id = "a";
  // The fraction is cut off and not rounded: 12.9 gives 12. An id that is not in the list gives 0.
  popup.ListItemData[0].RewardAmount = 12.9f;
  popup.ListItemData[1].Id = "b";
  EXPECT_EQ(popup.GetRewardAmountById("a"), 12);
  EXPECT_EQ(popup.GetRewardAmountById("c"), 0);

  // A handle turns false once its object is destroyed, so the test can ask about rows that are
  // already gone.
  std::vector<Handle<GameObject>> rows;
  for (int row = 0; row < 2; ++row) rows.emplace_back(&GameObject::Create("Row", &popup.gameObject()));
  popup.listClaimRewardItem = rows;
  popup.AnimClaim();
  host.Step();
  // Rows go from the end of the list: the first call removes rows[1] and the popup stays, the
  // second removes rows[0] and closes it.
  EXPECT_TRUE(rows[0] && !rows[1]);
  EXPECT_EQ(TopName(), "ClaimReward");
  popup.AnimClaim();
  host.Advance(0.5);
  EXPECT_FALSE(rows[0]);
  EXPECT_EQ(TopName(), "Below");
}

TEST(ClaimRewardItem, ShowsEachAmountInItsOwnLabelAndTheLikeState) {
  HeadlessHost host;
  GameObject& canvas = MakeCanvas(nullptr, "Canvas").gameObject();
  const DeferredWake untilWired;
  // The item is put together by hand: its widgets are assigned one by one after it is added, and
  // SetStatusItem needs them in place.
  auto& item = canvas.AddComponent<ClaimRewardItem>();
  const auto text = [&](const char* name) { return &MakeText(canvas, name, Placement::Fill(), "", 40, {}); };
  item.lbItemName = text("Name");
  item.lbCoinGold = text("Gold");
  item.lbCoinSliver = text("Silver");
  item.imgStatusLike = &MakeImage(canvas, "Like", Placement::Fill(), nullptr);
  item.ButtonVideo = &MakeButton(canvas, "Video", Placement::Fill(), Sprite::Square());
  item.imgItem = &UI::MakeXImage(canvas, "Item", Placement::Fill(), "");
  item.TextureLike = Sprite::Load("Images/Icons/Star");

  // Gold and silver get different amounts, 3 and 40, so swapped labels would show. The last
  // argument is the like state: 1 puts the star on the image, while 0 switches off both that image
  // and the video button's.
  item.SetStatusItem("sofa", "Sofa", 3, 40, "Images/Kivo", 1);
  EXPECT_EQ(item.lbCoinGold->text, "3");
  EXPECT_EQ(item.lbCoinSliver->text, "40");
  EXPECT_EQ(item.imgStatusLike->sprite, item.TextureLike);
  EXPECT_TRUE(item.imgItem->_image->sprite);
  item.SetStatusItem("sofa", "Sofa", 3, 40, "Images/Kivo", 0);
  EXPECT_FALSE(item.imgStatusLike->enabled() || item.ButtonVideo->image->enabled());
  EXPECT_EQ(item.statusLike, 0);
}

}  // namespace
}  // namespace Scenes::Popups
