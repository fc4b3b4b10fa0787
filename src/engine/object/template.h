// An authored tree of objects, to be made as often as wanted. A field of this type is authored as a resource path or
// as the tree itself. docs/templates.md describes the format.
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
