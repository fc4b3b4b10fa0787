/*
 * Puts hand-written world records through the save service and checks the world that comes out of
 * them. Load exchanges the loaded world for one read from JSON, and Plants then writes the plant
 * entities into one string, so that a single comparison covers their order, levels and locks. Both
 * tests load several records in a row, so what one load leaves behind can show up in the next.
 */
#include "meta/currency/currency_extensions.h"
#include "meta/economy_fixture.h"

namespace kivo {
namespace {

class WorldLoadingTest : public EconomyTest {
 protected:
  static void Load(std::string_view record) {
    WorldHelper::UnloadWorld();
    GameServices::Save().Save(SaveService::WorldKey("default_world"), FromJson<WorldSaveData>(Json::Parse(record)),
                              false);
    WorldHelper::LoadWorld("default_world");
  }

  static std::string Plants() {
    std::string text;
    for (MetaEntity& plant : MetaCtx().GetGroup(MetaMatcher::Plant)) {
      text += fmt::format("{} {}{}; ", plant.uniqueId().id, plant.level().value, plant.isLocked() ? " locked" : "");
    }
    return text;
  }
};

TEST_F(WorldLoadingTest, ARecordIsBroughtInLineWithTheConfiguration) {
  EXPECT_EQ(Plants(), "wheat 1; corn 1 locked; ") << "a first visit";

  // The unknown id is dropped, the missing wheat is added behind corn, and at player level 3 corn
  // loses the lock that its record still has.
  Load(R"({"playerLevel": 3, "xp": 4.5, "warehouse": {"corn": 2}, "plants": [
      {"Plant": {}, "UniqueId": {"id": "extinct"}}, {"Plant": {}, "UniqueId": {"id": "corn"}, "Locked": {}}]})");
  EXPECT_EQ(Plants(), "corn 1; wheat 1; ");
  EXPECT_EQ(CurrencyExtensions::GetCurrency("xp"), 4.5);
  EXPECT_EQ(MetaCtx().warehouse().plants["corn"], 2);

  // Levels of -2 and 0 both come back as 1, and without a warehouse in the record the two corn of
  // the load before are gone.
  Load(R"({"playerLevel": -2, "plants": [{"Plant": {}, "UniqueId": {"id": "wheat"}, "Level": {"value": 0}}]})");
  EXPECT_EQ(Plants(), "wheat 1; corn 1 locked; ");
  EXPECT_EQ(MetaCtx().playerLevel().currentLevel, 1);
  EXPECT_TRUE(MetaCtx().warehouse().plants.empty());
}

TEST_F(WorldLoadingTest, DamagedListsAreMendedAndTheEventIsMadeUpForOnce) {
  MetaEntity& event = MetaCtx().CreateEntity();
  event.AddUniqueId("qm_event_yearly_xmas");
  event.AddEventMetrics(EventMetricsData());
  EventMetricsData& metrics = event.eventMetrics().data;
  metrics.isEnteredToEvent = true;
  const auto entityCount = MetaCtx().Count();

  Load(R"({"playerLevel": 1, "plants": [
      {"UniqueId": {"id": "wheat"}, "Level": {"value": 2}, "Plant": {}},
      {"UniqueId": {"id": "wheat"}, "Level": {"value": 4}, "Plant": {}},
      {"UniqueId": {"id": "wheat"}, "Plant": {}}]})");
  EXPECT_EQ(Plants(), "wheat 4; corn 1 locked; ");
  EXPECT_EQ(Meta("wheat").level().value, 4);
  // Reads the 21 that the load filled in and puts 3 in its place; the 3 still there after the next
  // load shows that the metrics are not worked out again.
  EXPECT_EQ(std::exchange(metrics.playerLevel, 3), 21);

  Load(R"({"playerLevel": 1, "butterflyEvent": [{"ButterflyEvent": {}, "UniqueId": {"id": "flutter"}},
                                                {"ButterflyEvent": {}, "UniqueId": {"id": "flutter"}}]})");
  EXPECT_FALSE(MetaCtx().hasButterflyEvent());
  EXPECT_EQ(metrics.playerLevel, 3);
  EXPECT_EQ(MetaCtx().Count(), entityCount) << "nothing half-built is left";
  EXPECT_EQ(TakeErrors().size(), 2u);
}

}  // namespace
}  // namespace kivo
