// How a template's fields point at other objects and call their actions. Include this wherever such a field is
// described.
//
// A reference is "." (the object itself), ".." (its parent, and "../.." and so on), or a name or the end of a path.
// Names are looked up like variables: below the object first, then below each ancestor in turn. A Ref<T> wants a T
// on the object it finds.
#pragma once

#include "engine/object/object.h"

namespace kivo {

Object& ResolveReference(const Json& reference, const ReadContext& context);

template <class T>
struct Codec<Ref<T>> {
  static void Read(const Json& json, Ref<T>& ref, const ReadContext& context) {
    if (json.IsNull()) {
      ref = nullptr;
    } else if constexpr (std::is_same_v<T, Object>) {
      ref = ResolveReference(json, context);
    } else {
      T& found = ResolveReference(json, context).Get<T>();
      ref = Ref<T>(&found, dynamic_cast<Component&>(found));
    }
  }
};

// An authored event: what a button or an animation calls. It is one call or a list of calls, each of them
//   "OnClick"    the nearest component, on this object or above it, that has the action; or
//   { "target": "Bubble", "action": "SetActive", "argument": false }    "SetActive" is known to every object.
class ActionList {
 public:
  // `value` goes to the calls that have no argument of their own. Calls whose target is gone are skipped.
  void Invoke(const Json& value = {}) const;
  bool IsEmpty() const { return calls_.empty(); }

 private:
  friend struct Codec<ActionList>;
  struct Call {
    Life target;
    BoundMember action;
    Json argument;
  };

  static Call Bind(const Json& json, const ReadContext& context);

  std::vector<Call> calls_;
};

template <>
struct Codec<ActionList> {
  static void Read(const Json& json, ActionList& list, const ReadContext& context);
};

}  // namespace kivo
