// What keeps layouts up to date. A layout is rebuilt in the layout phase of a frame in which something it reads has
// changed; what it changes in turn is settled in that same phase. Unchanged and inactive layouts cost nothing.
#pragma once

#include "core/math.h"
#include "engine/object/component.h"

namespace kivo {

class Layout : public Component {
 public:
  // For those who cannot wait for the layout phase: settles all that is pending, and the object's tree in any case.
  static void RebuildNow(const Object& root);
  static void RebuildPending();

  void MarkDirty();

  void OnAttach() override;
  void OnEnable() override { MarkDirty(); }
  void OnResized() override { MarkDirty(); }

 protected:
  virtual void Rebuild() = 0;

 private:
  struct Queue;

  bool dirty_ = false;
};

// Room kept free inside a rectangle. Authored as one number, [horizontal, vertical] or [left, top, right, bottom].
struct Padding {
  static Padding FromJson(const Json& json);
  Vec2 Start() const { return {left, top}; }
  Vec2 Total() const { return {left + right, top + bottom}; }

  float left = 0, top = 0, right = 0, bottom = 0;
};

// Where content goes in a larger room: (0, 0) is the top left. Authored as "center", "top", "bottom-left" and so on.
struct LayoutAlignment {
  static LayoutAlignment FromJson(const Json& json);

  Vec2 fraction{0.5f, 0.5f};
};

}  // namespace kivo
