// A component inside a frame that follows the frame's life. The frame finds its widgets when it is initialised.
#pragma once

namespace kivo {

class UIBase;
struct IUIProperties;

class IUIWidget {
 public:
  // The properties are null for a panel that was shown without any.
  virtual void OnRegistered(UIBase&) {}
  virtual void OnPropertiesSet(UIBase&, IUIProperties*) {}
  virtual void OnBeforeAppear(UIBase&, IUIProperties*) {}
  virtual void OnAfterAppear(UIBase&, IUIProperties*) {}
  virtual void OnBeforeDisappear(UIBase&, IUIProperties*) {}
  virtual void OnAfterDisappear(UIBase&, IUIProperties*) {}
  virtual void OnUnregistered(UIBase&) {}

 protected:
  ~IUIWidget() = default;
};

}  // namespace kivo
