/*
 * Works the template's main menu through its buttons and compares what the shop shows with what is
 * stored: coins, bought hats and the hat worn. A tap on an item buys it when the coins cover the
 * price, chooses it when it is owned, and starts the game when it is owned and already
 * highlighted. Tests store their values before opening the scene, which reads them as it loads.
 */
#include "minigames/stackjump/template/MainMenu.h"
#include "minigames/stackjump/template/ShopItem.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/minigames/stackjump/template/TemplateTest.h"

namespace MiniGames::StackJump::Template {
namespace {

using engine::GameObject;
constexpr const char* Buy = "Audio/StackJump/buy";

struct HatShop : TemplateTest {
  void OpenShop() {
    Open(SceneNames::MainMenuScene);
    ASSERT_TRUE(host.TapOn("ShopButton"));
    host.Step(2);
    ASSERT_TRUE(Find("ShopCanvas/Shop").activeSelf());
  }
  static GameObject& Item(int index) { return Find(("GridPanel/Item" + std::to_string(index)).c_str()); }
  static bool Highlighted(int index) { return Item(index).Find("Highlight")->activeSelf(); }
  static bool PriceShown(int index) { return Item(index).Find("CoinBg")->activeSelf(); }
  void TapItem(int index) {
    ASSERT_TRUE(host.TapOn("Item" + std::to_string(index)));
    host.Step();
  }
};

TEST_F(HatShop, AHatOfTwentyIsBoughtWithTwentyCoinsButNotWithNineteen) {
  struct Case {
    int coins;
    bool bought;
  };
  // The two sides of the price: 19 coins change nothing, 20 buy the hat and leave 0. Deleting the
  // key makes hat 1 unowned at the start of each pass, whatever was stored before.
  for (const Case& c : {Case{19, false}, Case{20, true}}) {
    SCOPED_TRACE(c.coins);
    engine::Settings().DeleteKey(Keys::IsBought(1));
    Store(Keys::TotalCoins, c.coins);
    OpenShop();
    // The press on the shop button only opened the shop.
    host.Advance(1);
    EXPECT_EQ(engine::SceneLoader::Active(), SceneNames::MainMenuScene);
    EXPECT_EQ(Find("ShopCanvas/Shop").Find("ShopPanel/CoinBg/CoinsText")->GetComponent<engine::Text>()->text,
              std::to_string(c.coins));
    // Item 0, no hat, is owned from the start without a key, and is the one worn.
    EXPECT_FALSE(PriceShown(0));
    EXPECT_TRUE(Highlighted(0));
    EXPECT_TRUE(PriceShown(1));
    EXPECT_EQ(Item(1).Find("CoinBg/ItemPrice")->GetComponent<engine::Text>()->text, "20");

    // Plays add up over both passes, so the sound is checked by the difference.
    const int buys = Played(Buy);
    TapItem(1);
    EXPECT_EQ(Stored(Keys::TotalCoins), c.bought ? 0 : c.coins);
    EXPECT_EQ(engine::Settings().HasKey(Keys::IsBought(1)), c.bought);
    EXPECT_EQ(Played(Buy) - buys, c.bought ? 1 : 0);
    EXPECT_EQ(PriceShown(1), !c.bought);
    // Bought is highlighted but not yet chosen.
    EXPECT_EQ(Highlighted(1), c.bought);
    EXPECT_EQ(Highlighted(0), !c.bought);
    EXPECT_EQ(Stored(Keys::CurrentPlayer), 0);
    EXPECT_FALSE(engine::Settings().HasKey(Keys::IsBought(0)));
  }
}

TEST_F(HatShop, EachPurchaseSpendsFromTheBalanceAndASecondTapWearsTheHat) {
  Store(Keys::TotalCoins, 40);
  OpenShop();
  // Two hats at 20 each use up the balance: 40 - 20 - 20 = 0.
  TapItem(1);
  TapItem(2);
  EXPECT_EQ(Stored(Keys::TotalCoins), 0);
  // The third hat's item came alive with 40 coins; the balance it reads is what is left.
  TapItem(3);
  EXPECT_EQ(Stored(Keys::TotalCoins), 0);
  EXPECT_FALSE(engine::Settings().HasKey(Keys::IsBought(3)));
  EXPECT_TRUE(PriceShown(3));

  // An owned item is chosen and highlighted; the game starts only from the highlighted one.
  TapItem(1);
  EXPECT_EQ(Stored(Keys::CurrentPlayer), 1);
  EXPECT_TRUE(Highlighted(1));
  EXPECT_FALSE(Highlighted(2));
  // Half a second gives a wrongly started game time to show, so still being in the menu means
  // something.
  host.Advance(0.5);
  EXPECT_EQ(engine::SceneLoader::Active(), SceneNames::MainMenuScene);
  const int buys = Played(Buy);
  // Hat 1 is highlighted now, so the first tap only moves the choice to hat 2 and the second
  // starts the game. Neither is a purchase, hence the unchanged count below.
  TapItem(2);
  TapItem(2);
  ASSERT_TRUE(Reaches(SceneNames::GameScene));
  EXPECT_EQ(Played(Buy), buys);
  EXPECT_EQ(Stored(Keys::CurrentPlayer), 2);
  host.Step(2);
  EXPECT_TRUE(Find("Player/MainPlayerObj/Hat2").activeSelf());
  EXPECT_FALSE(Find("Player/MainPlayerObj/Hat1").activeSelf());
}

TEST_F(HatShop, TheShopOpensOnLoadOnceWhenAskedAndClosesFromItsButton) {
  // The request is a stored flag that goes back to 0 as the menu loads; otherwise the second Open
  // below would show the shop again.
  Store(Keys::OpenShopOnLoad, 1);
  Open(SceneNames::MainMenuScene);
  EXPECT_TRUE(Find("ShopCanvas/Shop").activeSelf());
  EXPECT_EQ(Stored(Keys::OpenShopOnLoad), 0);
  ASSERT_TRUE(host.TapOn("CloseShop"));
  host.Advance(0.5);
  EXPECT_FALSE(engine::GameObject::FindInWorld("ShopCanvas")->Find("Shop")->activeSelf());
  Open(SceneNames::MainMenuScene);
  EXPECT_FALSE(engine::GameObject::FindInWorld("ShopCanvas")->Find("Shop")->activeSelf());
}

TEST_F(HatShop, TheMenuKeepsAFewBoxesFallingAndATapElsewhereStartsTheGame) {
  Store(Keys::TotalCoins, 7);
  Open(SceneNames::MainMenuScene);
  EXPECT_EQ(Find("Canvas/CoinBg/CoinsText").GetComponent<engine::Text>()->text, "7");
  // Boxes are told from the ground's other children by their rigid body.
  const auto boxes = [] {
    int count = 0;
    for (const auto& child : engine::GameObject::FindInWorld("Ground")->children()) {
      count += child->GetComponent<engine::Rigidbody2D>() ? 1 : 0;
    }
    return count;
  };
  int most = 0;
  // At one box a second, 90 s without removal would pile up about 90. A peak of at most 20 shows
  // that fallen boxes go, and one of at least 3 that new ones keep coming.
  for (int second = 0; second < 90; ++second) {
    host.Advance(1);
    most = std::max(most, boxes());
  }
  // One a second, each gone once it has tumbled off the plinth and fallen away.
  EXPECT_GE(most, 3);
  EXPECT_LE(most, 20);
  EXPECT_EQ(engine::SceneLoader::Active(), SceneNames::MainMenuScene);

  // The scene was still the menu after those 90 s, so it is this tap that starts the game.
  host.Tap({270, 600});
  ASSERT_TRUE(Reaches(SceneNames::GameScene));
}

}  // namespace
}  // namespace MiniGames::StackJump::Template
