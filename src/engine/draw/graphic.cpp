/*
 * Passes word of a graphic's changed preferred size to the listeners of one shared signal.
 */
#include "engine/draw/graphic.h"

#include "core/singleton.h"

namespace kivo {

void Graphic::Describe(Class<Graphic>& c) {
  c.Base<Visual>();
  c.Field("raycastTarget", &Graphic::raycastTarget_);
}

void Graphic::NotifyPreferredSize() { Singleton<GraphicEvents>().preferredSizeChanged(*this); }

}  // namespace kivo
