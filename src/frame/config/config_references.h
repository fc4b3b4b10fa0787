// The check that every id which the configuration names is an entry of it, made once all data files are read, so
// that a file edited by hand is refused at the start and not found out in play.
//
// The fields that name entries are marked id<...> in the catalog; the arguments of script calls that do are added
// here by the ones who register the functions.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "frame/config/config_manager.h"
#include "frame/script/kivo_script_property.h"

namespace kivo {

// Which data file gave each component, in the order of loading.
class ConfigOrigins {
 public:
  struct Given {
    std::string file;
    ConfigEntityRef entry;
    int component;
  };

  // Files add components and never replace one, so what an entry has that no earlier file gave comes from this file.
  void Note(std::string_view file, const ConfigManager::Loaded& entries);
  const std::vector<Given>& Components() const { return given_; }

 private:
  std::vector<Given> given_;
  std::set<std::pair<std::string, int>> noted_;
};

namespace ConfigReferences {

using Argument = KivoScriptProperty<std::string>;
using ArgumentOf = std::function<const Argument&(const AbstractKivoScriptFunction&)>;

// `kinds` as in the catalog's id<...>. A call whose argument is itself a call is not checked: it is known only in play.
void AddScriptArgument(const std::type_info& function, std::string functionId, std::string argument, std::string kinds,
                       ArgumentOf read);

template <class Function, class Member>
void AddScriptArgument(std::string functionId, std::string argument, Member member, std::string kinds) {
  AddScriptArgument(typeid(Function), std::move(functionId), std::move(argument), std::move(kinds),
                    [member](const AbstractKivoScriptFunction& call) -> const Argument& {
                      return std::invoke(member, static_cast<const Function&>(call));
                    });
}

// Throws at the first id that is not what its field allows, naming the file, the entry, the field and the id.
void Check(const ConfigOrigins& origins);

}  // namespace ConfigReferences
}  // namespace kivo
