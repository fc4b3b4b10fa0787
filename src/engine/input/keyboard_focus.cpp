/*
 * Remembers the focused object and passes focus changes, keys and text to its enabled handlers.
 */
#include "engine/input/keyboard_focus.h"

#include "engine/input/handlers.h"

namespace kivo {

Object* KeyboardFocus::Selected() const {
  return selected_ && selected_->IsActiveInHierarchy() ? selected_.Get() : nullptr;
}

void KeyboardFocus::Select(Object* object) {
  if (selected_ == object) return;
  SendTo(std::exchange(selected_, object), &IFocusHandler::OnDeselect);
  // OnDeselect may itself select another object; that one has then had its OnSelect, and this one
  // gets none.
  if (selected_ == object) SendTo(selected_, &IFocusHandler::OnSelect);
}

void KeyboardFocus::SendKey(Key key) const { SendTo(selected_, &IFocusHandler::OnKey, key); }
void KeyboardFocus::SendText(std::string_view text) const { SendTo(selected_, &IFocusHandler::OnText, text); }

}  // namespace kivo
