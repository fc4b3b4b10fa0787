// Walks the fields of a component that name other entries of the configuration: the ids that the catalog marks with
// id<...>, and the script calls, through the lists, maps and records that hold them.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "entities/records/field_types.h"

namespace kivo {

class ReferenceVisitor {
 public:
  // One field; `kinds` is what its id<...> holds, names joined by '|'. The generated VisitReferences call this.
  template <class T>
  void operator()(std::string_view field, const T& value, std::string_view kinds = {}) {
    const Step step(*this, std::string(field));
    Walk(value, kinds);
  }

 protected:
  ~ReferenceVisitor() = default;

  // An id that is not empty.
  virtual void Id(const std::string& id, std::string_view kinds) = 0;
  virtual void Call(const AbstractKivoScriptFunction& call) = 0;

  // The fields, keys and list positions from the component down to what is visited. An id or a call names itself, so
  // the position of one in its list is left out.
  const std::vector<std::string>& Path() const { return path_; }

 private:
  struct Step {
    Step(ReferenceVisitor& visitor, std::string name) : visitor(visitor) { visitor.path_.push_back(std::move(name)); }
    ~Step() { visitor.path_.pop_back(); }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    ReferenceVisitor& visitor;
  };

  template <class T>
  static constexpr bool kNamesItself = std::is_same_v<T, std::string> || std::is_same_v<T, ScriptFunction>;

  void Walk(const std::string& id, std::string_view kinds) {
    if (!id.empty()) Id(id, kinds);
  }
  void Walk(const ScriptFunction& call, std::string_view) {
    if (call) Call(*call);
  }
  template <class T>
  void Walk(const std::optional<T>& value, std::string_view kinds) {
    if (value) Walk(*value, kinds);
  }
  template <class T>
  void Walk(const std::vector<T>& list, std::string_view kinds) {
    for (size_t at = 0; at < list.size(); ++at) {
      if constexpr (kNamesItself<T>) {
        Walk(list[at], kinds);
      } else {
        const Step step(*this, std::to_string(at));
        Walk(list[at], kinds);
      }
    }
  }
  template <class K, class V>
  void Walk(const OrderedMap<K, V>& map, std::string_view kinds) {
    for (const auto& [key, value] : map) {
      const Step step(*this, fmt::to_string(key));
      Walk(value, kinds);
    }
  }
  template <class Record>
  requires requires(const Record& record, ReferenceVisitor& visitor) { record.VisitReferences(visitor); }
  void Walk(const Record& record, std::string_view) { record.VisitReferences(*this); }

  std::vector<std::string> path_;
};

}  // namespace kivo
