#include "frame/frame_test.h"
#include "services/game/theme_color_helper.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ConfigTest : public FrameTest {
 protected:
  // "done", or why not.
  std::string Load() {
    std::string outcome;
    GameServices::Data().LoadCustomConfig(
        "Custom/",
        {.onComplete = [&] { outcome += "done"; }, .onFailure = [&](const std::exception& e) { outcome += e.what(); }});
    Frames(5);
    return outcome;
  }
};

TEST_F(ConfigTest, FilesAddToEachOtherInOrderAndTheFirstValueWins) {
  WriteAsset("Custom/Index.json", R"(["Z", "Empty", "A"])");
  WriteAsset("Custom/Z.json", R"({"pear": {"Info": {"name": "Pear"}}, "apple": {"Unheard": {}}})");
  WriteAsset("Custom/Empty.json", "");
  WriteAsset("Custom/A.json", R"({"apple": {"Info": {"name": "Apple"}},
                                  "pear": {"Info": {"name": "Other"}, "CurrencyConfig": {"themeColorId": "apple"}}})");
  std::vector<std::string> ids;
  GameServices::Data().ConfigDataLoader().RegisterPostLoadMethod("Z", [&](const ConfigManager::Loaded& entities) {
    for (const ConfigEntity& entity : *entities) ids.push_back(entity.uniqueId().id);
  });

  EXPECT_EQ(Load(), "done");
  EXPECT_THAT(ids, ElementsAre("pear", "apple"));
  EXPECT_EQ(ConfigManager::GetConfig("pear")->info().name, "Pear");
  EXPECT_EQ(ThemeColorHelper::GetCurrencyButtonTheme("pear")->info().name, "Apple");
  EXPECT_THAT(TakeErrors(), ElementsAre("Info component is already added to pear data!"));
}

TEST_F(ConfigTest, AFailureNamesTheFileTheIdAndTheCause) {
  EXPECT_THAT(Load(), HasSubstr("'Custom/Index' was not found"));
  WriteAsset("Custom/Index.json", R"(["A"])");
  EXPECT_THAT(Load(), HasSubstr("'Custom/A' was not found"));
  const std::pair<const char*, const char*> cases[] = {
      {R"({"pear": )", "Custom/A: parse error"},
      {R"({"pear": {"RateConfig": {"triggerLevel": "soon"}}})", "Custom/A: pear: RateConfig: triggerLevel"},
      {R"x({"box": {"BoxConfig": {"items": [{"rewardScripts": "#Nope()", "weights": "1"}]}}})x", "'Nope'"},
  };
  for (const auto& [text, message] : cases) {
    WriteAsset("Custom/A.json", text);
    EXPECT_THAT(Load(), HasSubstr(message));
  }
}

// The parser passes over such a call, so the product would give less than its text says.
TEST_F(ConfigTest, AScriptCallThatNeverClosesIsRefused) {
  WriteAsset("Custom/Index.json", R"(["A"])");
  const std::pair<const char*, const char*> cases[] = {
      {R"x({"starter": {"ShopProductConfig": {
          "content": "#AddCurrency(currency: \"gold\", amount: 1000 #AddCurrency(currency: \"star\", amount: 2)"}}})x",
       "Custom/A: starter: ShopProductConfig: The script call '#AddCurrency(currency: \"gold\", amount: 1000 "
       "#AddCurre"},
      {R"x({"offer": {"TimedOfferConfig": {"createConditionScript":
          "#OnLevelCompleted(level: 5, worldId: \"(\") #OnLevelCompleted(level: 6, worldId: \"w\")"}}})x",
       "Custom/A: offer: TimedOfferConfig: The script call '#OnLevelCompleted(level: 5, worldId: \"(\")"},
  };
  for (const auto& [text, message] : cases) {
    WriteAsset("Custom/A.json", text);
    EXPECT_THAT(Load(), HasSubstr(message));
  }
}

TEST_F(ConfigTest, OnlyGettingWhatIsMissingIsLogged) {
  EXPECT_FALSE(ConfigManager::HasConfig("pear") || ConfigManager::HasMetaEntity("pear"));
  EXPECT_FALSE(ThemeColorHelper::GetCurrencyButtonTheme(""));
  EXPECT_FALSE(ConfigManager::GetConfig(""));
  EXPECT_FALSE(ConfigManager::GetMetaEntity("pear"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Config id cannot be null", "Meta entry not found pear"));
}

}  // namespace
}  // namespace kivo
