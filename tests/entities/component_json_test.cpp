/*
 * Checks how components are read from JSON and written back, by index within their context. A
 * helper creates an entity, parses the text and adds the component, and the tests then look at the
 * typed fields or at the JSON written from them. The config tests concentrate on compact texts for
 * tags, prices, odds, scripts and dates that parsing turns into structured data. Bad input must
 * throw with a telling message and leave the entity without a component.
 */
#include <gmock/gmock.h>

#include "core/json.h"
#include "core/singleton.h"
#include "entities/contexts.h"
#include "frame/script/kivo_script.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ComponentJsonTest : public testing::Test {
 protected:
  template <class C>
  static typename C::EntityType& Read(C& context, std::string_view component, std::string_view text) {
    // The entity exists before the text is parsed, so when either step throws, an entity without
    // components stays behind in the context.
    auto& entity = context.CreateEntity();
    entity.AddComponentFromJson(context.GetComponentIndex(component), Json::Parse(text));
    return entity;
  }
  ConfigEntity& Config(std::string_view component, std::string_view text) {
    return Read(contexts.config(), component, text);
  }

  static void ExpectRoundTrip(auto& context, std::string_view component, std::string_view text) {
    // Dumping both sides makes the order of the keys count, while blanks in the given text do not.
    EXPECT_EQ(Read(context, component, text).ComponentToJson(context.GetComponentIndex(component)).Dump(),
              Json::Parse(text).Dump());
  }

  // Declared before the contexts, so it is there when they are built and is still there when they
  // are destroyed.
  AppScope scope;
  Contexts contexts;
};

TEST_F(ComponentJsonTest, KindsAreNumberedByClassNameIgnoringCase) {
  std::vector<int> totals;
  for (const Context* context : contexts.allContexts()) totals.push_back(context->TotalComponents());
  EXPECT_THAT(totals, ElementsAre(50, 136, 4, 176, 1));
  EXPECT_EQ(contexts.game().ComponentName(40), "CameraBounds");
  EXPECT_EQ(contexts.game().ComponentName(86), "LuckySeedPlant");
  EXPECT_EQ(contexts.meta().ComponentName(124), "NewBird");
  EXPECT_EQ(contexts.config().ComponentName(20), "Info");
  // A name that the context does not know gives -1 and no exception.
  EXPECT_EQ(contexts.meta().GetComponentIndex("Position"), -1);
}

TEST_F(ComponentJsonTest, EveryComponentOfTheGameAndThePlayerReadsWhatItWrites) {
  for (Context* context : std::initializer_list<Context*>{&contexts.game(), &contexts.meta()}) {
    for (int index = 0; index < context->TotalComponents(); ++index) {
      // Listener components are left out of the round trip.
      if (context->ComponentName(index).ends_with("Listener")) continue;
      SCOPED_TRACE(context->ComponentName(index));
      Entity& entity = context->CreateEntity();
      // An empty object has to be enough for these two contexts, which is not so for the config
      // one, where some components insist on a field.
      entity.AddComponentFromJson(index, Json::Object());
      const Json written = entity.ComponentToJson(index);
      entity.RemoveComponent(index);
      // Goes through text, so the test covers what a saved file would hold and not just the tree
      // in memory.
      entity.AddComponentFromJson(index, Json::Parse(written.Dump()));
      EXPECT_EQ(entity.ComponentToJson(index).Dump(), written.Dump());
    }
  }
}

TEST_F(ComponentJsonTest, SavedFormsKeepTheirNamesAndOrder) {
  // Corn stands before apple, so the map has to keep the order of insertion and must not sort.
  ExpectRoundTrip(contexts.game(), "Order", R"({"requirements":{"corn":2,"apple":1},"goldReward":2.5,"xpReward":0.5})");
  ExpectRoundTrip(contexts.game(), "GoldenSeed", "{}");
  ExpectRoundTrip(contexts.meta(), "SeedRain", R"({"timer":1.5,"state":2})");
  ExpectRoundTrip(contexts.meta(), "Produce", R"({"products":[{"productId":"jam","timer":0.25}]})");
  ExpectRoundTrip(contexts.meta(), "PurchasedSlots", R"({"list":[true,false]})");
  ExpectRoundTrip(contexts.meta(), "BirdStats",
                  R"({"data":{"isSleeping":true,"numberOfRun":3,"lastTap":638000000000000001}})");

  GameEntity& session = contexts.game().SetLevelSession({.plantSpawned = 4, .plantDict = {{"corn", 1}}});
  const Json metrics = session.ComponentToJson(GameComponentsLookup::LevelSession).At("metrics");
  EXPECT_EQ(metrics.At("plantSpawned").AsInteger(), 4);
  // The plantDict was set to a non-empty map above and is still not written.
  EXPECT_EQ(metrics.Find("plantDict"), nullptr);
}

TEST_F(ComponentJsonTest, AbsentFieldsAreZeroEvenInAPooledComponent) {
  // The destroyed entity hands its component back with an offset of 7. The next read names no
  // offset, so a component that is reused without a reset would show the 7.
  Config("InputConfig", R"({"touchOffset":7})").Destroy();
  const auto [radius, offset, duration] = Config("InputConfig", R"({"TouchRadius":2,"unknown":1})").inputConfig();
  EXPECT_EQ(radius, 2);
  EXPECT_EQ(offset, 0);
}

TEST_F(ComponentJsonTest, TagsAreTrimmedAndIndexed) {
  ConfigEntity& entry = Config("Tag", R"({"tags":" red, sweet,,root "})");
  // Blanks around a tag are cut off, but the empty piece between two commas is kept as a tag of
  // its own.
  EXPECT_THAT(entry.tag().tagList, ElementsAre("red", "sweet", "", "root"));
  EXPECT_TRUE(ContextsExtensions::GetEntitiesWithTag(contexts.config(), "sweet").Contains(entry));
}

TEST_F(ComponentJsonTest, PricesAndOddsAreParsedInOrder) {
  const auto& costs = Config("CurrencyShopProductConfig", R"({"cost":["3: 50+gold, 2.5 + diamond","1:0+key"]})")
                          .currencyShopProductConfig()
                          .costMap;
  // Keys keep the order of the text, 3 before 1, and are not sorted. Under key 3, "50+gold, 2.5 +
  // diamond" gives two costs, with blanks around the plus ignored.
  EXPECT_THAT(costs.Keys(), ElementsAre(3, 1));
  ASSERT_EQ(costs.At(3).size(), 2);
  EXPECT_EQ(costs.At(3)[1].currencyId, "diamond");
  EXPECT_EQ(costs.At(3)[1].currencyAmount, 2.5);

  const auto& odds =
      Config("ItemChestConfig", R"({"weights":{"5":["1"],"rarities":["Epic","Common"],"-1":["0.5","9"]}})")
          .itemChestConfig()
          .weightMap;
  // The rarities are picked out by name, although they stand between two rows of weights, and do
  // not become a key themselves.
  EXPECT_THAT(odds.Keys(), ElementsAre(5, -1));
  // Weights pair with rarities by position, so the second weight, 9, belongs to Common. Row 5 has
  // one weight for two rarities, which is allowed.
  EXPECT_EQ(odds.At(-1).At(ItemRarity::Common), 9);
}

TEST_F(ComponentJsonTest, ScriptsAreParsedInComponentsAndInTheirRows) {
  struct Gift : AbstractKivoScriptFunction {
    Value Execute(FunctionData*) const override { return {}; }
  };
  // Registered before the configs are read, because scripts are resolved while the component is
  // parsed.
  KivoScript::AddFunction<Gift>("Gift");
  // The delimiter j is needed because the script text contains a closing bracket followed by a
  // quote, which would end a plain raw string.
  const BoxItemData item = Config("BoxConfig", R"j({"items":[{"rewardScripts":"#Gift() #Gift()","weights":" 3, 1"}]})j")
                               .boxConfig()
                               .items.at(0);
  EXPECT_EQ(item.rewardFunctions.size(), 2);
  EXPECT_THAT(item.rewardWeights, ElementsAre(3, 1));

  const auto& daily =
      Config("DailyRewardConfig", R"j({"chestRewardPool":[],"dayRewardPool":{"1":["","-","#Gift()"]}})j");
  // The empty text and the dash stand for no reward, so one of the three entries is left.
  EXPECT_EQ(daily.dailyRewardConfig().dayRewardPoolList.At(1).size(), 1);
  EXPECT_EQ(Config("InGameEventConfig", "{}").inGameEventConfig().unlockFunc, nullptr);
}

TEST_F(ComponentJsonTest, AnEpochAboveZeroGivesTheDate) {
  const auto& timed = Config("TimedShopProductConfig", R"({"endDateEpoch":90})").timedShopProductConfig();
  EXPECT_EQ(timed.startDateTime, DateTime());
  // The epoch counts seconds from 1970, so 90 gives one minute and thirty seconds past midnight.
  EXPECT_EQ(timed.endDateTime.ToIso(), "1970-01-01T00:01:30Z");
  const auto start = [&](std::string_view text) {
    return Config("InGameEventConfig", text).inGameEventConfig().startDateTime;
  };
  EXPECT_EQ(start(R"({"startDateTime":"2030-01-01T00:00:00"})").Civil().year, 2030);
  // When both forms are given the epoch wins: 1 second after the start of 1970, not 2030.
  EXPECT_EQ(start(R"({"startDateTime":"2030-01-01T00:00:00","startDateEpoch":1})").Civil().year, 1970);
}

TEST_F(ComponentJsonTest, BadDataIsRefusedWithItsCauseAndAddsNothing) {
  // The cause is a part of the message that names the offending key or value, so an error thrown
  // for some other reason does not pass.
  const struct {
    std::string_view component, text, cause;
  } cases[] = {
      {"Tappable", "true", "object"},
      {"PlantConfig", R"({"unlockLevel":"two"})", "unlockLevel"},
      {"Tag", "{}", "tags"},
      {"BoxConfig", R"({"items":[{}]})", "weights"},
      {"ButterflyEventConfig", R"({"rewards":[{"weights":"1,x"}]})", "'x'"},
      {"CurrencyShopProductConfig", "{}", "cost"},
      {"CurrencyShopProductConfig", R"({"cost":["50+gold"]})", "50+gold"},
      {"CurrencyShopProductConfig", R"({"cost":["1:50"]})", "'50'"},
      {"CurrencyShopProductConfig", R"({"cost":["1:5+gold","1:6+gold"]})", "two costs"},
      {"ItemChestConfig", R"({"weights":{"1":["1"]}})", "rarities"},
      {"ItemChestConfig", R"({"weights":{"rarities":["Shiny"]}})", "Shiny"},
      {"ItemChestConfig", R"({"weights":{"rarities":["Rare"],"1":["1","2"]}})", "more weights"},
      {"DailyRewardConfig", R"({"chestRewardPool":[]})", "dayRewardPool"},
      {"TimedShopProductConfig", R"({"refreshCron":"daily"})", "daily"},
  };
  for (const auto& bad : cases) {
    // Matched as std::exception because the parsers may throw different types.
    EXPECT_THAT([&] { Config(bad.component, bad.text); },
                ThrowsMessage<std::exception>(HasSubstr(std::string(bad.cause))))
        << bad.text;
  }
  // The refused entities are still in the context, and none of them may hold a half-read
  // component.
  for (const Entity& entity : contexts.config().GetEntities()) EXPECT_TRUE(entity.ComponentIndices().empty());
}

}  // namespace
}  // namespace kivo
