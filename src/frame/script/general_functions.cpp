/*
 * Carries out the script functions that log a text, draw a float between two bounds and pick a
 * name by weight. Arguments are read anew on every run, so a nested call in a bound runs again
 * each time. Both random functions enter a scope with the run's seed before they draw.
 */
#include "frame/script/general_functions.h"

#include "core/log.h"
#include "frame/util/random_utils.h"

namespace kivo {
namespace {

std::optional<int> SeedOf(const FunctionData* data) { return data ? data->seed : std::nullopt; }

}  // namespace

void PrintKivoScriptFunction::Describe(Class<PrintKivoScriptFunction>& c) {
  c.Field("text", &PrintKivoScriptFunction::text_);
}

Value PrintKivoScriptFunction::Execute(FunctionData* data) const {
  Log::Info("{}", text_.GetValue(data));
  // GetValue has already run any nested call; ToString does not run it a second time.
  return text_.ToString();
}

void RandomNumberKivoScriptFunction::Describe(Class<RandomNumberKivoScriptFunction>& c) {
  c.Field("min", &RandomNumberKivoScriptFunction::min_);
  c.Field("max", &RandomNumberKivoScriptFunction::max_);
}

Value RandomNumberKivoScriptFunction::Execute(FunctionData* data) const {
  const SeededScope seeded(SeedOf(data));
  // Separate statements fix the order of nested calls. As arguments of Range they could run in
  // either order, and a seeded run might not repeat.
  const float min = min_.GetValue(data);
  const float max = max_.GetValue(data);
  return EngineRandom().Range(min, max);
}

std::vector<Value> RandomNumberKivoScriptFunction::GetAllPossibleResults() const {
  std::vector<Value> results;
  DictionaryExtensions::ToList(min_.GetAllPossibleValues(), results);
  return DictionaryExtensions::ToList(max_.GetAllPossibleValues(), results);
}

void WeightedRandomKivoScriptFunction::Describe(Class<WeightedRandomKivoScriptFunction>& c) {
  c.Field("elements", &WeightedRandomKivoScriptFunction::elements_);
}

Value WeightedRandomKivoScriptFunction::Execute(FunctionData* data) const {
  // An empty map gives an empty Value, while a missing one throws in Elements.
  if (Elements().empty()) return {};
  const SeededScope seeded(SeedOf(data));
  return DictionaryExtensions::GetWeightedRandom(Elements(), SeedOf(data) ? EngineRandom() : RandomUtils::Random());
}

std::vector<Value> WeightedRandomKivoScriptFunction::GetAllPossibleResults() const {
  const std::vector<std::string> names = Elements().Keys();
  return {names.begin(), names.end()};
}

const OrderedMap<std::string, float>& WeightedRandomKivoScriptFunction::Elements() const {
  if (!elements_) throw Error("A call of WeightedRandom lacks its argument 'elements'");
  return *elements_;
}

}  // namespace kivo
