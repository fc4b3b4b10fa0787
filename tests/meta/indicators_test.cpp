/*
 * Compares what widgets display with the state behind it. The tests change entities or stock
 * directly, let frames pass where the widget needs them, and read the bound properties by name
 * from the view model found on screen. Others follow the panels through a change of world and
 * check limits of the star search and of the console.
 */
#include "drive/sight.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "meta/currency/currency_extensions.h"
#include "meta/farm/farm_extensions.h"
#include "meta/farm/farm_view_models.h"
#include "meta/level/player_level_extensions.h"
#include "meta/plot/plot_view_models.h"
#include "meta/production/producer_view_model.h"
#include "meta/production/product_view_models.h"
#include "meta/warehouse/warehouse_extensions.h"
#include "meta/workshop_fixture.h"
#include "meta/worlds/world_extensions.h"

namespace kivo {
namespace {

using CurrencyExtensions::GetCurrency;

// The marks and counts that the widgets show, read from the widgets themselves.
class IndicatorsTest : public WorkshopTest {
 protected:
  // Starts from a visible text and climbs to the nearest parent of type T. If the text is shown
  // more than once the first match counts, so the text should be unique to the wanted widget.
  template <class T>
  static T& ViewOf(std::string_view shown) {
    const std::vector<Object*> found = Sight::WithText(shown);
    if (found.empty()) throw Error("\"{}\" is not shown", shown);
    return *found.front()->FindInParents<T>();
  }
  // Goes the other way from ViewOf: it finds the object by name and looks for T beneath it. The
  // at(0) throws if no such object exists.
  template <class T>
  static T& ViewNamed(std::string_view name) {
    return *Sight::Named(name).at(0)->FindInChildren<T>();
  }
  // Reads the property through reflection, by the same name as the widget uses, so renaming a
  // property breaks these tests only at run time. T has to be the property's own type.
  template <class T = bool>
  static T Shows(const Component& view, std::string_view property) {
    return view.Reflection().FindReadable(property).Get().As<T>();
  }
};

TEST_F(IndicatorsTest, TheProductCardCanMakeWithExactlyTheIngredientsInStock) {
  // A bread takes 12 wheat, so 11 is one short and the next one reaches the exact amount.
  WarehouseExtensions::AddToWarehouse("zu_wheat", 11);
  OpenTheBakery();
  const ProductViewModel& bread = ViewOf<ProductViewModel>("Bread");
  EXPECT_FALSE(Shows(bread, "CanProduce"));
  WarehouseExtensions::AddToWarehouse("zu_wheat", 1);
  game.Frames();
  EXPECT_TRUE(Shows(bread, "CanProduce"));
}

TEST_F(IndicatorsTest, AWorkshopKnowsFromTheStartThatItsProductIsWanted) {
  // The order exists before the workshops are opened, so the mark has to come from the state found
  // at opening and not from a later change.
  GameEntity& order = GameCtx().CreateEntity();
  order.AddOrder({{"qm_product_bread", 1}}, 100, 1);
  order.AddUniqueId("wanted bread");
  order.setProduct(true);
  game.Console("player_level 7");
  game.Wait(0.2);
  game.Tap("Workshops/Open");
  game.Wait(1);
  EXPECT_TRUE(Shows(ViewOf<ProducerViewModel>("Bakery"), "HasOrderProduct"));
  EXPECT_FALSE(Shows(ViewOf<ProducerViewModel>("Kitchen"), "HasOrderProduct"));
}

TEST_F(IndicatorsTest, AProductLongOverdueIsFinishedForNothingAndPaysNothingOut) {
  OpenTheBakery();
  MetaCtx().stats().data.productSpeedUpCount = 1;  // the first one is free anyway
  // The bread has been in work for three times its duration. The time left would be negative, and
  // a price worked out from it must not turn into a gift of diamonds.
  Bakery().ReplaceProduce({{"qm_product_bread", BreadSeconds() * 3}});
  const double diamonds = GetCurrency("diamond");
  ViewOf<ProducerViewModel>("Bakery  Lv 1").Reflection().FindAction("OnProductSpeedUp").Invoke();
  EXPECT_EQ(GetCurrency("diamond"), diamonds);
  EXPECT_EQ(Bakery().readyProducts().products.size(), 1u);
}

TEST_F(IndicatorsTest, ThePlotCountsDownWithEveryPiece) {
  game.Console("player_level 10");
  game.Wait(0.5);
  const PlotViewModel& plot = ViewNamed<PlotViewModel>("Land");
  const int remaining = Shows<int>(plot, "RemainingPieces");
  MetaCtx().plotEntity()->ReplacePiece(MetaCtx().plotEntity()->piece().value + 2);
  game.Frames();
  EXPECT_EQ(Shows<int>(plot, "RemainingPieces"), remaining - 2);
}

TEST_F(IndicatorsTest, TheFarmOffersNoRaiseForBuildingsThatAreDone) {
  game.Console("player_level 10");
  game.Console("add_currency star 50");
  game.Wait(0.5);
  const MetaFarmViewModel& farm = ViewNamed<MetaFarmViewModel>("Yard");
  ASSERT_TRUE(Shows(farm, "CanUpgrade"));
  for (const std::string& id : FarmExtensions::GetCurrentFarmSetEntity().farmSetConfig().buildings)
    ConfigManager::GetMetaEntity(id)->ReplaceLevel(ConfigManager::GetMetaEntity(id)->level().value + 1);
  // The stars only grow, from 50 to 51, so the lost offer can come only from the finished
  // buildings.
  game.Console("add_currency star 1");
  EXPECT_FALSE(Shows(farm, "CanUpgrade"));
}

TEST_F(IndicatorsTest, WithoutAStarRowTheFarmStaysShutAndTheSearchEnds) {
  // Strips the rewards from every row of the loaded level data. With no row left that grants
  // stars, the search has to stop by itself, and it answers with the level after the last, which
  // no player reaches.
  for (int level = 1; level <= PlayerLevelHelper::GetTotalLevel(); ++level)
    const_cast<PlayerLevelData&>(PlayerLevelHelper::GetLevelData(level)).rewardFunctions.clear();
  EXPECT_EQ(FarmExtensions::GetStarUnlockLevel(), PlayerLevelHelper::GetTotalLevel() + 1);
}

TEST_F(IndicatorsTest, BackFromTheFarmAWorldGetsItsOwnPanels) {
  WorldHelper::EnterWorld("xmas_world");
  game.Wait(4);
  ASSERT_TRUE(Sight::Named("Land").empty()) << "the winter world has no plot";
  game.Tap("LevelBottom//Farm");
  game.Wait(3);
  // The way back must rebuild the panels for the winter world; those of the default world would
  // bring a plot with them.
  game.Tap("MetaBottom/Back");
  game.Wait(3);
  EXPECT_EQ(MetaCtx().world().id, "xmas_world");
  EXPECT_TRUE(Sight::Named("Land").empty());
  EXPECT_FALSE(Sight::Named("LevelBottom//Farm").empty());
}

TEST_F(IndicatorsTest, TheConsoleRefusesLevelsBelowTheFirst) {
  game.Console("player_level 3");
  for (const char* line : {"player_level 0", "player_level -4"}) EXPECT_THROW(game.Console(line), Error) << line;
  // The refusal comes before anything is changed, so the level from the valid command stays.
  EXPECT_EQ(MetaCtx().playerLevel().currentLevel, 3);
}

}  // namespace
}  // namespace kivo
