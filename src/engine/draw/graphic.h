// A visual that fills its object's rectangle: the base of images and texts. Off a canvas it is sorted like a sprite
// and measured in world units, so give its object a scale of about 0.008.
#pragma once

#include "core/signal.h"
#include "engine/draw/drawable.h"
#include "engine/object/rect_transform.h"

namespace kivo {

class Graphic;

// For whoever lays graphics out: Singleton<GraphicEvents>().
struct GraphicEvents {
  Signal<Graphic&> preferredSizeChanged;
};

class Graphic : public Visual {
 public:
  static void Describe(Class<Graphic>& c);

  RectTransform& Rectangle() const { return Owner().Rectangle(); }
  // Whether its rectangle catches touches.
  bool IsRaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  // The size its content asks for. The height may depend on the width it is given.
  virtual float PreferredWidth() const = 0;
  virtual float PreferredHeight(float width) const = 0;

  std::optional<Rect> LocalBounds() const override { return Rectangle().LocalRect(); }
  void OnAttach() override { Owner().Rectangle(); }

 protected:
  void NotifyPreferredSize();

 private:
  bool raycastTarget_ = true;
};

}  // namespace kivo
