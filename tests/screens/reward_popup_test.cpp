/*
 * Shows rewards in their popup and tests when it can be closed, how its cards fit the screen and
 * what they say. Rewards are granted first and shown afterwards, so the balance already holds the
 * amount while the coins are still flying to their counter. Positions and sizes are measured as
 * they appear on the screen, and closing is followed by a wait until no coin is left in the air.
 */
#include "board/birds/bird_extensions.h"
#include "drive/sight.h"
#include "engine/text/text.h"
#include "meta/currency/currency_extensions.h"
#include "screens/popups/properties/reward_popup_properties.h"
#include "screens/popups/ui_views.h"
#include "services/game/number_extensions.h"
#include "shop/rewards/reward_helper.h"
#include "support/game_test.h"
#include "ui/flying/flying_object_helper.h"
#include "ui/flying/flying_object_module.h"
#include "ui/framework/ui_control_module.h"

namespace kivo {
namespace {

class RewardPopupTest : public GameTest {
 protected:
  // The options are passed on so that a derived fixture can choose the size of the screen.
  explicit RewardPopupTest(DriverOptions options = {}) : GameTest(std::move(options)) {}

  // Grants what it shows, as reward code does.
  static RewardDataMap Grant(std::initializer_list<std::string> ids, double amount) {
    RewardDataMap rewards;
    for (const std::string& id : ids) {
      rewards[id] = std::make_shared<RewardData>(RewardData{amount, {}});
      // Birds are listed in the rewards but have no balance, so only the currencies are added
      // here.
      if (!id.starts_with("qm_bird_")) CurrencyExtensions::AddCurrency(id, amount, {});
    }
    return rewards;
  }

  static void Show(const RewardDataMap& currencies, const RewardDataMap& birds, const std::string& type = "") {
    RewardHelper::ShowRewardPopupAndCreateFlyingObjects(currencies, birds, "Prize", "", [&](RewardPopupProperties& p) {
      p.type = type;
      // The chest comes with the type: without one there is no box either, and the cards appear on
      // their own.
      p.boxId = type.empty() ? "" : "qm_shop_chest_2";
    });
  }

  static bool IsShown() { return UIManager::GetModule<UIControlModule>()->PopupLayer().IsActive(UIViews::Reward.ID()); }

  static std::vector<Rect> Cards() {
    std::vector<Rect> cards;
    for (const Object* card : Sight::Named("Reward/Cards//Card")) cards.push_back(Sight::ShownRect(*card));
    return cards;
  }
};

TEST_F(RewardPopupTest, AChestMayBeClosedTwoSecondsAfterItOpensAndPlainCardsOnceTheyHaveCounted) {
  Show(Grant({"gold", "diamond", "star", "normal_key", "golden_key"}, 10), {}, "shop");
  game.Wait(2.6);  // half a second for the lid, then two: the fifth card has not come out yet
  EXPECT_FALSE(game.ShowsText("Collect"));
  game.TapAt({0.1f, 0.95f});
  // The tap came while a card was still missing, so this also shows that closing does not wait for
  // the last card.
  game.Wait(1);
  EXPECT_FALSE(IsShown()) << "one tap closes it";

  Show(Grant({"gold", "diamond"}, 10), {});
  // Comes to 1.5 seconds for two cards. The wait below makes it 1.7, and the last card finishes
  // counting between the two.
  game.Wait(0.2 + 2 * 0.5 + 0.3);
  EXPECT_FALSE(game.ShowsText("Collect")) << "the last card still counts";
  game.Wait(0.2);
  EXPECT_TRUE(game.ShowsText("Collect"));
}

// Twelve cards, over a chest or not, on a narrow, a tall and a wide screen.
class ManyRewardCardsTest : public RewardPopupTest, public testing::WithParamInterface<Vec2i> {
 protected:
  // GoogleTest sets the parameter before it makes the fixture, so it can already be read for the
  // base class.
  ManyRewardCardsTest() : RewardPopupTest({.size = GetParam()}) {}

  std::vector<Rect> ShowAllOf(const RewardDataMap& currencies, const RewardDataMap& birds, const std::string& type) {
    Show(currencies, birds, type);
    game.Wait(0.5);
    game.TapAt({0.1f, 0.95f});  // hurries them all out
    game.Wait(1);
    return Cards();
  }

  void CloseAll() {
    game.TapAt({0.1f, 0.95f});
    // Coins of one round would otherwise still be flying over the next one.
    game.WaitUntil("every coin has arrived", [] { return !FlyingObjectHelper::Module().HasFlyingObject(); });
  }
};

TEST_P(ManyRewardCardsTest, AllShowAsLargeAsALoneOneWithoutCoveringEachOther) {
  for (const std::string type : {"shop", ""}) {
    SCOPED_TRACE(type.empty() ? "without a chest" : "over a chest");
    // A single card is not squeezed by others, so its size is the measure for the twelve below.
    const Vec2 lone = ShowAllOf(Grant({"gold"}, 5), {}, type).at(0).Size();
    CloseAll();

    // Five currencies and seven birds make the twelve cards.
    const std::vector<Rect> cards = ShowAllOf(Grant({"gold", "diamond", "star", "normal_key", "golden_key"}, 25),
                                              Grant({"qm_bird_sparrow", "qm_bird_robin", "qm_bird_canary",
                                                     "qm_bird_duck", "qm_bird_owl", "qm_bird_puffin", "qm_bird_parrot"},
                                                    1),
                                              type);
    ASSERT_EQ(cards.size(), 12);
    std::vector<const char*> others = {"Reward/Title", "Reward/Collect"};
    // The box is on the screen only in the round with a chest, and looking it up in the other one
    // would fail.
    if (!type.empty()) others.push_back("Reward/ShopChest/Box");
    for (size_t i = 0; i < cards.size(); ++i) {
      // Only the visible part of a card is measured, so one that is cut off comes out smaller than
      // the first.
      EXPECT_NEAR(cards[i].Size().x, cards[0].Size().x, 0.5) << "card " << i << " is cut off";
      EXPECT_NEAR(cards[i].Size().y, cards[0].Size().y, 0.5) << "card " << i << " is cut off";
      // Comparing only with earlier cards takes each pair once, 66 pairs for twelve cards.
      for (size_t j = 0; j < i; ++j) EXPECT_FALSE(cards[i].Overlaps(cards[j])) << "cards " << j << " and " << i;
      for (const char* other : others)
        EXPECT_FALSE(cards[i].Overlaps(Sight::ShownRect(*Sight::Named(other).at(0))))
            << "card " << i << " and " << other;
    }
    // Their texts are as tall as those of the other cards of the game, or nearly.
    EXPECT_GE(cards[0].Size().y, lone.y * 15 / 16);
    CloseAll();
  }
}

// The sizes become part of the test names, such as "540x960", which tells at once on which screen
// a failure happened.
INSTANTIATE_TEST_SUITE_P(Screens, ManyRewardCardsTest,
                         testing::Values(Vec2i(540, 960), Vec2i(540, 1200), Vec2i(720, 960)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

TEST_F(RewardPopupTest, ASecondRewardWhileOneIsShownSendsTheFirstHomeAndShowsTheSecond) {
  Show(Grant({"gold"}, 40), {});
  game.Wait(0.3);
  // Comes while the first popup is still open, 0.3 seconds after it was asked for.
  Show(Grant({"diamond"}, 7), {});
  game.Wait(3);
  EXPECT_EQ(Cards().size(), 1);
  EXPECT_TRUE(game.ShowsText("Diamonds"));
  // The balance is a double, while the text is formatted from a whole number; the cast limits a
  // value that would not fit.
  const int64_t gold = SaturateCast<int64_t>(CurrencyExtensions::GetCurrency("gold"));
  EXPECT_TRUE(game.ShowsText(NumberExtensions::FormatString(gold))) << "the first reward's coins have arrived";

  game.Tap("Reward//Collect");
  game.WaitUntil("every coin has arrived", [] { return !FlyingObjectHelper::Module().HasFlyingObject(); });
  EXPECT_FALSE(IsShown());
}

TEST_F(RewardPopupTest, CardsShowAmountsPastTwoBillionAndAFullBarForABirdAtItsLastLevel) {
  game.Console("maximize_all_birds");
  // The owl is at its last level, so these pieces cannot be spent on another one.
  BirdExtensions::AddBirdPiece("qm_bird_owl", 3);
  Show(Grant({"gold"}, 3e12), Grant({"qm_bird_owl"}, 3));
  game.Wait(3);
  // This is far beyond the 2,147,483,647 that a 32-bit integer can hold, so a narrower type on the
  // way would change the text.
  EXPECT_TRUE(game.ShowsText(NumberExtensions::FormatString(int64_t{3'000'000'000'000})));
  // With no next level to count towards, the label shows a full bar instead of the 3 pieces.
  EXPECT_EQ(Sight::Named("BirdRewardCard//Pieces/Label").at(0)->Get<Text>().GetText(), "1/1");
}

}  // namespace
}  // namespace kivo
