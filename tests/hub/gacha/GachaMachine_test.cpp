/*
 * Plays the gacha screen from the tap on Spin to the result and beyond, on a headless host with a
 * profile given as JSON. Open must come first in each screen test, since it loads the profile and
 * sets the gacha handle that the other helpers use. Spin returns the time of the tap, and
 * AdvanceTo measures the later steps from it. The sticker and the costs are settled in the profile
 * at the tap, while the screen shows them seconds later, so many tests compare the two. Where the
 * outcome of the draw matters, the random generator is seeded just before it.
 */
#include "hub/gacha/GachaMachine.h"

#include <gmock/gmock.h>

#include <cmath>

#include "framework/scenes/ScreenBuilder.h"
#include "framework/utils/XRandom.h"
#include "hub/popups/MessageBox.h"
#include "hub/popups/UnlockPlayground.h"
#include "hub/scenes/PlaygroundData.h"
#include "hub/tutorial/TutorialController.h"
#include "platform/device/Screen.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Canvas.h"
#include "tests/support/AdsTestKit.h"
#include "tests/support/PlayerProfile.h"
#include "tests/support/Screens.h"
#include "tests/support/Shot.h"
#include "tests/support/TestAudio.h"

namespace Gacha {
namespace {

using namespace engine;
using testing::IsEmpty;
using Screens = Qx::SceneManager;

// Takes the place of the Playground and Shop screens. The tests only need to see which scene is on
// top and, for Playground, which data it was given.
struct StandIn : Qx::Controller {
  explicit StandIn(std::string sceneName) : name(std::move(sceneName)) {}
  std::string SceneName() const override { return name; }
  std::string name;
};

// A seed after which the first Range(0, 100) gives `draw`.
std::uint32_t SeedForDraw(int draw) {
  // Tries seeds from 1 upwards with no upper limit, so a draw that the range cannot give would
  // loop forever. The callers pass values from 0 to 99.
  for (std::uint32_t seed = 1;; ++seed) {
    Utils::XRandom::Seed(seed);
    // The comparison uses up the draw, so the caller has to seed again with the result before the
    // code under test draws.
    if (Utils::XRandom::Range(0, 100) == draw) return seed;
  }
}

// `owned` stickers of playground 0, from id 1 on, as profile JSON.
std::string Owned(int owned) {
  // Owned(2) gives [{"Id":1,"PlaygroundId":0},{"Id":2,"PlaygroundId":0}], and Owned(0) gives an
  // empty array.
  std::string list;
  for (int id = 1; id <= owned; ++id)
    list += (list.empty() ? "" : ",") + std::string(R"({"Id":)") + std::to_string(id) + R"(,"PlaygroundId":0})";
  return "[" + list + "]";
}

struct GachaTest : testing::Test {
  GachaTest() {
    // The scenes must be registered before Open or a tap asks for them by name.
    SceneLoader::Register("Gacha", GachaMachine::Build);
    SceneLoader::Register("MessageBox", Scenes::Popups::MessageBox::Build);
    SceneLoader::Register("UnlockPlayground", Scenes::Popups::UnlockPlayground::Build);
    for (const char* name : {"Playground", "Shop"})
      SceneLoader::Register(name, [name] { Qx::BuildScreen<StandIn>(name); });
  }
  GachaMachine& Open(const std::string& profileJson, int playgroundId = 0) {
    test_support::StartProfile(host, profileJson);
    Screens::Scene("Gacha", true, std::make_shared<GachaMachine::GachaMachineData>(playgroundId));
    test_support::SettleScreens(host);
    // The cast gives null when another screen is on top. Throwing here stops the test at its cause
    // instead of at a later use of an empty handle.
    gacha = dynamic_cast<GachaMachine*>(Screens::Top());
    if (!gacha) throw InvalidStateError("the gacha is not on top");
    return *gacha;
  }
  // Goes through the host's input at the widget's place on the screen rather than calling its
  // handler, so whether the button reacts at that moment is part of the test.
  void Tap(const Component& widget) { host.Tap(Canvas::LocalToScreen(widget.transform())); }
  // Taps Spin and returns the game time of the tap.
  float Spin() {
    // The time is returned even when the tap starts no spin, as with too few silver fish.
    Tap(*gacha->ButtonSpin);
    return Time::time();
  }
  // Steps whole frames, so it can stop up to a frame late, and it does nothing if the moment has
  // already passed. The timing checks therefore keep some distance from the moment they test.
  void AdvanceTo(float spunAt, float seconds) {
    while (Time::time() < spunAt + seconds) host.Step();
  }
  static bool Shown(const Component& widget) { return widget.gameObject().activeInHierarchy(); }
  Profile::ProfileService& profile() { return *G::ProfileService(); }

  HeadlessHost host;
  AudioPlayer& audio = InstallAudioPlayer();
  Framework::Interface::Ads::IAdsService& ads = AdsTestKit::Install(host);
  Handle<GachaMachine> gacha;
};

// The rows sit on both sides of each step. Playground 0 drops to 60, 30 and 20 percent at 5, 10
// and 13 owned stickers; playgrounds 1 and 2 drop to 50, 30, 20 and 10 at 3, 7, 11 and 13.
TEST(GachaOdds, TheChanceOfANewStickerFallsWithTheCollection) {
  const struct {
    int playground, owned, chance;
  } table[] = {{0, 0, 100}, {0, 4, 100}, {0, 5, 60},  {0, 9, 60},  {0, 10, 30}, {0, 12, 30}, {0, 13, 20},
               {0, 15, 20}, {1, 2, 100}, {1, 3, 50},  {2, 6, 50},  {1, 7, 30},  {2, 10, 30}, {1, 11, 20},
               {2, 12, 20}, {1, 13, 10}, {2, 15, 10}};
  for (const auto& row : table)
    EXPECT_EQ(GachaMachine::ChanceOfNewSticker(row.playground, row.owned), row.chance) << row.playground << "/" << row.owned;
}

// A draw below the percentage gives a new sticker, so with 60 percent 59 is new and 60 is owned.
// An empty list makes the draw fall back on the other one, and with both empty the result is id 0.
TEST(GachaOdds, TheDrawPicksNewOrOwned) {
  const HeadlessHost host;
  const std::vector<int> fresh{6, 7}, owned{1, 2, 3, 4, 5};
  const auto pick = [&](int draw, int percent, const std::vector<int>& newList, const std::vector<int>& ownedList) {
    Utils::XRandom::Seed(SeedForDraw(draw));
    return GachaMachine::GetIdStickerRandom(percent, newList, ownedList);
  };
  EXPECT_THAT(fresh, testing::Contains(pick(59, 60, fresh, owned)));
  EXPECT_THAT(owned, testing::Contains(pick(60, 60, fresh, owned)));
  EXPECT_THAT(fresh, testing::Contains(pick(99, 100, fresh, {})));
  EXPECT_THAT(owned, testing::Contains(pick(0, 100, {}, owned))) << "a full collection gives an owned one";
  EXPECT_EQ(pick(0, 100, {}, {}), 0);
}

TEST_F(GachaTest, TooFewSilverFishOpenTheMessageAndChangeNothing) {
  // A spin costs 1000, so 999 is the largest amount that is still refused.
  Open(R"({"TutorialStep":3,"Silver":999})");
  Spin();
  test_support::SettleScreens(host);
  ASSERT_EQ(Screens::Top()->SceneName(), "MessageBox");
  EXPECT_EQ(static_cast<Scenes::Popups::MessageBox*>(Screens::Top())->Title->Value(), "Not Enough Silver Fishes");
  EXPECT_EQ(profile().Silver(), 999);
  EXPECT_FALSE(gacha->isSpin);
  EXPECT_TRUE(Shown(*gacha->ButtonBack));
}

TEST_F(GachaTest, ASpinRunsItsStepsOnTimeAndRevealsANewSticker) {
  // With 4 stickers owned the chance of a new one is 100 percent, so no seed is needed. Ids 1 to 4
  // are taken, which leaves 5 to 15 for the prize.
  Open(R"({"TutorialStep":3,"Silver":1000,"Gold":4,"Stickers":)" + Owned(4) + "}");
  const float spun = Spin();
  EXPECT_EQ(profile().Silver(), 0);
  EXPECT_EQ(gacha->lbSliverFish->Value(), "0");
  EXPECT_TRUE(gacha->isSpin && !gacha->IsSpinFinish && !Shown(*gacha->ButtonBack));
  const int won = gacha->CurrentStickerId();
  EXPECT_GE(won, 5);
  EXPECT_LE(won, 15);
  EXPECT_TRUE(profile().IsStickerUnlocked(won)) << "stored at the tap";

  // Most steps are checked 0.05 s before and after they are due. The coin starts at 0.5 s, the
  // shaking at 1.5 s, the capsule drops at 6.2 s, the result board opens at 8.2 s and the back
  // button appears at 10.2 s.
  AdvanceTo(spun, 0.45f);
  EXPECT_EQ(TimesPlayed("fish_raise"), 0);
  AdvanceTo(spun, 0.55f);
  EXPECT_EQ(TimesPlayed("fish_raise"), 1);
  EXPECT_TRUE(gacha->effectCoinBezierMove->isMove);
  EXPECT_NEAR(gacha->imgButtonSpin->localRotation(), -90, 0.5f);
  AdvanceTo(spun, 1.45f);
  EXPECT_EQ(TimesPlayed("sticker_shaking"), 0);
  EXPECT_EQ(gacha->lb1000Sliver->_text->text, "1000") << "the coin has landed";
  AdvanceTo(spun, 1.55f);
  EXPECT_EQ(TimesPlayed("sticker_shaking"), 1);
  EXPECT_TRUE(gacha->listGachaBall.front()->isEnable && gacha->Lights->isSpin);
  AdvanceTo(spun, 3.3f);
  test_support::Shot("gacha-shaking");
  AdvanceTo(spun, 5.05f);
  EXPECT_FALSE(gacha->listGachaBall.front()->isEnable || gacha->Lights->isSpin);
  AdvanceTo(spun, 6.15f);
  EXPECT_TRUE(gacha->listBallForUser.empty());
  AdvanceTo(spun, 6.25f);
  ASSERT_EQ(gacha->listBallForUser.size(), 1u);
  // Taken while the capsule is still in the list, since the list is empty by the time its
  // destruction is checked.
  const Handle<GameObject> dropped(&gacha->listBallForUser.front()->gameObject());
  EXPECT_EQ(TimesPlayed("sticker_drop"), 1);
  EXPECT_NEAR(gacha->imgButtonSpin->localRotation(), 0, 0.5f);
  AdvanceTo(spun, 8.15f);
  EXPECT_FALSE(gacha->IsSpinFinish);
  AdvanceTo(spun, 8.25f);
  EXPECT_TRUE(gacha->IsSpinFinish && gacha->listBallForUser.empty() && gacha->BoardGetSticker->activeSelf());
  EXPECT_FALSE(dropped) << "the drawn capsule turned into the big one";
  AdvanceTo(spun, 10.15f);
  EXPECT_FALSE(Shown(*gacha->ButtonBack));
  AdvanceTo(spun, 10.25f);
  EXPECT_TRUE(Shown(*gacha->ButtonBack) && gacha->ButtonBack->Enable());
  EXPECT_EQ(TimesPlayed("sticker_collect_popup"), 1);
  AdvanceTo(spun, 10.65f);
  EXPECT_EQ(gacha->lbMessage->Value(), "You get a new\nKivo sticker");
  EXPECT_TRUE(gacha->NewIconSticker->activeSelf());
  EXPECT_EQ(TimesPlayed("firework"), 1);
  AdvanceTo(spun, 11.1f);
  test_support::Shot("gacha-result-new");
  AdvanceTo(spun, 13);
  EXPECT_EQ(profile().Gold(), 4);
  EXPECT_FALSE(gacha->SpinSequence().IsActive());

  // The sequence is over but the result is still open, and until Back closes it a tap on Spin must
  // not start another round.
  Spin();
  host.Step();
  EXPECT_EQ(profile().Silver(), 0) << "the result is on screen";
  Tap(*gacha->ButtonBack);
  host.Step();
  EXPECT_FALSE(gacha->isSpin || gacha->BoardGetSticker->activeSelf());
  EXPECT_EQ(Screens::Top()->SceneName(), "Gacha");
  test_support::Shot("gacha-idle");
  EXPECT_THAT(host.log().Errors(), IsEmpty());
}

TEST_F(GachaTest, AFullCollectionPaysAGoldFishShownWithTheMessage) {
  // Fifteen stickers are the whole of playground 0, so there is no new one to draw and an owned
  // one comes out whatever the number drawn.
  Open(R"({"TutorialStep":3,"Silver":1000,"Gold":4,"Stickers":)" + Owned(15) + "}");
  const float spun = Spin();
  EXPECT_EQ(profile().Gold(), 5) << "paid at the tap";
  // The profile already holds 5, but the label keeps 4 until the flying fish reaches it, between
  // 11 and 13.2 s after the tap.
  EXPECT_EQ(gacha->lbGoldrFish->Value(), "4");
  Spin();
  AdvanceTo(spun, 5);
  EXPECT_EQ(profile().Silver(), 0) << "a second tap during the spin does nothing";
  AdvanceTo(spun, 10.65f);
  EXPECT_EQ(gacha->lbMessage->Value(), "You get a\nKivo sticker");
  EXPECT_FALSE(gacha->NewIconSticker->activeSelf());
  AdvanceTo(spun, 11.0f);
  test_support::Shot("gacha-result-owned");
  EXPECT_EQ(gacha->lbGoldrFish->Value(), "4") << "the fish is on its way";
  AdvanceTo(spun, 13.2f);
  EXPECT_EQ(gacha->lbGoldrFish->Value(), "5");
}

TEST_F(GachaTest, TheCapsulesStayInTheMachineWhileItShakes) {
  Open(R"({"TutorialStep":3,"Silver":1000})");
  // The walls' centre is read once and serves as the origin for all distances.
  const Vec3 centre = gacha->gameObject().Find("World/Machine/Walls")->transform().position();
  const float spun = Spin();
  float farthest = 0;
  // Six seconds take in the whole shaking, which starts at 1.5 s and is over by 5.05 s. Checking
  // after every frame also catches a capsule that leaves the machine only briefly.
  while (Time::time() < spun + 6) {
    host.Step();
    for (const auto& ball : gacha->listGachaBall) {
      const Vec3 offset = ball->transform().position() - centre;
      farthest = std::max(farthest, std::hypot(offset.x, offset.y));
    }
  }
  // The upper limit shows that no capsule got out. The lower one keeps the test from passing when
  // the capsules hardly move.
  EXPECT_LT(farthest, 3.3f);
  EXPECT_GT(farthest, 2.0f) << "the kicks reached the roof";
}

TEST_F(GachaTest, TheEighthStickerOpensTheUnlockPopupAfterTheResult) {
  Open(R"({"TutorialStep":3,"Silver":1000,"Stickers":)" + Owned(7) + "}");
  // With 7 owned the chance is 60 percent, so a draw of 0 makes the eighth sticker certain. The
  // seed is set after Open, because any draw made while the screen opens would shift the sequence.
  Utils::XRandom::Seed(SeedForDraw(0));
  const float spun = Spin();
  ASSERT_TRUE(profile().NeedShowUnlockPlayground());
  AdvanceTo(spun, 11.75f);
  EXPECT_EQ(Screens::Top()->SceneName(), "Gacha");
  AdvanceTo(spun, 11.9f);
  test_support::SettleScreens(host);
  ASSERT_EQ(Screens::Top()->SceneName(), "UnlockPlayground");
  EXPECT_EQ(static_cast<Scenes::Popups::UnlockPlayground*>(Screens::Top())->Msg->Value(),
            "You have unlocked " + G::DataService()->GetPlaygroundById(1).Name + "!");
  // The flag is set at the tap and cleared once the popup has been shown, so the popup does not
  // come up again for the same unlock.
  EXPECT_FALSE(profile().NeedShowUnlockPlayground());
}

TEST_F(GachaTest, TheShopOpenedMidSpinDoesNotStopIt) {
  Open(R"({"TutorialStep":3,"Silver":1000,"Stickers":)" + Owned(7) + "}");
  Utils::XRandom::Seed(SeedForDraw(0));
  const float spun = Spin();
  // At 3 s the machine is still shaking, so the shop hides the gacha in the middle of its
  // sequence.
  AdvanceTo(spun, 3);
  Tap(*gacha->ShopBt);
  test_support::SettleScreens(host);
  ASSERT_EQ(Screens::Top()->SceneName(), "Shop");
  EXPECT_FALSE(gacha->gameObject().activeInHierarchy());
  // The shop stays open past the drop and the opening of the board, and closes before the unlock
  // popup is due at about 11.8 s. The popup must then still come on top by itself.
  AdvanceTo(spun, 10);
  Screens::Close(true);
  test_support::SettleScreens(host);
  AdvanceTo(spun, 12.5f);
  test_support::SettleScreens(host);
  EXPECT_TRUE(gacha->IsSpinFinish);
  EXPECT_EQ(gacha->lbMessage->Value(), "You get a new\nKivo sticker");
  EXPECT_EQ(Screens::Top()->SceneName(), "UnlockPlayground");
  Screens::Close(true);
  test_support::SettleScreens(host);
  EXPECT_TRUE(Shown(*gacha->ButtonBack) && gacha->ButtonBack->Enable());
  Tap(*gacha->ButtonBack);
  host.Step();
  EXPECT_FALSE(gacha->isSpin);
}

TEST_F(GachaTest, BackLeadsToThePlaygroundOrClosesTheResult) {
  // Created before Open, because the gacha makes itself known to the controller when it opens. It
  // has to outlive the scene changes, so that the last check can see the reference cleared after
  // the gacha is left.
  auto& tutorial = GameObject::Create("Tutorial").AddComponent<Gameplay::Controllers::TutorialController>();
  DontDestroyOnLoad(tutorial.gameObject());
  Open(R"({"TutorialStep":3,"Silver":1000,"Stickers":)" + Owned(15) + "}", 0);
  EXPECT_EQ(tutorial.GachaController(), gacha.get());
  const float spun = Spin();
  AdvanceTo(spun, 10.3f);
  // The first Back, just after the button appears at 10.2 s, only closes the result and puts the
  // big capsule back at -683. The second one leaves the screen.
  Tap(*gacha->ButtonBack);
  host.Step();
  EXPECT_EQ(Screens::Top()->SceneName(), "Gacha") << "the result closes first";
  EXPECT_EQ(gacha->BallAnimGetSticker->transform().localPosition().y, -683);
  Tap(*gacha->ButtonBack);
  test_support::SettleScreens(host);
  ASSERT_EQ(Screens::Top()->SceneName(), "Playground");
  const auto* data = dynamic_cast<const Scenes::PlaygroundData*>(Screens::Top()->SceneData().Data.get());
  EXPECT_TRUE(data && data->PlaygroundId == 0);
  EXPECT_EQ(tutorial.GachaController(), nullptr);
}

TEST_F(GachaTest, TheTutorialsFirstSpinGivesStickerElevenAndLeadsBackToPlaygroundZero) {
  // Opened for playground 1 on purpose: the tutorial must still lead back to playground 0, and the
  // sticker is fixed at 11 instead of drawn. Here a single Back leaves the screen, without closing
  // the result first.
  Open(R"({"TutorialStep":0,"Silver":3000})", 1);
  EXPECT_FALSE(Shown(*gacha->ButtonBack));
  Tap(*gacha->ShopBt);
  test_support::SettleScreens(host);
  EXPECT_EQ(Screens::Top()->SceneName(), "Gacha") << "no shop in the tutorial";
  const float spun = Spin();
  EXPECT_EQ(gacha->CurrentStickerId(), 11);
  AdvanceTo(spun, 11);
  Tap(*gacha->ButtonBack);
  test_support::SettleScreens(host);
  ASSERT_EQ(Screens::Top()->SceneName(), "Playground");
  const auto* data = dynamic_cast<const Scenes::PlaygroundData*>(Screens::Top()->SceneData().Data.get());
  EXPECT_TRUE(data && data->PlaygroundId == 0);
}

TEST_F(GachaTest, AGameQuitMidSpinKeepsTheStickerItPaidFor) {
  Open(R"({"TutorialStep":3,"Silver":2500,"Stickers":)" + Owned(4) + "}");
  const float spun = Spin();
  const int won = gacha->CurrentStickerId();
  // Four seconds in, the result is still about four seconds away, so whatever the restarted game
  // finds was stored at the tap.
  AdvanceTo(spun, 4);
  host.Restart();
  // Called without JSON, it loads what the earlier run saved: 2500 - 1000 = 1500 silver and the
  // sticker already won.
  auto& reloaded = test_support::StartProfile(host);
  EXPECT_EQ(reloaded.Silver(), 1500);
  EXPECT_TRUE(reloaded.IsStickerUnlocked(won));
}

TEST_F(GachaTest, ATallerScreenWidensTheViewToKeepTheMachinesWidth) {
  // Set before Open, so that the camera is sized for these metrics.
  Screen::SetMetrics(540, 1170, 160);
  Open(R"({"TutorialStep":3})");
  // 1170 / 540 is about 2.167, and times 9.6 / 1.778 this gives a half-height of 11.7. Multiplied
  // by the aspect of 540 / 1170 the half-width is 5.4, the same as 9.6 gives on a 540x960 screen.
  EXPECT_NEAR(gacha->m_Camera->orthographicSize, 1170.0f / 540 * 9.6f / 1.7777778f, 1e-4);
  EXPECT_NEAR(gacha->m_Camera->aspect() * gacha->m_Camera->orthographicSize, 5.4f, 0.01f);
}

TEST_F(GachaTest, EveryStickerHasAPicture) {
  Open(R"({"TutorialStep":3})");
  ASSERT_EQ(G::DataService()->StickerData().size(), 45u);
  for (const auto& sticker : G::DataService()->StickerData()) {
    const auto info = std::ranges::find(gacha->Stickers, sticker.Id, &GachaMachine::StickerInfo::Id);
    // Stops the test when a sticker has no entry, since the next line reads through the iterator.
    ASSERT_NE(info, gacha->Stickers.end()) << sticker.Id;
    EXPECT_TRUE(info->Prefab->GetComponent<Image>()->sprite) << sticker.Id;
  }
}

}  // namespace
}  // namespace Gacha
