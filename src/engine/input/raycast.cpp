/*
 * Finds the topmost interface object at a screen point by walking the object tree from its roots,
 * and converts points between the screen and an object through its root canvas. Search hands the
 * current canvas down the tree and remembers the best hit with its rank. An object whose rectangle
 * holds the point must then pass a climb through its parents, where groups, masks and filters can
 * refuse it.
 */
#include "engine/input/raycast.h"

#include "engine/draw/canvas.h"
#include "engine/draw/canvas_group.h"
#include "engine/draw/graphic.h"
#include "engine/draw/mask.h"

namespace kivo {
namespace {

template <class T>
const T* FindEnabled(const Object& object) {
  const T* const found = object.Find<T>();
  return found && found->IsActiveAndEnabled() ? found : nullptr;
}

// Meets the graphics in the order they are drawn within each canvas, and keeps the last hit of the highest canvas.
class Search {
 public:
  explicit Search(Vec2 screenPoint) : screenPoint_(screenPoint) {}

  Object* Run() {
    for (Object* root : Object::Roots()) Walk(*root, {});
    return top_;
  }

 private:
  using Rank = std::tuple<SortingLayer, int, int>;  // layer, order, place in the tree

  // The canvas that an object is sorted with.
  struct Sheet {
    const Canvas* canvas = nullptr;
    Rank rank{};
    Vec2 worldPoint{};
    bool takesTouches = false;
  };

  // The sheet is passed by value, so a canvas found here governs this object and its descendants
  // but not its siblings.
  void Walk(Object& object, Sheet sheet) {
    if (!object.IsActive()) return;
    if (const RectTransform* rectangle = object.FindRectangle()) {
      const Canvas* const canvas = FindEnabled<Canvas>(object);
      // A nested canvas that does not override sorting opens no sheet; its graphics are ranked
      // with the canvas above.
      if (canvas && (!sheet.canvas || canvas->OverridesSorting())) {
        // The running number settles ties: of two canvases with equal layer and order, the one met
        // second has rank (layer, order, 2) and beats (layer, order, 1).
        sheet = {canvas,
                 {canvas->GetSortingLayer(), canvas->SortingOrder(), ++sheets_},
                 canvas->ScreenToWorldPoint(screenPoint_),
                 !sheet.canvas || FindEnabled<Raycaster>(object)};
      }
      // Equal rank wins as well, since a graphic met later on the same canvas is drawn over the
      // earlier one. This cheap test spares most losers the climb in Catches.
      const bool canWin = sheet.takesTouches && (!top_ || sheet.rank >= topRank_);
      if (canWin && rectangle->ContainsWorldPoint(sheet.worldPoint) && Catches(object, sheet)) {
        top_ = &object;
        topRank_ = sheet.rank;
      }
    }
    // Children are searched even if the parent was missed, because they may reach outside its
    // rectangle.
    for (Object* child : object.Children()) Walk(*child, sheet);
  }

  bool Catches(const Object& object, const Sheet& sheet) const {
    const Graphic* const graphic = FindEnabled<Graphic>(object);
    if (!graphic || !graphic->IsRaycastTarget()) return false;
    bool onSheet = true;
    for (const Object* above = &object; above; above = above->Parent()) {
      const CanvasGroup* const group = FindEnabled<CanvasGroup>(*above);
      if (group && !group->BlocksRaycasts()) return false;
      if (onSheet && IsCutAwayBy(*above, sheet.worldPoint)) return false;
      // Cleared only after the canvas's own object was checked, so masks and filters count up to
      // and including that object. Groups go on counting up to the root.
      onSheet &= above != &sheet.canvas->Owner();
    }
    return true;
  }

  bool IsCutAwayBy(const Object& object, Vec2 worldPoint) const {
    if (FindEnabled<Mask>(object) && !object.FindRectangle()->WorldRect().Contains(worldPoint)) return true;
    return std::ranges::any_of(object.Components(), [this](const Component* component) {
      const auto* const filter = dynamic_cast<const IRaycastFilter*>(component);
      return filter && component->IsActiveAndEnabled() && !filter->IsRaycastLocationValid(screenPoint_);
    });
  }

  const Vec2 screenPoint_;
  int sheets_ = 0;
  Object* top_ = nullptr;
  Rank topRank_{};
};

const Canvas& CanvasOf(const Object& object) {
  const Canvas* const canvas = Canvas::RootOf(object);
  if (!canvas) throw Error("{} is not on a canvas", object.Path());
  return *canvas;
}

}  // namespace

Object* Raycast(Vec2 screenPoint) { return Search(screenPoint).Run(); }

bool GroupsAllowInteraction(const Object& object) {
  const CanvasGroup* const group = FindEnabled<CanvasGroup>(object);
  if (group && !group->IsInteractable()) return false;
  // One enabled group that is not interactable forbids use for everything below it; passing the
  // root without meeting one allows it.
  return !object.Parent() || GroupsAllowInteraction(*object.Parent());
}

Vec2 ScreenToLocal(const Object& object, Vec2 screenPoint) {
  return object.ToLocal(CanvasOf(object).ScreenToWorldPoint(screenPoint));
}

Vec2 LocalToScreen(const Object& object, Vec2 localPoint) {
  return CanvasOf(object).WorldToScreenPoint(object.ToWorld(localPoint));
}

// Answers false for a rectangle that is on no canvas, where the two conversions above throw.
bool ContainsScreenPoint(const RectTransform& rectangle, Vec2 screenPoint) {
  const Canvas* const canvas = Canvas::RootOf(rectangle.Owner());
  return canvas && rectangle.ContainsWorldPoint(canvas->ScreenToWorldPoint(screenPoint));
}

}  // namespace kivo
