/*
 * Hands out templates as shared handles to a Source, which keeps the authored JSON and the tree
 * expanded from it. The library holds one Source per path, so a file is expanded once however
 * often it is instantiated. Instantiating goes through Tree to BuildObjects, which leaves the root
 * inactive.
 */
#include "engine/object/template.h"

#include "core/singleton.h"
#include "engine/object/object.h"
#include "engine/object/resources.h"
#include "engine/object/template_builder.h"
#include "engine/object/template_expansion.h"

namespace kivo {

struct Template::Source {
  std::string path;
  Json authored;
  Json tree;  // expanded on first use
};

struct Template::Library {
  std::map<std::string, Template, std::less<>> byPath;
};

Template Template::Find(std::string_view path) {
  auto& known = Singleton<Library>().byPath;
  if (const auto entry = known.find(path); entry != known.end()) return entry->second;
  // A miss is not remembered, so a file that appears later is still found.
  if (!Resources::Locate(path)) return {};
  Template found;
  // The file is not read yet; the authored JSON merely says to use it, and Tree does the
  // expansion.
  found.source_ = std::make_shared<Source>(Source{std::string(path), Json::Object({{"use", path}})});
  return known[std::string(path)] = found;
}

Template Template::Load(std::string_view path) {
  Template found = Find(path);
  if (!found) throw Error("The template '{}' was not found", path);
  return found;
}

Template Template::FromJson(const Json& json) {
  if (json.IsNull()) return {};
  if (!json.IsObject()) return Load(json.AsString());
  const Json* const name = json.Find("name") ? json.Find("name") : json.Find("use");
  Template inPlace;
  // Each call makes a Source of its own, so two templates read from the same tree do not compare
  // equal.
  inPlace.source_ = std::make_shared<Source>(Source{name ? name->AsString() : "Template", json});
  return inPlace;
}

const std::string& Template::Path() const {
  if (!source_) throw Error("An empty template was used");
  return source_->path;
}

const Json& Template::Tree() const {
  // Path throws for an empty template before source_ is touched. If the expansion throws, the tree
  // stays null and the next call tries again.
  if (const std::string& path = Path(); source_->tree.IsNull()) {
    source_->tree = Within(path, [&] { return ExpandTemplate(source_->authored); });
  }
  return source_->tree;
}

Object& Template::InstantiateInactive(Object* parent) const {
  const Json& tree = Tree();
  return Within(Path(), [&]() -> Object& { return BuildObjects(tree, parent); });
}

Object& Template::Instantiate(Object* parent) const {
  Object& object = InstantiateInactive(parent);
  // The builder ignores "active" on the root, so it is applied here, once the tree is complete.
  const Json* const active = Tree().Find("active");
  object.SetActive(!active || active->AsBool());
  return object;
}

}  // namespace kivo
