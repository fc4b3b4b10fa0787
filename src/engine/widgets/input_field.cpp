/*
 * Edits one line of UTF-8 and shows it through a label. Typing and deleting go through Replace
 * into SetText, which filters the text, corrects the caret, refreshes the label and then tells the
 * listeners. The caret mark and the label's slide follow in OnLateUpdate, from the point that
 * PointOf measures.
 */
#include "engine/widgets/input_field.h"

#include "engine/input/raycast.h"
#include "engine/object/references.h"
#include "engine/object/time.h"
#include "engine/text/text.h"
#include "engine/text/utf8.h"

namespace kivo {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretRoom = 8;

bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

// Valid UTF-8 without control characters.
std::string Printable(std::string_view text) {
  std::string printable;
  while (!text.empty()) {
    if (const char32_t code = Utf8::Take(text); code >= U' ' && code != U'\x7F') Utf8::Append(printable, code);
  }
  return printable;
}

}  // namespace

void InputField::Describe(Class<InputField>& c) {
  c.Base<Component>();
  c.Field("text", &InputField::GetText, &InputField::SetText);
  c.Field("label", &InputField::label_);
  c.Field("caret", &InputField::caretMark_);
  c.Field("placeholder", &InputField::placeholder_);
}

void InputField::SetText(std::string_view text) {
  std::string printable = Printable(text);
  if (printable == text_) return;
  text_ = printable;
  SetCaretPosition(caret_);
  Show();
  // Sends the local copy, so a listener that sets the text again does not alter the string being
  // handed out.
  changed(printable);
}

void InputField::SetCaretPosition(int place) {
  // At the very end text_[size()] is the null terminator, which continues no character, so the
  // caret may rest there.
  caret_ = std::clamp(place, 0, static_cast<int>(text_.size()));
  while (ContinuesCharacter(text_[caret_])) --caret_;
  caretMovedAt_ = Time::RealElapsed();
}

bool InputField::IsFocused() const { return Singleton<KeyboardFocus>().Selected() == &Owner(); }
void InputField::Focus() { Singleton<KeyboardFocus>().Select(&Owner()); }

Vec2 InputField::PointOf(int place) const {
  const int count = label_->CharacterCount();
  if (count == 0) return label_->Rectangle().LocalRect().min;
  const std::string_view before = std::string_view(text_).substr(0, std::max(place, 0));
  // Counts characters, not bytes: before place 2 in "éa" lie two bytes, one of them a
  // continuation, so the index is 1.
  const int index = static_cast<int>(std::ssize(before) - std::ranges::count_if(before, ContinuesCharacter));
  return index < count ? label_->CharacterBox(index).min : label_->CharacterBox(count - 1).PointAt({1, 0});
}

void InputField::OnAwake() {
  label_->SetRichText(false);
  label_->SetWrap(false);
  label_->SetShrinkToFit(false);
  label_->SetAlign(TextAlign::Left);
  Show();
}

void InputField::OnLateUpdate() {
  const bool focused = IsFocused();
  if (caretMark_) {
    // Counted from the last move, so the caret is lit for half a second after each one.
    const double phase = std::fmod(Time::RealElapsed() - caretMovedAt_, kBlinkSeconds) / kBlinkSeconds;
    caretMark_->SetActive(focused && phase < 0.5);
  }
  if (!focused) return;
  const float caretX = PointOf(caret_).x;
  if (caretMark_) caretMark_->SetLocalPosition(Vec2(caretX, caretMark_->LocalPosition().y));

  RectTransform& line = label_->Rectangle();
  const float fromStart = caretX - line.LocalRect().min.x;
  // With a width of 200 and the caret 230 from the start, 200 - 8 - 230 slides the label by -38;
  // at 150 it stays at 0.
  const float slide = std::min(0.f, line.Size().x - kCaretRoom - fromStart);
  line.SetAnchoredPosition({slide, line.AnchoredPosition().y});
}

void InputField::OnPointerDown(const PointerEvent& event) {
  if (!GroupsAllowInteraction(Owner())) return;
  Focus();
  const float x = ScreenToLocal(label_->Owner(), event.position).x;
  int place = 0;
  // Passes a character once the tap lies beyond its middle: with edges at 0, 10 and 30, x = 12
  // gives the second place.
  while (place < std::ssize(text_) && (PointOf(place).x + PointOf(Beside(place, 1)).x) / 2 < x)
    place = Beside(place, 1);
  SetCaretPosition(place);
}

void InputField::OnKey(Key key) {
  switch (key) {
    case Key::LeftArrow: return SetCaretPosition(Beside(caret_, -1));
    case Key::RightArrow: return SetCaretPosition(Beside(caret_, 1));
    case Key::Home: return SetCaretPosition(0);
    case Key::End: return MoveToEnd();
    case Key::Backspace: return Replace(Beside(caret_, -1), caret_, "");
    case Key::Delete: return Replace(caret_, Beside(caret_, 1), "");
    // Sends a copy, so a listener may clear the field while it still reads the text.
    case Key::Enter: return submitted(std::string(text_));
    case Key::Escape: return Singleton<KeyboardFocus>().Select(nullptr);
    default: return;
  }
}

void InputField::Replace(int from, int to, std::string_view with) {
  const std::string head = text_.substr(0, from) + Printable(with);
  // Set first, since SetText clamps the caret to the new text: "ab" typed at 1 in "xy" gives
  // "xaby" and caret 3.
  caret_ = static_cast<int>(head.size());
  SetText(head + text_.substr(to));
}

int InputField::Beside(int place, int step) const {
  do {
    place = std::clamp(place + step, 0, static_cast<int>(text_.size()));
  } while (ContinuesCharacter(text_[place]));
  return place;
}

void InputField::Show() {
  if (label_) label_->SetText(text_);
  if (placeholder_) placeholder_->SetActive(text_.empty());
}

}  // namespace kivo
