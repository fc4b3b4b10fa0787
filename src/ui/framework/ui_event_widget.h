// Lets a template call actions as its frame appears and disappears.
#pragma once

#include "engine/object/references.h"
#include "ui/framework/ui_widget.h"

namespace kivo {

// Passes the four transition callbacks of a frame on to action lists. The frame and its properties
// are dropped on the way, so an action that needs them has to get them elsewhere.
class UIEventWidget final : public Component, public IUIWidget {
 public:
  static void Describe(Class<UIEventWidget>& c) {
    c.Base<Component>();
    c.Field("onBeforeAppear", &UIEventWidget::onBeforeAppear_);
    c.Field("onAfterAppear", &UIEventWidget::onAfterAppear_);
    c.Field("onBeforeDisappear", &UIEventWidget::onBeforeDisappear_);
    c.Field("onAfterDisappear", &UIEventWidget::onAfterDisappear_);
  }

  void OnBeforeAppear(UIBase&, IUIProperties*) override { onBeforeAppear_.Invoke(); }
  void OnAfterAppear(UIBase&, IUIProperties*) override { onAfterAppear_.Invoke(); }
  void OnBeforeDisappear(UIBase&, IUIProperties*) override { onBeforeDisappear_.Invoke(); }
  void OnAfterDisappear(UIBase&, IUIProperties*) override { onAfterDisappear_.Invoke(); }

 private:
  // Nothing in the class fills these lists. Their actions come in through the names given in
  // Describe, so a renamed string no longer matches data written under the old one.
  ActionList onBeforeAppear_;
  ActionList onAfterAppear_;
  ActionList onBeforeDisappear_;
  ActionList onAfterDisappear_;
};

}  // namespace kivo
