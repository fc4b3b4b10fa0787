/*
 * Expands a template node by laying its own keys over the file it uses, recursively, until a plain
 * tree is left. Expand gets the base from ExpandFile, which fills in the file's placeholders and
 * expands that file's node in turn; Override then puts the caller's changes on top, so the
 * outermost node has the last word. Parsed files are kept in a shared singleton.
 */
#include "engine/object/template_expansion.h"

#include "engine/object/resources.h"

namespace kivo {
namespace {

// Counts files nested in one another, not siblings: depths 0 to 32 pass, so the 34th file in a
// chain throws. This is what ends a cycle.
constexpr int kMaxUseDepth = 32;

Json Expand(const Json& node, int depth);

const Json& Parameter(const Json& parameters, std::string_view name) {
  const Json* const value = parameters.Find(name);
  if (!value) throw Error("'$({})' is not among the template's \"params\"", name);
  return *value;
}

Json SubstituteText(std::string_view text, const Json& parameters) {
  std::string result;
  for (size_t open; (open = text.find("$(")) != std::string_view::npos;) {
    const size_t close = text.find(')', open);
    if (close == std::string_view::npos) break;
    const Json& value = Parameter(parameters, text.substr(open + 2, close - open - 2));
    // A text that is one placeholder and nothing else takes the value with its type: with speed 3,
    // "$(speed)" becomes the number 3, but "v$(speed)" the text "v3".
    if (result.empty() && open == 0 && close + 1 == text.size()) return value;
    result.append(text.substr(0, open)).append(value.IsString() ? value.AsString() : value.Dump());
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

void Substitute(Json& json, const Json& parameters) {
  if (json.IsString()) {
    if (json.AsString().find("$(") != std::string::npos) json = SubstituteText(json.AsString(), parameters);
  } else if (json.IsArray()) {
    for (Json& item : json.Items()) Substitute(item, parameters);
  } else if (json.IsObject()) {
    for (Json::Member& member : json.Members()) Substitute(member.value, parameters);
  }
}

struct ParsedFiles {
  std::map<std::string, Json> byPath;
};

Json ExpandFile(const std::string& path, const Json* arguments, int depth) {
  if (depth > kMaxUseDepth) throw Error("'{}' uses itself", path);
  Json& parsed = Singleton<ParsedFiles>().byPath[path];
  if (parsed.IsNull()) parsed = Resources::LoadJson(path);
  // The cached parse must keep its parameters and placeholders for the next use, so the changes go
  // to `node`.
  Json node = parsed;
  Json parameters = node.Find("params") ? node.At("params") : Json::Object();
  for (const char* const aboutTheFile : {"params", "host"}) node.Erase(aboutTheFile);
  for (const auto& [name, value] : arguments ? arguments->Members() : std::vector<Json::Member>()) {
    if (!parameters.Find(name)) throw Error("{} has no parameter '{}'", path, name);
    parameters[name] = value;
  }
  // "ui/button" gives "button"; without a slash, npos + 1 is 0 and the whole path is taken.
  if (!node.Find("name")) node["name"] = path.substr(path.rfind('/') + 1);
  const auto expand = [&] {
    // Comes before Expand, so that this node's "with" and "set" carry this file's values into the
    // files it uses.
    Substitute(node, parameters);
    return Expand(node, depth + 1);
  };
  return depth == 0 ? expand() : Within(path, expand);
}

// The shallowest node below `root` whose path ends in `pathEnd`: the list that holds it, and its place there.
std::pair<std::vector<Json>*, size_t> FindNode(Json& root, const std::string& pathEnd) {
  std::vector<std::pair<Json*, std::string>> queue{{&root, ""}};
  for (size_t next = 0; next < queue.size(); ++next) {
    Json* const children = queue[next].first->Find("children");
    for (size_t i = 0; children && i < children->Items().size(); ++i) {
      Json& child = children->Items()[i];
      std::string path = queue[next].second + '/' + (child.Find("name") ? child.At("name").AsString() : "");
      // The leading slash makes whole names match: "arm" finds "/body/arm" but not
      // "/body/forearm".
      if (path.ends_with('/' + pathEnd)) return {&children->Items(), i};
      queue.emplace_back(&child, std::move(path));
    }
  }
  throw Error("\"set\" finds no object '{}'", pathEnd);
}

// Fields merge one level deep: {"size": 3} over {"color": "red", "size": 2} keeps the color, while
// a nested object is replaced whole. Null removes the component.
void OverrideComponent(Json& node, const std::string& key, const Json& fields) {
  if (fields.IsNull()) {
    node.Erase(key);
    return;
  }
  Json& component = node[key];
  if (component.IsNull()) component = Json::Object();
  for (const auto& [name, value] : Within(key, [&] { return fields.Members(); })) component[name] = value;
}

void Override(Json& node, const Json& changes, int depth) {
  for (const auto& [key, value] : changes.Members()) {
    if (IsComponentKey(key)) {
      OverrideComponent(node, key, value);
    } else if (key == "children") {
      for (const Json& child : value.Items()) node[key].Push(Expand(child, depth));
    } else if (key != "use" && key != "with" && key != "set") {
      node[key] = value;
    }
  }
  // Comes after the loop, so that "set" also reaches children just added. Each entry searches the
  // tree as the earlier ones left it.
  const Json* const set = changes.Find("set");
  if (!set) return;
  for (const auto& [pathEnd, inner] : set->Members()) {
    const auto [siblings, index] = FindNode(node, pathEnd);
    // The node found is already expanded and Override skips these keys, so without the error they
    // would be dropped silently.
    if (inner.Find("use") || inner.Find("with"))
      throw Error("\"set\" cannot give '{}' another \"use\" or \"with\"", pathEnd);
    if (inner.IsNull())
      siblings->erase(siblings->begin() + static_cast<ptrdiff_t>(index));
    else
      Override((*siblings)[index], inner, depth);
  }
}

Json Expand(const Json& node, int depth) {
  const Json* const use = node.Find("use");
  if (!use && node.Find("with")) throw Error("\"with\" needs a \"use\"");
  Json result = use ? ExpandFile(use->AsString(), node.Find("with"), depth) : Json::Object();
  Override(result, node, depth);
  return result;
}

}  // namespace

Json ExpandTemplate(const Json& node) { return Expand(node, 0); }

}  // namespace kivo
