/*
 * Resolves the names written in templates to objects, and authored calls to bound actions. Both
 * happen while the template is read, so a wrong name throws then and not when the event fires.
 * Invoke afterwards uses only the stored bindings and checks that each target is alive.
 */
#include "engine/object/references.h"

namespace kivo {
namespace {

// What authored calls can do to any object.
const ClassInfo& ObjectActions() {
  static const ClassInfo info = [] {
    ClassInfo described(typeid(Object));
    Class<Object>(described).Action("SetActive", &Object::SetActive);
    return described;
  }();
  return info;
}

Object* LookUp(Object* from, std::string_view name) {
  while (from && name.starts_with("..")) {
    from = from->Parent();
    // Removes the dots and the slash after them, if there is one: "../.." becomes ".." and then
    // nothing, which yields the grandparent. Going above the root yields null, which
    // ResolveReference turns into an error.
    name.remove_prefix(std::min<size_t>(3, name.size()));
    if (name.empty()) return from;
  }
  if (name == ".") return from;
  for (; from; from = from->Parent()) {
    if (Object* found = from->FindDescendant(name)) return found;
    // An ancestor's own name counts only after its descendants have been searched.
    if (from->Name() == name) return from;
  }
  return nullptr;
}

}  // namespace

Object& ResolveReference(const Json& reference, const ReadContext& context) {
  if (!context.owner) throw Error("only a template can refer to objects");
  Object* const found = LookUp(static_cast<Object*>(context.owner), reference.AsString());
  if (!found) throw Error("there is no object '{}'", reference.AsString());
  return *found;
}

void ActionList::Invoke(const Json& value) const {
  for (const Call& call : calls_) {
    // Life is tested just before each call, since an earlier call in the list may have destroyed a
    // later target. A null argument counts as none, but false is passed on.
    if (call.target.IsAlive()) call.action.Invoke(call.argument.IsNull() ? value : call.argument);
  }
}

ActionList::Call ActionList::Bind(const Json& json, const ReadContext& context) {
  const std::string& name = (json.IsString() ? json : json.At("action")).AsString();
  const Json* const target = json.Find("target");
  const Json argument = json.Find("argument") ? json.At("argument") : Json();
  Object& first = ResolveReference(target ? *target : Json("."), context);
  // The object's own actions come first, so "SetActive" without a target means the object itself,
  // whatever its components offer.
  if (const BoundMember action = Reflected(&first, ObjectActions()).FindAction(name))
    return {first.Lifetime(), action, argument};
  // A named target confines the search to that object; without one it climbs to the root and takes
  // the first match.
  for (Object* object = &first; object; object = target ? nullptr : object->Parent()) {
    for (Component* component : object->Components()) {
      if (const BoundMember action = component->Reflection().FindAction(name))
        return {component->Lifetime(), action, argument};
    }
  }
  throw Error("nothing on {}{} has the action '{}'", first.Name(), target ? "" : " or above it", name);
}

void Codec<ActionList>::Read(const Json& json, ActionList& list, const ReadContext& context) {
  // Reading replaces the former calls, and null leaves the list empty.
  list.calls_.clear();
  if (json.IsNull()) return;
  for (const Json& call : json.IsArray() ? json.Items() : std::vector{json})
    list.calls_.push_back(ActionList::Bind(call, context));
}

}  // namespace kivo
