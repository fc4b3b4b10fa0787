// The bases of the components that take part in drawing.
//
// The world and the canvases are drawn back to front by sorting layer, then sorting order, then from far z to near z,
// then from high y to low y. A sorting group or a canvas counts as one thing there. Inside a sorting group y is
// ignored, and inside a canvas everything is: what is left is the order of the tree, parents first.
#pragma once

#include <optional>

#include "engine/object/object.h"

namespace kivo {

class DrawQueue;
class Painter;
struct DrawScope;

enum class SortingLayer { Default, UI };

// Has a say when the tree is walked for a picture. Only enabled components of active objects are asked.
class Drawable : public Component {
 public:
  // Changes how its object and all below it are drawn.
  virtual void Enclose(DrawScope& /*scope*/, DrawQueue& /*queue*/) const {}
  // Adds itself, after all the object's components have had their turn at the scope.
  virtual void Submit(const DrawScope& /*scope*/, DrawQueue& /*queue*/) const {}

  const Drawable* AsDrawable() const final { return this; }
};

// Has a place in the drawing order.
class Sortable : public Drawable {
 public:
  static void Describe(Class<Sortable>& c);

  SortingLayer GetSortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(SortingLayer layer) { sortingLayer_ = layer; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

 private:
  SortingLayer sortingLayer_ = SortingLayer::Default;
  int sortingOrder_ = 0;
};

// Keeps everything below its object together, so that a figure's parts never mix with those of another.
class SortingGroup final : public Sortable {
 public:
  void Enclose(DrawScope& scope, DrawQueue& queue) const override;
};

// Paints something.
class Visual : public Sortable {
 public:
  static void Describe(Class<Visual>& c);

  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  // The painter comes set to the object's own space.
  virtual void Paint(Painter& painter) const = 0;
  // What it covers in that space. Effects have no bounds.
  virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }

  void Submit(const DrawScope& scope, DrawQueue& queue) const final;

 private:
  Color color_;
};

// The world rectangle around the enabled visuals of an object and its active descendants, if there are any.
std::optional<Rect> VisualBounds(const Object& root);

}  // namespace kivo
