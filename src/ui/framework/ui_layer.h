// What the panel layer and the popup layer share: their frames, found by id or by exact class, and a root object for
// each priority. An id or class that no frame has is passed over in silence.
#pragma once

#include "ui/framework/ui_base.h"

namespace kivo {

template <class Frame, class Priority>
class UILayer : public Component {
 public:
  static void Describe(Class<UILayer>& c) {
    c.template Base<Component>();
    c.Field("priorities", &UILayer::priorities_);
  }

  void Register(Frame& frame) {
    if (Find(frame.ID())) throw Error("Two frames have the id '{}'", frame.ID());
    if (Find(typeid(frame))) throw Error("Two frames are of class {}", TypeName(typeid(frame)));
    frames_.emplace_back(frame);
  }

  Frame* Find(std::string_view id) const {
    return FindIf([id](Frame& frame) { return frame.ID() == id; });
  }
  Frame* Find(const std::type_info& type) const {
    return FindIf([&type](Frame& frame) { return typeid(frame) == type; });
  }

  Object* GetPriorityTransform(Priority priority) const {
    const auto root = std::ranges::find(priorities_, priority, &PriorityData::priority);
    return root == priorities_.end() ? nullptr : root->transform.Get();
  }

 private:
  struct PriorityData {
    static void Describe(Class<PriorityData>& c) {
      c.Field("priority", &PriorityData::priority);
      c.Field("transform", &PriorityData::transform);
    }

    Priority priority{};
    Ref<Object> transform;
  };

  Frame* FindIf(auto matches) const {
    for (const Ref<Frame>& frame : frames_) {
      if (frame && matches(*frame)) return frame.Get();
    }
    return nullptr;
  }

  std::vector<PriorityData> priorities_;
  std::vector<Ref<Frame>> frames_;
};

}  // namespace kivo
