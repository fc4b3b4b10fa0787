/*
 * Records which file gave each component and later verifies the ids that those components name.
 * Note collects the records while files are loaded, and Check walks them with a Checker, whose
 * visits end in Require. There an id passes if one of its kinds accepts it, be that a fixed list
 * of names or a component its entry must have; otherwise an error is thrown. Arguments of script
 * calls are found through a registry that AddScriptArgument fills, so they have to be registered
 * before Check runs.
 */
#include "frame/config/config_references.h"

#include <fmt/format.h>

#include <typeindex>

#include "core/singleton.h"
#include "core/string_utils.h"
#include "core/type_name.h"
#include "entities/contexts.h"
#include "entities/records/reference_visitor.h"
#include "frame/constants.h"

namespace kivo {

void ConfigOrigins::Note(std::string_view file, const ConfigManager::Loaded& entries) {
  if (!entries) return;
  for (const ConfigEntityRef& entry : *entries) {
    for (int component = 0; component < ConfigCtx().TotalComponents(); ++component) {
      // Note has to run after each file and before the next is loaded. If file A gives an entry
      // component 3 and file B adds 5, the call for B sees both, but 3 is already in noted_, so B
      // is recorded for 5 alone.
      if (entry->HasComponent(component) && noted_.emplace(entry->uniqueId().id, component).second) {
        given_.push_back({std::string(file), entry, component});
      }
    }
  }
}

namespace ConfigReferences {
namespace {

struct ScriptArgument {
  std::type_index function;
  std::string functionId;
  std::string argument;
  std::string kinds;
  ArgumentOf read;
};

struct Registry {
  std::vector<ScriptArgument> arguments;
};

// The kinds of an id<...> that are fixed lists of names rather than components.
std::optional<std::vector<std::string_view>> FixedList(std::string_view kind) {
  if (kind == "Perk") return std::vector<std::string_view>(Constants::Perks::ALL.begin(), Constants::Perks::ALL.end());
  if (kind != "ItemRarity") return std::nullopt;
  std::vector<std::string_view> names;
  for (const EnumInfo::Entry& rarity : EnumOf<ItemRarity>().Entries()) names.push_back(rarity.name);
  return names;
}

bool Fits(const std::string& id, std::string_view kind) {
  if (const auto names = FixedList(kind)) return std::ranges::count(*names, id) > 0;
  const int component = ConfigCtx().GetComponentIndex(kind);
  // An unknown kind is a mistake in the marking of the field or argument, not in the id, so it
  // gets an error of its own.
  if (component < 0) throw Error("There is no component {} for an id to name", kind);
  const ConfigEntityRef entry = ConfigCtx().GetEntityWithUniqueId(id);
  return entry && entry->HasComponent(component);
}

bool IsEntry(const std::string& id, std::string_view kinds) {
  // One fitting kind is enough, and the kinds after it are not looked at.
  return std::ranges::any_of(Split(kinds, '|'), [&](std::string_view kind) { return Fits(id, kind); });
}

// "an entry of the data files with PlantConfig or ProductConfig", "one of Common, Rare, Epic, Legendary".
std::string Expected(std::string_view kinds) {
  std::vector<std::string_view> components;
  std::vector<std::string> expected;
  for (std::string_view kind : Split(kinds, '|')) {
    if (const auto names = FixedList(kind)) {
      expected.push_back(fmt::format("one of {}", fmt::join(*names, ", ")));
    } else {
      components.push_back(kind);
    }
  }
  if (!components.empty()) {
    // Goes in front so that the components come before the lists: `Perk|PlantConfig` gives "an
    // entry of the data files with PlantConfig, nor one of zu_drop_gold, ...".
    expected.insert(expected.begin(), fmt::format("an entry of the data files with {}", fmt::join(components, " or ")));
  }
  return fmt::format("{}", fmt::join(expected, ", nor "));
}

class Checker final : public ReferenceVisitor {
 public:
  explicit Checker(const ConfigOrigins::Given& given) : given_(given) {}

 private:
  void Id(const std::string& id, std::string_view kinds) override { Require(id, kinds, ""); }

  void Call(const AbstractKivoScriptFunction& call) override {
    for (const ScriptArgument& argument : Singleton<Registry>().arguments) {
      // typeid gives the dynamic type of the call and is compared exactly, so a class derived from
      // a registered one does not match.
      if (argument.function != typeid(call)) continue;
      const Argument& value = argument.read(call);
      if (!value.IsGiven() || value.IsFunction()) continue;
      Require(value.Literal(), argument.kinds, fmt::format("#{}: {}: ", argument.functionId, argument.argument));
    }
  }

  void Require(const std::string& id, std::string_view kinds, std::string_view where) const {
    if (IsEntry(id, kinds)) return;
    throw Error("{}: {}: {}: {}: {}'{}' is not {}", given_.file, given_.entry->uniqueId().id,
                ConfigCtx().ComponentName(given_.component), fmt::join(Path(), ": "), where, id, Expected(kinds));
  }

  const ConfigOrigins::Given& given_;
};

}  // namespace

void AddScriptArgument(const std::type_info& function, std::string functionId, std::string argument, std::string kinds,
                       ArgumentOf read) {
  std::vector<ScriptArgument>& arguments = Singleton<Registry>().arguments;
  const auto same = [&](const ScriptArgument& added) {
    return added.function == function && added.argument == argument;
  };
  // A second registration of the same function and argument is dropped, even when its kinds or
  // functionId differ.
  if (std::ranges::none_of(arguments, same)) {
    arguments.push_back({function, std::move(functionId), std::move(argument), std::move(kinds), std::move(read)});
  }
}

void Check(const ConfigOrigins& origins) {
  for (const ConfigOrigins::Given& given : origins.Components()) {
    // Made anew for each component, since it keeps a reference to the record that its errors cite.
    Checker checker(given);
    given.entry->VisitReferences(given.component, checker);
  }
}

}  // namespace ConfigReferences
}  // namespace kivo
