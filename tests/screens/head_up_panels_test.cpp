/*
 * Tests the panels around the board: the row of orders, the button to the farm, the currency
 * counters and the space the buttons leave to the field. Most tests change the game's state, let
 * some frames pass and then read what the interface shows. Counters hold back coins that are still
 * flying, so an amount is set first, coins are sent off, and the label is read before and after
 * they land.
 */
#include "board/field/board_extensions.h"
#include "drive/sight.h"
#include "engine/draw/camera.h"
#include "engine/text/text.h"
#include "frame/config/config_manager.h"
#include "meta/currency/currency_extensions.h"
#include "meta/orders/order_view_models.h"
#include "screens/panels/orders_panel.h"
#include "screens/panels/panel_widgets.h"
#include "screens/popups/ui_views.h"
#include "support/game_test.h"
#include "ui/flying/flying_object_helper.h"
#include "ui/framework/ui_base_panels.h"
#include "ui/framework/ui_control_module.h"
#include "ui/viewmodels/currency_view_model.h"

namespace kivo {
namespace {

class HeadUpPanelsTest : public GameTest {
 protected:
  // Reads the order ids from the cards in the panel, in the order in which the search finds them,
  // so that the result can be compared with Orders() for sequence as well as content.
  static std::vector<std::string> Cards() {
    std::vector<std::string> ids;
    const Object& panel =
        UIManager::GetModule<UIControlModule>()->PanelLayer().Find(UIViews::Panel::Orders.ID())->Owner();
    for (const OrderViewModel* card : panel.FindAllInChildren<OrderViewModel>()) ids.push_back(card->GetUniqueId());
    return ids;
  }

  static std::vector<std::string> Orders() {
    std::vector<std::string> ids;
    for (GameEntity& order : OrderExtensions::OpenOrders()) ids.push_back(order.uniqueId().id);
    return ids;
  }
};

TEST_F(HeadUpPanelsTest, TheRowFollowsTheOrdersAlsoWhenItIsRebuiltWhileCardsLeave) {
  game.Wait(1);
  ASSERT_EQ(Orders().size(), 4);
  EXPECT_EQ(Cards(), Orders());

  game.Console("skip_active_orders");
  game.Frames(3);
  // Three frames after the skip the four old cards are still leaving while the four new ones are
  // already there.
  EXPECT_EQ(Cards().size(), 8);
  // Hiding and showing rebuilds the row in the middle of that, and no leaving card may survive it.
  UIViews::Panel::Orders.Hide();
  game.Frames(2);
  UIViews::Panel::Orders.Show();
  game.Wait(1);
  EXPECT_EQ(Cards(), Orders());

  game.Console("skip_active_orders");
  game.Wait(1);
  EXPECT_EQ(Cards(), Orders());
}

TEST_F(HeadUpPanelsTest, TheFarmButtonRefusesBelowItsLevel) {
  // The level comes from the game's constants, so the test keeps to the border between refusing
  // and opening when the configuration changes.
  const int unlockLevel = MetaCtx().dynamicConstants().metaFarmUnlockLevel;
  MetaCtx().ReplacePlayerLevel(unlockLevel - 1);
  game.Wait(0.5);
  game.Tap("LevelBottom//Farm");
  game.Frames(5);
  EXPECT_TRUE(game.ShowsText("soon!"));
  EXPECT_FALSE(GameCtx().isMetaFarmState());

  MetaCtx().ReplacePlayerLevel(unlockLevel);
  game.Frames(2);
  game.Tap("LevelBottom//Farm");
  game.Wait(3);
  EXPECT_TRUE(GameCtx().isMetaFarmState());
}

TEST_F(HeadUpPanelsTest, TheFarmsPanelsReplaceTheOrdersAndLeadBack) {
  GameCtx().setMetaFarmState(true);
  // The farm's panels are loaded here directly, without the button, so this test does not depend
  // on the player's level.
  Resources::Load<UIBasePanels>("PanelBases/Meta")->LoadBasePanels(true);
  game.Wait(3);
  EXPECT_THAT(Cards(), testing::IsEmpty());
  game.Tap("MetaBottom/Back");
  EXPECT_FALSE(GameCtx().isMetaFarmState());
}

TEST_F(HeadUpPanelsTest, ACurrencyWidgetLeavesOutFlyingCoinsAndStopsWithItsFrame) {
  UIBase& frame = *UIManager::GetModule<UIControlModule>()->PanelLayer().Find(UIViews::Panel::Currency.ID());
  const Json tree = Json::Parse(
      R"({ "size": [200, 60], "Text": {}, "UICurrencyWidget": { "currencyId": "gold", "currencyAmount": "." } })");
  Object& label = Template::FromJson(tree).Instantiate(&frame.Owner());
  auto& widget = label.Get<UICurrencyWidget>();
  widget.OnBeforeAppear(frame, nullptr);
  // The second call is deliberate: a single disappear further down must still stop the widget,
  // even after it was told to appear twice.
  widget.OnBeforeAppear(frame, nullptr);

  CurrencyExtensions::SetCurrency("gold", 1030.5);
  FlyingObjectHelper::CreateCurrencyFlyingObjects({0.5f, 0.5f}, "gold", 20);
  game.Frames();
  // 1030.5 less the 20 in flight is 1010.5, and the label leaves out the fraction.
  EXPECT_EQ(label.Get<Text>().GetText(), "1010");
  game.Wait(3);
  EXPECT_EQ(label.Get<Text>().GetText(), "1030");

  widget.OnAfterDisappear(frame, nullptr);
  CurrencyExtensions::SetCurrency("gold", 5);
  game.Frames();
  // The balance is 5 by now, but the label keeps its last text because the widget no longer
  // follows it.
  EXPECT_EQ(label.Get<Text>().GetText(), "1030");
}

TEST_F(HeadUpPanelsTest, ACounterLeavesOutOnlyTheCoinsOfItsOwnCurrency) {
  // The diamond counter looks among the same flying objects as the gold counter.
  ConfigManager::GetConfig("diamond")->currencyConfig().floatingImageAsset =
      ConfigManager::GetConfig("gold")->currencyConfig().floatingImageAsset;
  CurrencyExtensions::SetCurrency("gold", 130);
  CurrencyExtensions::SetCurrency("diamond", 40);
  game.Frames();
  // Gold must show 130 - 30 = 100. If the diamond counter took the same coins for its own, it
  // would show 10 instead of 40.
  FlyingObjectHelper::CreateCurrencyFlyingObjects({0.5f, 0.5f}, "gold", 30);
  game.Frames();
  const auto shown = [](std::string_view counter) { return Sight::Named(counter).at(0)->Get<Text>().GetText(); };
  EXPECT_EQ(shown("Gold/Label"), "100");
  EXPECT_EQ(shown("Diamonds/Label"), "40");
}

class HeadUpPanelsInWinterTest : public GameTest {
 protected:
  // The date lies in the winter event, whose button is one of those tested below.
  HeadUpPanelsInWinterTest() : GameTest({.now = DateTime::FromCivil({2026, 12, 20, 9})}) {}
};

// On a 9:16 screen the field of the later levels reaches up to the buttons beside the orders.
TEST_F(HeadUpPanelsInWinterTest, TheButtonsBesideTheOrdersStayClearOfTheFullGrownField) {
  game.Console("player_level 40");
  // The restart builds the board for the new level before its rectangle is measured.
  game.Restart();
  game.Wait(2);
  const Rect board = BoardGameContextExtensions::BoardRect();
  const Vec2 a = Camera::Main()->WorldToScreenPoint(board.min), b = Camera::Main()->WorldToScreenPoint(board.max);
  // The projection may turn an axis round, so the corners are sorted again; otherwise the
  // rectangle could have its minimum above its maximum and overlap nothing.
  const Rect field{glm::min(a, b), glm::max(a, b)};
  for (const char* button : {"ShopButton", "Winter2026/Visit", "ButterflyButton", "Plot//Open"}) {
    // A missing button must end the test here, since the next line takes the first match.
    ASSERT_EQ(Sight::Named(button).size(), 1) << button;
    EXPECT_FALSE(Sight::ShownRect(*Sight::Named(button).at(0)).Overlaps(field)) << button;
  }
}

TEST_F(HeadUpPanelsTest, ACurrencyWithoutConfigurationCountsNothingInFlight) {
  MetaEntity& pebbles = MetaCtx().CreateEntity();
  pebbles.AddUniqueId("pebbles");
  pebbles.AddCurrency(12);
  FlyingObjectHelper::CreateCurrencyFlyingObjects({0.5f, 0.5f}, "gold", 30);
  // Nothing can be looked up as flying for this currency, so its full amount is shown although
  // coins of gold are in the air.
  EXPECT_EQ(ShownCurrencyAmount("pebbles"), 12);
  // The missing entry is reported exactly once, and taking the errors shows that it was expected.
  EXPECT_THAT(game.TakeErrors(), testing::ElementsAre("Config entry not found pebbles"));
}

}  // namespace
}  // namespace kivo
