// Walks the object tree, sorts what it finds and has it painted into a draw list. Needs no graphics device, and
// allocates nothing once it has seen a frame as busy.
#pragma once

#include <compare>
#include <span>
#include <vector>

#include "core/math.h"
#include "engine/draw/atlas.h"
#include "engine/draw/draw_list.h"

namespace kivo {

class Camera;
class Object;
class Painter;
class Sortable;
class Visual;

// What an object inherits from its ancestors.
struct DrawScope {
  static constexpr int kTopGroup = 0;

  Affine worldToPixels;
  PixelRect clip;
  float alpha = 1;
  float rasterScale = 1;  // how much larger than shown its sprites and glyphs are rasterised
  int group = kTopGroup;
  bool onCanvas = false;
};

class DrawQueue {
 public:
  // Both lists are good until the next call. The first is everything the cameras see; the second is the part `view` of
  // the world with nothing in it but one object and its descendants.
  const DrawList& ListScreen(Vec2i pixels);
  const DrawList& ListObject(const Object& root, const Rect& view, Vec2i pixels);
  // Likewise, with only what this camera shows. Its view is widened to the picture's shape.
  const DrawList& ListCamera(const Camera& camera, Vec2i pixels);
  // What the lists so far need copied to the atlas pages. The caller empties it.
  std::vector<AtlasUpload>& Uploads() { return atlas_.Uploads(); }

  // ---- For drawables, during the walk

  int AddGroup(const Sortable& group, const DrawScope& scope);
  void AddVisual(const Visual& visual, const DrawScope& scope);
  // A fresh scope for something that a camera with this view shows.
  DrawScope ScopeThrough(const Rect& view) const;

 private:
  // Compared member by member; the smaller is drawn first.
  struct Key {
    int group = 0;
    int layer = 0;
    int order = 0;
    float nearness = 0;
    float lowness = 0;
    int item = 0;  // in the order of the walk
    auto operator<=>(const Key&) const = default;
  };

  // A group has no visual, and its number is its index plus one.
  struct Item {
    const Visual* visual;
    DrawScope scope;
  };

  const DrawList& List(std::span<const Object* const> roots, const Rect& view, Vec2i pixels, const Color& background);
  void Walk(const Object& object, DrawScope scope);
  void Add(const Sortable& sortable, const Item& item);
  void PaintGroup(int group, Painter& painter) const;

  Atlas atlas_;
  DrawList list_;
  std::vector<Item> items_;
  std::vector<Key> keys_;
  std::optional<Rect> fixedView_;
  const Camera* onlyCamera_ = nullptr;  // during ListCamera
};

}  // namespace kivo
