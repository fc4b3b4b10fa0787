// One line of text that the player edits. Places in the text are byte indices, always between two characters.
// The label lies in a masked parent and slides to keep the caret, its child, in view.
#pragma once

#include <string>

#include "core/signal.h"
#include "engine/input/keyboard_focus.h"
#include "engine/input/pointer.h"
#include "engine/object/object.h"

namespace kivo {

class Text;

class InputField final : public Component, public IPointerHandler, public IFocusHandler {
 public:
  static void Describe(Class<InputField>& c);

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);  // drops control characters, and sends `changed` if it differs
  int CaretPosition() const { return caret_; }
  void SetCaretPosition(int place);
  void MoveToEnd() { SetCaretPosition(static_cast<int>(text_.size())); }

  bool IsFocused() const;
  void Focus();

  Text& Label() const { return *label_; }
  // Where the character at that place begins, at the bottom of the line, in the label's space.
  Vec2 PointOf(int place) const;

  void OnAwake() override;
  void OnLateUpdate() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnKey(Key key) override;
  void OnText(std::string_view typed) override { Replace(caret_, caret_, typed); }

  Signal<const std::string&> changed;
  Signal<const std::string&> submitted;  // by Enter. Escape only gives up the focus.

 private:
  void Replace(int from, int to, std::string_view with);
  int Beside(int place, int step) const;
  void Show();

  std::string text_;
  int caret_ = 0;
  double caretMovedAt_ = 0;
  Ref<Text> label_;
  Ref<Object> caretMark_;
  Ref<Object> placeholder_;
};

}  // namespace kivo
