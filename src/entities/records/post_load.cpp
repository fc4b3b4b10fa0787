// The steps that work out the derived fields of configuration components, right after they are read.
#include "core/codec.h"
#include "core/string_utils.h"
#include "entities/components.h"
#include "frame/script/kivo_script.h"

namespace kivo {
namespace {

// Returns a reference into the optional, so that a caller can also replace the value, as
// TagComponent does.
template <class T>
T& Required(std::optional<T>& member, std::string_view name) {
  if (!member) throw Error("'{}' is required", name);
  return *member;
}

int WholeNumber(std::string_view text, std::string_view what) {
  const auto number = ParseInteger(text);
  // The parsed number may be wider than an int: 3000000000 is refused here instead of being cut
  // short.
  if (!number || !std::in_range<int>(*number)) throw Error("Expected a whole number as {}, found '{}'", what, text);
  return static_cast<int>(*number);
}

double Number(std::string_view text, std::string_view what) {
  const auto number = ParseDouble(text);
  if (!number) throw Error("Expected a number as {}, found '{}'", what, text);
  return *number;
}

// The parser passes over a call that never closes, which in a file would drop a reward without a word.
ScriptFunctions ScriptsOf(const std::string& text) {
  KivoScript::CheckCallsClose(text);
  return text.empty() ? ScriptFunctions() : KivoScript::ParseFunctions(text);
}

// Unlike ScriptsOf, this hands an empty text on to the parser.
ScriptFunction ScriptOf(const std::string& text) {
  KivoScript::CheckCallsClose(text);
  return KivoScript::ParseFunction(text);
}

std::optional<CronExpression> CronOf(const std::string& text) {
  // An empty text means no schedule, while a malformed one throws.
  return text.empty() ? std::nullopt : std::optional(CronExpression::Parse(text));
}

DateTime DateOf(std::int64_t epoch, DateTime otherwise = {}) {
  // An epoch of zero or less counts as not given.
  return epoch > 0 ? DateTime::FromUnixSeconds(epoch) : otherwise;
}

// "50+gold"
CostData ParseCost(std::string_view text) {
  const auto pieces = Split(text, '+');
  if (pieces.size() < 2) throw Error("Expected a price such as '50+gold', found '{}'", text);
  // The amount comes first in the text but second in the result: "50+gold" gives gold and 50.
  return {std::string(Trim(pieces[1])), Number(pieces[0], "a price")};
}

}  // namespace

void TagComponent::OnDeserializedMethod() {
  tags = std::string(Trim(Required(tags, "tags")));
  // Appends to the list, so a second run on the same component would enter each tag twice. "a, b"
  // gives "a" and "b", which TagEntityIndex takes as keys.
  for (const std::string_view tag : Split(*tags, ',')) tagList.emplace_back(Trim(tag));
}

void BoxItemData::OnDeserializedMethod() {
  rewardFunctions = ScriptsOf(rewardScripts);
  weights = std::string(Trim(weights));
  // The weights must be whole numbers; they are appended in the order of the text.
  for (const std::string_view weight : Split(weights, ','))
    rewardWeights.push_back(WholeNumber(weight, "one of 'weights'"));
}

void PlayerLevelData::OnDeserializedMethod() { rewardFunctions = ScriptsOf(reward); }

void FarmSetConfigComponent::OnDeserializedMethod() { rewardFunctions = ScriptsOf(rewards); }

void PlotConfigComponent::OnDeserializedMethod() { rewardFunctions = ScriptsOf(reward); }

void ShopProductConfigComponent::OnDeserializedMethod() {
  contentFunctions = ScriptsOf(content);
  triggerFunctions = ScriptsOf(trigger);
}

// Each text prices one pack, with alternatives after commas: "1:50+gold,5+gem" files two costs
// under pack 1.
void CurrencyShopProductConfig::OnDeserializedMethod() {
  for (const std::string& text : Required(cost, "cost")) {
    const auto pieces = Split(text, ':');
    if (pieces.size() < 2) throw Error("Expected a cost such as '1: 50+gold', found '{}'", text);
    const int pack = WholeNumber(pieces[0], "the size of a pack");
    // Tested before the loop below creates the entry. Otherwise a second text for the same pack
    // would quietly add to its alternatives.
    if (costMap.Contains(pack)) throw Error("The pack of {} has two costs", pack);
    for (const std::string_view alternative : Split(pieces[1], ',')) costMap[pack].push_back(ParseCost(alternative));
  }
}

void TimedShopProductConfigComponent::OnDeserializedMethod() {
  // A date that is not given becomes a default DateTime.
  startDateTime = DateOf(startDateEpoch);
  endDateTime = DateOf(endDateEpoch);
  refreshCronExpression = CronOf(refreshCron);
}

void TimedOfferConfigComponent::OnDeserializedMethod() {
  // With no script the condition keeps its initial value, and the parser is not called.
  if (!createConditionScript.empty()) createCondition = ScriptOf(createConditionScript);
}

void ItemChestConfigComponent::OnDeserializedMethod() {
  constexpr std::string_view kColumns = "rarities";
  std::vector<ItemRarity> rarities;
  // The column names are gathered first, since the rows are matched to them by position, wherever
  // the names stand in the map.
  for (const std::string& name : weights.At(kColumns)) rarities.push_back(FromJson<ItemRarity>(Trim(name)));

  for (const auto& [key, row] : weights) {
    if (key == kColumns) continue;
    // A shorter row is allowed, and its missing rarities get no entry. With columns Common, Rare
    // and Epic, a row "3" of 70 and 30 gives weightMap[3] Common 70 and Rare 30.
    if (row.size() > rarities.size()) throw Error("The row '{}' has more weights than there are rarities", key);
    auto& odds = weightMap[WholeNumber(key, "the key of a row")];
    for (std::size_t i = 0; i < row.size(); ++i) odds.Set(rarities[i], static_cast<float>(Number(row[i], "a weight")));
  }
}

void DailyRewardConfigComponent::OnDeserializedMethod() {
  for (const std::string& text : Required(chestRewardPool, "chestRewardPool"))
    chestRewardPoolList.push_back(ScriptsOf(text));
  for (const auto& [day, texts] : Required(dayRewardPool, "dayRewardPool")) {
    // Creates the entry before the texts are looked at, so a day whose texts are all skipped still
    // has an empty list.
    auto& alternatives = dayRewardPoolList[day];
    for (const std::string& text : texts) {
      // An empty text or "-" marks an unused place and adds no alternative.
      if (!text.empty() && text != "-") alternatives.push_back(ScriptsOf(text));
    }
  }
}

void InGameEventConfigComponent::OnDeserializedMethod() {
  // Passing the present value as the fallback keeps a start date that was set in another way when
  // no epoch is given.
  startDateTime = DateOf(startDateEpoch, startDateTime);
  refreshCronExpression = CronOf(refreshCron);
  // Tests whether the field is present, not whether its text is empty.
  if (unlockFuncScript) unlockFunc = ScriptOf(*unlockFuncScript);
  rewardFunctions = ScriptsOf(rewards);
}

}  // namespace kivo
