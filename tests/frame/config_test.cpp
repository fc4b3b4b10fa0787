/*
 * Loads configuration folders through the data service and checks what ends up in the entities, or
 * which error comes out. Tests write an index and the files it names as assets, then call Load,
 * which runs frames until one of the two callbacks has answered. The parameterized part takes the
 * shipped data, spoils one reference in it and expects the exact message; the last test loads the
 * same data unspoiled.
 */
#include <unistd.h>

#include "app/assets.h"
#include "frame/frame_test.h"
#include "services/game/theme_color_helper.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

class ConfigTest : public FrameTest {
 protected:
  // "done", or why not.
  std::string Load(std::string folder = "Custom/") {
    // Both callbacks append to one string, so an answer given twice would show up as a longer text
    // instead of being hidden.
    std::string outcome;
    GameServices::Data().LoadCustomConfig(
        std::move(folder),
        {.onComplete = [&] { outcome += "done"; }, .onFailure = [&](const std::exception& e) { outcome += e.what(); }});
    // The answer may take several frames. After 60 the wait ends, and an empty outcome then means
    // that neither callback was called.
    for (int frame = 0; frame < 60 && outcome.empty(); ++frame) Frames();
    return outcome;
  }
};

// The index sets the order Z, Empty, A. The name "Pear" from Z therefore stands, and the second
// Info for pear in A is dropped with a logged error, while the CurrencyConfig beside it is still
// added. The component "Unheard" leaves no error.
TEST_F(ConfigTest, FilesAddToEachOtherInOrderAndTheFirstValueWins) {
  WriteAsset("Custom/Index.json", R"(["Z", "Empty", "A"])");
  WriteAsset("Custom/Z.json", R"({"pear": {"Info": {"name": "Pear"}}, "apple": {"Unheard": {}}})");
  WriteAsset("Custom/Empty.json", "{}");
  WriteAsset("Custom/A.json", R"({"apple": {"Info": {"name": "Apple"}, "ThemeColor": {}},
                                  "pear": {"Info": {"name": "Other"}, "CurrencyConfig": {"themeColorId": "apple"}}})");
  std::vector<std::string> ids;
  // The method registered for Z gets the entities of that file in the order of its text, pear
  // before apple, not sorted by id.
  GameServices::Data().ConfigDataLoader().RegisterPostLoadMethod("Z", [&](const ConfigManager::Loaded& entities) {
    for (const ConfigEntity& entity : *entities) ids.push_back(entity.uniqueId().id);
  });

  EXPECT_EQ(Load(), "done");
  EXPECT_THAT(ids, ElementsAre("pear", "apple"));
  EXPECT_EQ(ConfigManager::GetConfig("pear")->info().name, "Pear");
  EXPECT_EQ(ThemeColorHelper::GetCurrencyButtonTheme("pear")->info().name, "Apple");
  EXPECT_THAT(TakeErrors(), ElementsAre("Info component is already added to pear data!"));
}

// White space alone counts as empty, but a file holding just a comment goes to the parser and
// fails there.
TEST_F(ConfigTest, AnEmptyFileIsRefusedByItsPathButAnEmptyObjectIsNot) {
  WriteAsset("Custom/Index.json", R"(["A"])");
  // The message gives the full path on disk, whereas parse errors name the file by its asset name,
  // "Custom/A".
  const std::string empty = fmt::format("The file '{}' is empty", (folder.Path() / "assets/Custom/A.json").string());
  const std::pair<const char*, std::string> cases[] = {
      {"", empty},
      {" \r\n\t\n", empty},
      {"// none\n", "Custom/A: parse error"},
      {"{}", "done"},
  };
  for (const auto& [text, outcome] : cases) {
    WriteAsset("Custom/A.json", text);
    EXPECT_THAT(Load(), HasSubstr(outcome)) << '"' << text << '"';
  }
}

TEST_F(ConfigTest, AFileThatCannotBeReadIsNamedWithTheReason) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads a file whatever its mode";
  WriteAsset("Custom/Index.json", R"(["A"])");
  WriteAsset("Custom/A.json", "{}");
  const fs::path file = folder.Path() / "assets/Custom/A.json";
  // With no permission bits the file still exists but can't be opened, which must not be reported
  // as a file that was not found.
  fs::permissions(file, fs::perms::none);
  EXPECT_THAT(Load(), HasSubstr(fmt::format("The file '{}' cannot be read: Permission denied", file.string())));
}

TEST_F(ConfigTest, AFailureNamesTheFileTheIdAndTheCause) {
  // Nothing has been written yet, so the index itself is missing; after the next write the index
  // is there and the file it names is missing.
  EXPECT_THAT(Load(), HasSubstr("'Custom/Index' was not found"));
  WriteAsset("Custom/Index.json", R"(["A"])");
  EXPECT_THAT(Load(), HasSubstr("'Custom/A' was not found"));
  // The message goes from the outside in: file, entry, component, field. The last text needs the
  // delimiter x because "#Nope()" contains a parenthesis followed by a quote, which would end a
  // plain raw string.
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
  // In the first text the parenthesis is missing before the second call. In the second one the "("
  // inside the quotes counts as opened too, so two are opened and one closed before the next call
  // begins.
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

// The Has checks may be asked about unknown ids without leaving an error. The three lookups after
// them all return nothing, yet just two errors are expected.
TEST_F(ConfigTest, OnlyGettingWhatIsMissingIsLogged) {
  EXPECT_FALSE(ConfigManager::HasConfig("pear") || ConfigManager::HasMetaEntity("pear"));
  EXPECT_FALSE(ThemeColorHelper::GetCurrencyButtonTheme(""));
  EXPECT_FALSE(ConfigManager::GetConfig(""));
  EXPECT_FALSE(ConfigManager::GetMetaEntity("pear"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Config id cannot be null", "Meta entry not found pear"));
}

// The shipped data with one text of one file replaced, and what the error at loading must say.
struct Edit {
  // The first occurrence of "from" in the file is replaced by "to"; "message" is the whole error,
  // not a part of it.
  std::string file, from, to, message;
};

// GoogleTest finds this by the argument's namespace and uses it to print the parameter; without it
// a failing case would be shown as raw bytes.
void PrintTo(const Edit& edit, std::ostream* out) { *out << edit.file << ": " << edit.to; }

// WithParamInterface is used instead of TestWithParam because ConfigTest already brings in
// testing::Test, and a second copy of that base would be ambiguous.
class DanglingReferenceTest : public ConfigTest, public testing::WithParamInterface<Edit> {};

TEST_P(DanglingReferenceTest, RefusesTheDataNamingTheFileTheEntryAndTheId) {
  const auto& [file, from, to, message] = GetParam();
  std::string text = *ReadFile(AssetRoots().front() / "Data" / (file + ".json"));
  const size_t at = text.find(from);
  // The test has to stop here when the text is no longer in the shipped file, since replace throws
  // for a position of npos.
  ASSERT_NE(at, std::string::npos) << from;
  // The changed copy has the same relative path as the shipped file and must win over it,
  // otherwise the load would end with "done".
  WriteAsset("Data/" + file + ".json", text.replace(at, from.size(), to));

  EXPECT_EQ(Load("Data/"), message);
}

// The bird argument takes a rarity as well as an id, so its message lists more that would have
// been accepted.
const std::string kRarities = "BirdConfig, nor one of Common, Rare, Epic, Legendary";

// An error is reported where the reference stands, not where the entry was lost: the edit to
// Plants fails in Products. Map keys and list positions are part of the path, so "1: 30+diamonds"
// gives "cost: 1: 0", the key 1 and then the first element.
INSTANTIATE_TEST_SUITE_P(
    Shipped, DanglingReferenceTest,
    testing::Values(
        // The plant's entry is gone; the first to miss it is the first product made of it.
        Edit{"Plants", R"("zu_wheat": {)", R"("zu_retired": {)",
             "Data/Products: qm_product_bread: ProductConfig: ingredients: 'zu_wheat' is not an entry of the data "
             "files with PlantConfig or ProductConfig"},
        Edit{"Worlds", R"("zu_tomato", "zu_carrot")", R"("zu_tomato", "zu_karrot")",
             "Data/Worlds: default_world: WorldConfig: plants: 'zu_karrot' is not an entry of the data files with "
             "PlantConfig"},
        Edit{"Farm", R"("qm_farm_set_1", "qm_farm_set_2")", R"("qm_farm_set_1", "qm_farm_set_0")",
             "Data/Farm: qm_farm_1: FarmConfig: sets: 'qm_farm_set_0' is not an entry of the data files with "
             "FarmSetConfig"},
        // An entry of another kind is no better than none.
        Edit{"Plots", R"("uiPlant": "zu_wheat")", R"("uiPlant": "qm_farm_1")",
             "Data/Plots: qm_plot_1: PlotConfig: uiPlant: 'qm_farm_1' is not an entry of the data files with Info"},
        Edit{"Levels", R"("birdReward": "qm_bird_bluebird")", R"("birdReward": "qm_bird_blu")",
             "Data/Levels: qm_player_levels: PlayerLevelConfig: levels: 1: birdReward: 'qm_bird_blu' is not an "
             "entry of the data files with BirdConfig"},
        Edit{"Shop", R"("1: 30+diamond")", R"("1: 30+diamonds")",
             "Data/Shop: qm_shop_starter: CurrencyShopProductConfig: cost: 1: 0: currencyId: 'diamonds' is not an "
             "entry of the data files with CurrencyConfig"},
        Edit{"Birds", R"("zu_drop_golden_plant")", R"("zu_drop_golden_plan")",
             "Data/Birds: qm_bird_bluebird: BirdConfig: perkId: 'zu_drop_golden_plan' is not one of zu_drop_gold, "
             "zu_drop_golden_plant, zu_drop_order_item, zu_drop_product_item, zu_drop_butterfly, zu_drop_double_seed"},
        // Calls in scripts, in a component, in a record of a list, and in a map of alternatives.
        Edit{"Shop", R"(box: \"shop_box_1\")", R"(box: \"shop_box_9\")",
             "Data/Shop: qm_shop_chest_1: ShopProductConfig: content: #AddBox: box: 'shop_box_9' is not an entry of "
             "the data files with BoxConfig"},
        Edit{"Shop", R"(worldId: \"default_world\")", R"(worldId: \"default\")",
             "Data/Shop: qm_shop_starter: ShopProductConfig: trigger: #OnLevelCompleted: worldId: 'default' is not "
             "an entry of the data files with WorldConfig"},
        Edit{"Chests", R"(bird: \"Common\")", R"(bird: \"Comon\")",
             "Data/Chests: shop_box_1: BoxConfig: items: 0: rewardScripts: #AddBird: bird: 'Comon' is not an entry "
             "of the data files with " +
                 kRarities},
        Edit{"DailyRewards", R"(currency: \"gold\")", R"(currency: \"glod\")",
             "Data/DailyRewards: qm_daily_rewards: DailyRewardConfig: dayRewardPool: 1: 0: #AddCurrency: currency: "
             "'glod' is not an entry of the data files with CurrencyConfig"}));

// This is the control for the cases above: the same load without an edit succeeds, so their errors
// come from the edits.
TEST_F(ConfigTest, TheShippedDataNamesOnlyWhatItDefines) { EXPECT_EQ(Load("Data/"), "done"); }

}  // namespace
}  // namespace kivo
