// Which object gets the keys and the typed text: Singleton<KeyboardFocus>(). A press elsewhere takes the focus away.
#pragma once

#include <string_view>

#include "core/ref.h"
#include "engine/input/key.h"

namespace kivo {

class Object;

class IFocusHandler {
 public:
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual void OnKey(Key) {}  // also for each repeat
  virtual void OnText(std::string_view) {}

 protected:
  ~IFocusHandler() = default;
};

class KeyboardFocus {
 public:
  Object* Selected() const;  // null also while the object is hidden
  void Select(Object* object);

  void SendKey(Key key) const;
  void SendText(std::string_view text) const;

 private:
  Ref<Object> selected_;
};

}  // namespace kivo
