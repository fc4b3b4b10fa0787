// The simplest view: an object that is shown or put away.
#pragma once

#include "engine/object/object.h"

namespace kivo {

class ObjectViewController final : public Component {
 public:
  static void Describe(Class<ObjectViewController>& c) {
    c.Base<Component>();
    c.Action("Show", &ObjectViewController::Show);
    c.Action("Return", &ObjectViewController::Return);
  }

  void Show() { Owner().SetActive(true); }
  void Return() { Owner().SetActive(false); }
};

}  // namespace kivo
