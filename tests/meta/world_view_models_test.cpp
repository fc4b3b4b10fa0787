/*
 * Checks that the view models of the worlds show the world they wake in, ask for the other one,
 * and follow a change while their row is inactive.
 */
#include "meta/worlds/world_view_models.h"

#include "entities/features.h"
#include "meta/economy_fixture.h"

namespace kivo {
namespace {

// Has only the id by which WorldCurrencyViewModel decides which child to show.
struct CoinCounter final : ViewModelBase {
  static void Describe(Class<CoinCounter>& c) { c.Field("currencyId", &CoinCounter::currencyId); }
  std::string currencyId;
};

using WorldViewModelsTest = EconomyTest;

TEST_F(WorldViewModelsTest, TheyShowTheWorldTheyWakeInAndFollowItEvenWhileHidden) {
  MetaEventSystems events(Contexts::sharedInstance());
  classes.AddAs<CoinCounter>("CoinCounter");
  MetaCtx().ReplaceWorld("xmas_world");
  Object& row =
      Make(R"({"WorldsViewModel": {}, "WorldCurrencyViewModel": {"viewModels": ["Gold", "Snow"]}, "children": [
      {"name": "Gold", "CoinCounter": {"currencyId": "gold"}}, {"name": "Snow", "CoinCounter": {"currencyId": "snowflake"}}]})");
  auto& worlds = row.Get<WorldsViewModel>();
  EXPECT_FALSE(row.Child(0).IsActive());
  EXPECT_TRUE(row.Child(1).IsActive());

  worlds.ChangeWorld();
  EXPECT_EQ(MetaCtx().GetGroup(MetaMatcher::SwitchWorld).First()->switchWorld().id, "default_world");

  // Ends hidden, after going through both directions once, so that listening that stops or doubles
  // with the active state would show.
  for (const bool active : {false, true, false}) row.SetActive(active);
  std::string announced;
  // The names are joined, so a change announced twice would make the text longer.
  worlds.PropertyChanged.Connect(row, [&](std::string_view name) { announced += name; });
  MetaCtx().ReplaceWorld("default_world");
  events.Execute();
  EXPECT_EQ(announced, "IsDefaultId");
  EXPECT_TRUE(worlds.IsDefault());
  EXPECT_TRUE(row.Child(0).IsActive());
  EXPECT_FALSE(row.Child(1).IsActive());
}

}  // namespace
}  // namespace kivo
