#include "engine/widgets/size_fitter.h"

#include "core/singleton.h"
#include "engine/draw/graphic.h"
#include "engine/widgets/layout_group.h"

namespace kivo {
namespace {

constexpr float kTolerance = 0.01f;  // rounding errors must not keep a layout from settling

// One subscription for all fitters, so that a changed text wakes only its own.
struct GraphicWatch {
  Connection connection = Singleton<GraphicEvents>().preferredSizeChanged.Connect([](Graphic& graphic) {
    if (SizeFitter* fitter = graphic.Owner().Find<SizeFitter>()) fitter->MarkDirty();
  });
};

}  // namespace

void SizeFitter::Describe(Class<SizeFitter>& c) {
  c.Base<Component>();
  c.Field("width", &SizeFitter::width_, &SizeFitter::MarkDirty);
  c.Field("height", &SizeFitter::height_, &SizeFitter::MarkDirty);
  c.Field("minSize", &SizeFitter::minSize_, &SizeFitter::MarkDirty);
  c.Field("maxSize", &SizeFitter::maxSize_, &SizeFitter::MarkDirty);
}

void SizeFitter::OnAttach() {
  Layout::OnAttach();
  Singleton<GraphicWatch>();
}

void SizeFitter::Rebuild() {
  RectTransform& rectangle = Owner().Rectangle();
  // The width first: the height of wrapped content depends on it.
  for (const int axis : {0, 1}) {
    if (!(axis == 0 ? width_ : height_)) continue;
    float length = std::max(Wanted(axis), minSize_[axis]);
    if (maxSize_[axis] > 0) length = std::min(length, maxSize_[axis]);
    Vec2 delta = rectangle.SizeDelta();
    delta[axis] += length - rectangle.Size()[axis];
    if (std::abs(length - rectangle.Size()[axis]) > kTolerance) rectangle.SetSizeDelta(delta);
  }
}

float SizeFitter::Wanted(int axis) const {
  if (const LayoutGroup* group = Owner().Find<LayoutGroup>()) return group->ContentSize()[axis];
  const Graphic& graphic = Owner().Get<Graphic>();
  // Rounded up, so that a text never finds itself a hair too wide for its own width.
  return std::ceil(axis == 0 ? graphic.PreferredWidth() : graphic.PreferredHeight(graphic.Rectangle().Size().x));
}

}  // namespace kivo
