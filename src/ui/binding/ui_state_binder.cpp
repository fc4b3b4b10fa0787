/*
 * Maps the bound value to a state id, shows the objects of the selected states and runs the enter
 * and exit actions. Enabling forces an update, while an announced change with an unchanged id does
 * nothing. The last id is kept in currentState_ and decides which state is left.
 */
#include "ui/binding/ui_state_binder.h"

#include "core/string_utils.h"

namespace kivo {
namespace {

// Nothing for a kind of value that names no state.
std::optional<std::string> StateIdOf(const Value& value) {
  if (const bool* flag = value.TryAs<bool>()) return *flag ? "true" : "false";
  if (value.Is<int>() || value.Is<std::string>() || value.Is<Value::Enum>()) return value.ToText();
  return std::nullopt;
}

// The id held before any value of this kind was applied: 0, no text or false.
std::optional<std::string> NewStateIdOf(const Value& value) {
  if (value.Is<int>()) return StateIdOf(0);
  if (value.Is<std::string>()) return StateIdOf(std::string());
  if (value.Is<bool>()) return StateIdOf(false);
  // Keeps the enumeration's info, so that 0 is turned into text by the same names as the value.
  if (const Value::Enum* enumerator = value.TryAs<Value::Enum>()) return StateIdOf(Value::Enum{0, enumerator->info});
  return std::nullopt;
}

}  // namespace

void Codec<UIBinderState>::Read(const Json& json, UIBinderState& state, const ReadContext& context) {
  // The short form, a bare list, gives the objects and no actions.
  if (json.IsArray()) return ReadJson(json, state.activeEngineObjects, context);
  for (const auto& [name, value] : json.Members()) {
    if (name == "activeEngineObjects")
      ReadJson(value, state.activeEngineObjects, context);
    else if (name == "onEnter")
      ReadJson(value, state.onEnter, context);
    else if (name == "onExit")
      ReadJson(value, state.onExit, context);
    else
      throw Error("a state has no field '{}'", name);
  }
}

void UIStateBinder::Describe(Class<UIStateBinder>& c) {
  c.Base<UIBinderBase>();
  Bind(c, "stateBindingProperty");
  c.Field("states", &UIStateBinder::states_);
  c.Field("flags", &UIStateBinder::flags_);
}

bool UIStateBinder::Selects(const Value& value, const std::string& stateId) const {
  const Value::Enum* const bits = value.TryAs<Value::Enum>();
  if (!flags_ || !bits) return StateIdOf(value) == stateId;
  const std::optional<int64_t> named = bits->info->ValueOf(stateId);
  // An id may be an enumerator's name or a number. With bits 6, id "2" is selected (6 & 2 is 2)
  // and id "1" is not; an id of 0 always matches, and one that is neither name nor number never
  // does.
  const std::optional<int64_t> wanted = named ? named : ParseInteger(stateId);
  return wanted && (bits->number & *wanted) == *wanted;
}

void UIStateBinder::UpdateState(bool force) {
  const Value value = Read();
  if (!force && StateIdOf(value) == currentState_) return;
  // The new id is stored before any action runs, so a refresh caused by an action compares against
  // it.
  std::optional<std::string> previous = std::exchange(currentState_, StateIdOf(value));
  // A forced bool counts as coming from its opposite: starting at true runs the exit actions of
  // "false".
  if (force && value.Is<bool>())
    previous = StateIdOf(!value.As<bool>());
  else if (!previous)
    previous = NewStateIdOf(value);

  // An object that stays is not switched off in between, which would restart whatever is in it.
  const auto isShown = [&](const Ref<Object>& object) {
    return std::ranges::any_of(states_, [&](const auto& state) {
      return Selects(value, state.first) && std::ranges::count(state.second.activeEngineObjects, object) > 0;
    });
  };
  for (const auto& [id, state] : states_) {
    for (const Ref<Object>& object : state.activeEngineObjects) object->SetActive(isShown(object));
  }
  // Actions run in a second pass, when the objects of all states are already switched.
  for (const auto& [id, state] : states_) {
    if (Selects(value, id)) state.onEnter.Invoke();
    if (id == previous) state.onExit.Invoke();
  }
}

}  // namespace kivo
