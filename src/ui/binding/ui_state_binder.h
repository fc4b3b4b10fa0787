// Shows the objects of the states that the bound value selects, and hides those of all the others.
//
//   "UIStateBinder": { "stateBindingProperty": "IsLocked", "states": { "true": ["Lock"], "false": ["Price", "Buy"] } }
//
// A state is named by a bool, a whole number, a text or an enumerator. In place of the list it may give
// { "activeEngineObjects": [...], "onEnter": ..., "onExit": ... }. With "flags", a state is selected when all its bits
// are set.
#pragma once

#include "ui/binding/ui_binder_base.h"

namespace kivo {

struct UIBinderState {
  std::vector<Ref<Object>> activeEngineObjects;
  ActionList onEnter;
  ActionList onExit;
};

template <>
struct Codec<UIBinderState> {
  static void Read(const Json& json, UIBinderState& state, const ReadContext& context);
};

class UIStateBinder final : public UIBinderBase {
 public:
  static void Describe(Class<UIStateBinder>& c);

 private:
  void OnBound() override { UpdateState(/*force=*/true); }
  void Refresh() override { UpdateState(/*force=*/false); }
  void UpdateState(bool force);
  bool Selects(const Value& value, const std::string& stateId) const;

  OrderedMap<std::string, UIBinderState> states_;
  bool flags_ = false;
  std::optional<std::string> currentState_;
};

}  // namespace kivo
