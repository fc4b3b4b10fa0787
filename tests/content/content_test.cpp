// The game passes over much that is wrong in assets/Data, or meets it only hours in, so all of it is checked here.
#include <set>

#include "engine/draw/sprite.h"
#include "engine/object/resources.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "screens/tutorial/tutorial_flow.h"
#include "support/game_test.h"

namespace kivo {
namespace {

// Members, as "Component.member", whose texts are ids of entries with a certain component.
const std::map<std::string, std::string> kReferences{
    {"WorldConfig.plants", "PlantConfig"},
    {"WorldConfig.shopCategories", "ShopCategory"},
    {"WorldConfig.eventId", "ButterflyEventConfig"},
    {"WorldConfig.boardId", "BoardConfig"},
    {"WorldConfig.playerLevelDataId", "PlayerLevelConfig"},
    {"WorldConfig.currencyId", "CurrencyConfig"},
    {"WorldConfig.panelThemeColorId", "ThemeColor"},
    {"CurrencyConfig.themeColorId", "ThemeColor"},
    {"FarmConfig.buildings", "BuildingConfig"},
    {"FarmConfig.sets", "FarmSetConfig"},
    {"FarmSetConfig.buildings", "BuildingConfig"},
    {"BuildingConfig.upgradeCurrency", "CurrencyConfig"},
    {"ProducerConfig.products", "ProductConfig"},
    {"ProductConfig.ingredients", "Info"},
    {"ShopCategory.bundles", "UniqueId"},
    {"ShopDealConfig.itemId", "Info"},
    {"ShopDealConfig.currencyId", "CurrencyConfig"},
    {"PlotConfig.uiPlant", "PlantConfig"},
    {"PlayerLevelConfig.levels.birdReward", "BirdConfig"},
    {"PlantSpawnConfig.decreasedSpawnPack", "ShopProductConfig"},
    {"InGameEventConfig.worldId", "WorldConfig"},
};

// A script's bird argument may be one of these words instead of a bird's id.
const std::set<std::string> kRarities{"Common", "Rare", "Epic", "Legendary"};
// Texts of these members are paths, which Resources::Locate has to find.
const std::set<std::string> kAssetPaths{"Prefab.path", "Visual.path", "WorldConfig.panelPath",
                                        "CurrencyConfig.floatingImageAsset"};

// `longer` has `extra` entries more than `list`.
struct Lengths {
  std::string component, list, longer;
  size_t extra = 0;
};
// A component may stand in several rows, and each of them is checked. PlantConfig has one yield
// for each level but a price only for each step between levels, so 3 upgradeCosts go with 4
// harvestYields.
const Lengths kLengths[]{
    {"BirdConfig", "requiredPieces", "stamina"},
    {"BirdConfig", "requiredPieces", "perkValues"},
    {"PlantConfig", "upgradeCosts", "harvestYields", 1},
    {"ProducerConfig", "upgradeCosts", "unlockLevelGates"},
    {"ProducerConfig", "slotPurchaseCosts", "initialPurchasedSlots"},
    {"ProducerConfig", "slotPurchaseCosts", "slotUnlockProducerLevels"},
    {"FarmSetConfig", "buildings", "exitLevels"},
    {"ProductConfig", "ingredients", "ingredientAmounts"},
};

// False both for an unknown id and for an entry without the component. HasConfig is asked first,
// so that GetConfig only sees ids that exist.
bool Has(const std::string& id, const std::string& component) {
  return ConfigManager::HasConfig(id) &&
         ConfigManager::GetConfig(id)->HasComponent(ConfigCtx().GetComponentIndex(component));
}

// The list names resources rather than ids, so each flow is loaded and asked for its own id until
// one matches.
bool IsFlow(const std::string& id) {
  return std::ranges::any_of(Resources::Load<TutorialFlows>(TutorialFlows::kPath)->flows, [&](const auto& listed) {
    return Resources::Load<TutorialFlow>(listed.flow)->FlowId() == id;
  });
}

// That the game has started shows that every file loads and every script parses.
class ContentTest : public GameTest {
 protected:
  // Returns the faults of one entry in the order in which its components stand. `components` is
  // the JSON as authored, while the form that the game kept is fetched by `id`, so the entry must
  // have been loaded into ConfigManager before the call. The list is cleared first, so nothing
  // carries over from the entry before.
  std::vector<std::string> FaultsOf(const std::string& id, const Json& components) {
    faults_.clear();
    for (const auto& [name, members] : components.Members()) {
      // A butterfly event's path is only the stem of its templates' names.
      if (name == "Prefab" && components.Find("ButterflyEventConfig")) continue;
      const int index = ConfigCtx().GetComponentIndex(name);
      Require(index >= 0, name + " is no component");
      // An unknown component has no kept form to compare with, but its texts and lengths are still
      // checked below.
      if (index >= 0) CheckMembersAreRead(name, members, ConfigManager::GetConfig(id)->ComponentToJson(index));
      CheckValue(name, members);
      CheckLengths(name, members);
      if (name == "ProducerConfig") CheckSlotsOnSale(members);
    }
    if (const Json* const world = components.Find("WorldConfig")) CheckCustomers(*world);
    return faults_;
  }

 private:
  // Faults are gathered rather than raised at once, so that one run shows all that is wrong with
  // an entry and the test of the check itself can inspect them.
  void Require(bool holds, std::string fault) {
    if (!holds) faults_.push_back(std::move(fault));
  }

  // What no field has read is missing when the component is written out again.
  void CheckMembersAreRead(const std::string& member, const Json& authored, const Json& kept) {
    // Arrays are compared item by item. An array whose kept form is something else is passed over,
    // since a type may be read from one shape and written in another, as a vector given as [1, 2]
    // is written with x and y.
    if (authored.IsArray() && kept.IsArray()) {
      for (size_t i = 0; i < authored.Items().size(); ++i)
        CheckMembersAreRead(member, authored.Items()[i], kept.Items().at(i));
    } else if (authored.IsObject()) {
      for (const auto& [name, value] : authored.Members()) {
        Require(kept.Find(name) != nullptr, member + ": no field reads '" + name + "'");
        // A member that was not kept is reported once, and nothing beneath it is compared.
        if (kept.Find(name)) CheckMembersAreRead(member + "." + name, value, kept.At(name));
      }
    }
  }

  // Descends to the single texts and builds the dotted path that the tables above use. Items of an
  // array keep the array's path, so each plant of a world is checked as "WorldConfig.plants", and
  // a reward inside a level as "PlayerLevelConfig.levels.birdReward". An empty text counts as no
  // reference.
  void CheckValue(const std::string& member, const Json& value) {
    if (value.IsArray()) {
      for (const Json& item : value.Items()) CheckValue(member, item);
    } else if (value.IsObject()) {
      for (const auto& [name, inner] : value.Members()) CheckValue(member + "." + name, inner);
    } else if (value.IsString() && !value.AsString().empty()) {
      Require(Resolves(member, value.AsString()), member + ": '" + value.AsString() + "' does not resolve");
      CheckScriptArguments(member, value.AsString());
    }
  }

  // The path of the member decides how its text is looked up. A member without a rule passes, so a
  // new one that holds ids or asset names goes unchecked until it is added to kReferences or given
  // a case here.
  static bool Resolves(const std::string& member, const std::string& text) {
    if (const auto kind = kReferences.find(member); kind != kReferences.end()) return Has(text, kind->second);
    if (kAssetPaths.contains(member)) return Resources::Locate(text).has_value();
    if (member == "Info.image") return static_cast<bool>(Sprite::Find(text));
    if (member == "CurrencyConfig.collectSound") return Resources::Locate(text, ".wav").has_value();
    if (member == "CurrencyConfig.textSprite") return Resources::LoadJson("TextSprites").Find(text) != nullptr;
    if (member == "InGameEventConfig.tutorialId") return IsFlow(text);
    return true;
  }

  // Looks through the script as plain text, whatever member it stands in. In
  // `#AddCurrency(currency: "glod", amount: 1)` the opening ends at the first quote, the id runs
  // to the next one, and "glod" must then be an entry with CurrencyConfig.
  void CheckScriptArguments(const std::string& member, const std::string& script) {
    for (const auto& [opening, component] : {std::pair<std::string, std::string>{"currency: \"", "CurrencyConfig"},
                                             {"box: \"", "BoxConfig"},
                                             {"bird: \"", "BirdConfig"}}) {
      for (size_t at = script.find(opening); at != std::string::npos; at = script.find(opening, at)) {
        // This gives the start of the id and also the point where the next search begins; without
        // it the loop would find the same argument for ever.
        at += opening.size();
        const std::string id = script.substr(at, script.find('"', at) - at);
        const bool isRarity = component == "BirdConfig" && kRarities.contains(id);
        Require(isRarity || Has(id, component), member + ": '" + id + "' has no " + component);
      }
    }
  }

  void CheckLengths(const std::string& name, const Json& members) {
    for (const auto& [component, list, longer, extra] : kLengths) {
      // Only entries that give both lists are compared, so leaving one out is no fault here.
      if (component != name || !members.Find(list) || !members.Find(longer)) continue;
      Require(members.At(list).Items().size() + extra == members.At(longer).Items().size(),
              name + ": the lengths of " + list + " and " + longer + " do not fit");
    }
  }

  // A workshop starts at level 1 and sells its slots from then on; one that opened later would stand locked once paid.
  void CheckSlotsOnSale(const Json& producer) {
    const Json* const levels = producer.Find("slotUnlockProducerLevels");
    const Json* const bought = producer.Find("initialPurchasedSlots");
    if (!levels || !bought) return;
    // With levels [1, 2] and bought [true, false], slot 0 passes and slot 1 is reported, as it has
    // to be paid for but opens only at level 2. Where one list is shorter, the slots beyond its
    // end are left out.
    for (size_t slot = 0; slot < levels->Items().size() && slot < bought->Items().size(); ++slot) {
      Require(bought->Items()[slot].AsBool() || levels->Items()[slot].AsInteger() <= 1,
              "ProducerConfig: slot " + std::to_string(slot) + " is sold before the workshop's level opens it");
    }
  }

  // Customer images are not written out in the data: their names are the stem followed by 1 up to
  // customerCount, and the stem followed by "Rich". Passing them as "Info.image" applies the same
  // sprite look-up as for authored images, and is also the member that a fault will name.
  void CheckCustomers(const Json& world) {
    const std::string& stem = world.At("customerImage").AsString();
    for (int64_t number = 1; number <= world.At("customerCount").AsInteger(); ++number)
      CheckValue("Info.image", stem + std::to_string(number));
    CheckValue("Info.image", stem + "Rich");
  }

  std::vector<std::string> faults_;
};

TEST_F(ContentTest, EveryEntryIsReadWholeAndResolves) {
  const Json index = Resources::LoadJson("Data/Index");
  // The one extra file is the index, which does not list itself.
  EXPECT_EQ(Resources::List("Data").size(), index.Items().size() + 1) << "a file is missing from Data/Index";
  for (const Json& file : index.Items()) {
    const Json entries = Resources::LoadJson("Data/" + file.AsString());
    for (const auto& [id, components] : entries.Members()) {
      for (const std::string& fault : FaultsOf(id, components))
        ADD_FAILURE() << file.AsString() << ".json: " << id << ": " << fault;
    }
  }
}

// Guards the checks themselves, since one that had stopped finding anything would let the test
// above pass unnoticed.
TEST_F(ContentTest, TheCheckFindsEachKindOfFault) {
  using testing::HasSubstr;
  // The two slot lists and slotPurchaseCosts have two entries each, so the only lengths that clash
  // are those of 2 ingredients and 1 amount.
  const std::string data = R"json({"pie": {
      "Info": {"nmae": "Pie", "image": "Products#Pye"}, "Prefab": {"path": "Prefabs/Pye"}, "Tags": {},
      "ProductConfig": {"ingredients": ["zu_wheat", "zu_weat"], "ingredientAmounts": [1]},
      "PlotConfig": {"reward": "#AddCurrency(currency: \"glod\", amount: 1)"},
      "ProducerConfig": {"slotUnlockProducerLevels": [1, 2], "initialPurchasedSlots": [true, false],
                         "slotPurchaseCosts": [0, 20]}}})json";
  // Needed before FaultsOf, which compares the authored text with the entry as loaded.
  ConfigManager::LoadJsonData(data);
  // ElementsAre fixes the number and the order of the faults, so a false alarm fails here just as
  // a missed fault does.
  EXPECT_THAT(FaultsOf("pie", Json::Parse(data).At("pie")),
              testing::ElementsAre(HasSubstr("nmae"), HasSubstr("Products#Pye"), HasSubstr("Prefabs/Pye"),
                                   HasSubstr("Tags"), HasSubstr("zu_weat"), HasSubstr("lengths"), HasSubstr("glod"),
                                   HasSubstr("slot 1 is sold before")));
}

}  // namespace
}  // namespace kivo
