// An authored tree of objects, to be made as often as wanted. A field of this type is authored as a resource path or
// as the tree itself. Each node is a JSON object:
//
//   "name", "active", "tag", "layer", "children": [...]
//   "at": [x, y], "scale": 2 or [x, y], "rotation": degrees
//   "anchor": "top", "bottom-left", ... "fill", "fill-top", "fill-x", ... or [minX, minY, maxX, maxY]; the default is
//   "center" "pivot": a point's name or [x, y]; the default is the centre, whatever the anchor "size": [w, h] for the
//   axes that do not stretch, "margin": n or [left, top, right, bottom] for those that do "ClassName": { fields } a
//   component; "ClassName#2" is a further one of the same class "use": "Path"                starts from another
//   template: keys and fields replace its own, null removes a
//                                component, children are appended
//   "set": { "Label": {...} }    changes a descendant (a name or the end of a path) in the same way; null removes it
//   "with": { "text": "Buy" }    gives the used template's parameters. Its root lists them with their defaults in
//                                "params", and says "$(text)" for a whole value or inside a text.
//
// A node has a rectangle if its parent has one, or if it gives an anchor, pivot, size or margin. Loading is strict:
// an unknown key, class, field, action or reference is an error that names the file and the object.
#pragma once

#include <memory>
#include <string>

#include "core/json.h"

namespace kivo {

class Object;

class Template {
 public:
  Template() = default;
  static Template Load(std::string_view path);  // throws when there is no such file
  static Template Find(std::string_view path);  // empty when there is no such file
  static Template FromJson(const Json& json);

  explicit operator bool() const { return source_ != nullptr; }
  bool operator==(const Template&) const = default;
  const std::string& Path() const;  // for a tree authored in place, its name

  // The whole tree is built and its fields are read before any of it wakes.
  Object& Instantiate(Object* parent = nullptr) const;
  Object& InstantiateInactive(Object* parent = nullptr) const;

  // With "use", "with" and "set" worked in.
  const Json& Tree() const;

 private:
  struct Source;
  struct Library;
  std::shared_ptr<Source> source_;
};

}  // namespace kivo
