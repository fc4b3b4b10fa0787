/*
 * Builds objects from an expanded template in two passes. Make goes down the tree, creating
 * objects, attaching components and placing each node, and notes the component fields; Build then
 * reads those. The root stays inactive throughout, and a failure destroys it with all that was
 * built. Naming puts the path of the object in front of an error.
 */
#include "engine/object/template_builder.h"

#include "core/singleton.h"
#include "engine/object/class_registry.h"
#include "engine/object/rect_transform.h"
#include "engine/object/template_expansion.h"

namespace kivo {
namespace {

// Attach refuses any other key that does not name a component, so a key newly read by Make or
// Place must be added here too.
constexpr std::string_view kNodeKeys[] = {"name",     "active", "tag",    "layer", "children", "at",
                                          "rotation", "scale",  "anchor", "pivot", "size",     "margin"};

struct AnchorPreset {
  std::string_view name;
  float minX, minY, maxX, maxY;
};

// Corners run from 0 at the left and bottom to 1 at the right and top. "top" has both corners at
// (.5, 1), a point; "fill-top" goes from (0, 1) to (1, 1) and so stretches along x alone.
constexpr AnchorPreset kAnchors[] = {
    {"center", .5, .5, .5, .5},   {"top", .5, 1, .5, 1},      {"bottom", .5, 0, .5, 0},  {"left", 0, .5, 0, .5},
    {"right", 1, .5, 1, .5},      {"top-left", 0, 1, 0, 1},   {"top-right", 1, 1, 1, 1}, {"bottom-left", 0, 0, 0, 0},
    {"bottom-right", 1, 0, 1, 0}, {"fill", 0, 0, 1, 1},       {"fill-top", 0, 1, 1, 1},  {"fill-bottom", 0, 0, 1, 0},
    {"fill-left", 0, 0, 0, 1},    {"fill-right", 1, 0, 1, 1}, {"fill-x", 0, .5, 1, .5},  {"fill-y", .5, 0, .5, 1},
};

std::array<float, 4> ReadFour(const Json& json) {
  // One number stands for all four: a margin of 8 is 8 on every side.
  if (json.IsNumber()) return {json.AsFloat(), json.AsFloat(), json.AsFloat(), json.AsFloat()};
  const std::vector<Json>& items = json.Items();
  if (items.size() != 4) json.Expected("four numbers");
  return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items[3].AsFloat()};
}

Rect ReadAnchors(const Json& json) {
  if (!json.IsString()) {
    const auto [minX, minY, maxX, maxY] = ReadFour(json);
    return {{minX, minY}, {maxX, maxY}};
  }
  const auto* const preset = std::ranges::find(kAnchors, json.AsString(), &AnchorPreset::name);
  if (preset == std::end(kAnchors)) json.Expected(R"(a place such as "top", "bottom-left", "fill" or "fill-top")");
  return {{preset->minX, preset->minY}, {preset->maxX, preset->maxY}};
}

template <class T>
T ReadOr(const Json& node, std::string_view key, T value) {
  if (const Json* json = node.Find(key)) Within(key, [&] { ReadJson(*json, value); });
  return value;
}

void PlaceRectangle(RectTransform& rectangle, const Json& node, Vec2 at) {
  const Rect anchors = ReadAnchors(ReadOr<Json>(node, "anchor", "center"));
  const Json pivotJson = ReadOr<Json>(node, "pivot", "center");
  // A named pivot is the middle of the anchor preset: "top" gives (.5, 1), and so does "fill-top".
  const Vec2 pivot = pivotJson.IsString() ? ReadAnchors(pivotJson).Center() : FromJson<Vec2>(pivotJson);
  const auto [left, top, right, bottom] = ReadFour(ReadOr<Json>(node, "margin", 0));
  // Margins are authored as left, top, right, bottom, but the loop needs them by axis: x from left
  // and right, y from bottom and top.
  const Vec2 low(left, bottom), high(right, top);
  Vec2 size = ReadOr(node, "size", rectangle.SizeDelta());
  for (const int axis : {0, 1}) {
    // Where the anchors meet, size and position count as authored. Where they differ, the margins
    // replace the size, which is then relative to the span between the anchors. Left 10, right 30
    // and a pivot of .5 give a size of 10 less 50, that is -40, and move the position by 10 - 20 =
    // -10. In a parent 100 wide that leaves 60, centred at 40.
    if (anchors.min[axis] == anchors.max[axis]) continue;
    size[axis] = -low[axis] - high[axis];
    at[axis] += low[axis] + size[axis] * pivot[axis];
  }
  rectangle.SetAnchors(anchors.min, anchors.max);
  rectangle.SetPivot(pivot);
  rectangle.SetSizeDelta(size);
  rectangle.SetAnchoredPosition(at);
}

void Place(Object& object, const Json& node) {
  const Vec3 at = ReadOr(node, "at", Vec3());
  object.SetLocalPosition(at);
  object.SetLocalRotation(ReadOr(node, "rotation", 0.f));
  const Json* const scale = node.Find("scale");
  // A single number scales x and y and leaves z at 1: 2 becomes (2, 2, 1).
  object.SetLocalScale(scale && scale->IsNumber() ? Vec3(Vec2(scale->AsFloat()), 1) : ReadOr(node, "scale", Vec3(1)));
  // A node becomes a rectangle when its parent is one, when it has a key that needs one, or when a
  // component brought one. Parents are placed before their children are made, so this passes down
  // the tree.
  const bool inherits = object.Parent() && object.Parent()->FindRectangle();
  const bool asks = node.Find("anchor") || node.Find("pivot") || node.Find("size") || node.Find("margin");
  if (inherits || asks || object.FindRectangle()) PlaceRectangle(object.Rectangle(), node, at);
}

// Fields are read only when the whole tree stands, so that they can refer to any object in it.
class Builder {
 public:
  explicit Builder(Object& root) : root_(root) {}

  void Build(const Json& tree) {
    Make(root_, tree);
    for (const Unread& unread : unread_) {
      Object& object = unread.component->Owner();
      Naming(object, unread.member->name,
             [&] { unread.component->Reflection().Read(unread.member->value, {.strict = true, .owner = &object}); });
    }
  }

 private:
  // The member points into the JSON given to Build, which must stay unchanged until all fields are
  // read.
  struct Unread {
    Component* component;
    const Json::Member* member;
  };

  void Make(Object& object, const Json& node) {
    Naming(object, "", [&] {
      // Components come first, because Place looks for a rectangle that one of them may have
      // brought.
      for (const Json::Member& member : node.Members()) Attach(object, member);
      object.SetTag(ReadOr<std::string>(node, "tag", ""));
      // A node without a layer takes its parent's, which is already set. The root takes 0 instead,
      // even when it is built below another object.
      object.SetLayer(ReadOr(node, "layer", &object == &root_ ? 0 : object.Parent()->Layer()));
      // The root is left out, since activating it here would wake a tree that is half built.
      if (const bool active = ReadOr(node, "active", true); &object != &root_) object.SetActive(active);
      Place(object, node);
    });
    // Outside Naming, so that an error in a child is not prefixed again by each object above it.
    if (const Json* children = node.Find("children")) {
      for (const Json& child : children->Items())
        Make(Object::Create(ReadOr<std::string>(child, "name", ""), &object), child);
    }
  }

  void Attach(Object& object, const Json::Member& member) {
    if (!IsComponentKey(member.name)) {
      if (std::ranges::count(kNodeKeys, member.name) == 0) throw Error("a node has no key '{}'", member.name);
      return;
    }
    // The part from '#' on merely keeps keys distinct, so a node can have several components of
    // one class. Without a '#', the whole key is the name.
    const std::string_view name = std::string_view(member.name).substr(0, member.name.find('#'));
    const ClassRegistry::Entry* const entry = Singleton<ClassRegistry>().Find(name);
    if (!entry || !entry->attach) throw Error("there is no component class '{}'", name);
    unread_.push_back({&entry->attach(object), &member});
  }

  void Naming(const Object& object, std::string_view component, auto step) const {
    try {
      step();
    } catch (const std::exception& error) {
      // Cuts off what lies above the template's root: with a root path of 11 characters and a name
      // of 3, the first 8 are dropped.
      const std::string path = object.Path().substr(root_.Path().size() - root_.Name().size());
      throw Error("{}: {}{}{}", path, component, component.empty() ? "" : ": ", error.what());
    }
  }

  Object& root_;
  std::vector<Unread> unread_;
};

}  // namespace

Object& BuildObjects(const Json& tree, Object* parent) {
  Object& root = Object::Create(ReadOr<std::string>(tree, "name", ""), parent);
  // Must come before Build, so that no component wakes before its fields are read.
  root.SetActive(false);
  try {
    Builder(root).Build(tree);
  } catch (...) {
    // Takes the half-built tree away from the parent before the error goes on to the caller.
    root.DestroyNow();
    throw;
  }
  return root;
}

}  // namespace kivo
