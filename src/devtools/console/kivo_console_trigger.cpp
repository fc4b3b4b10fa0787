#include "devtools/console/kivo_console_trigger.h"

#include "devtools/console/kivo_console.h"
#include "engine/input/input.h"
#include "engine/object/rect_transform.h"
#include "engine/object/references.h"
#include "engine/object/time.h"

namespace kivo {
namespace {

constexpr int kTapsToToggle = 3;

std::optional<Vec2> CornerOf(KivoConsoleSettings::TriggerPosition position) {
  using enum KivoConsoleSettings::TriggerPosition;
  switch (position) {
    case TopLeft: return Vec2(0, 1);
    case TopRight: return Vec2(1, 1);
    case BottomRight: return Vec2(1, 0);
    case BottomLeft: return Vec2(0, 0);
    case None: break;
  }
  return std::nullopt;
}

}  // namespace

void KivoConsoleTrigger::Describe(Class<KivoConsoleTrigger>& c) {
  c.Field("button", &KivoConsoleTrigger::button_);
  c.Field("tripleTapTime", &KivoConsoleTrigger::tripleTapTime_);
  c.Action("Tap", &KivoConsoleTrigger::Tap);
}

void KivoConsoleTrigger::Initialize(KivoConsole& console) {
  console_ = console;
  const std::optional<Vec2> corner = CornerOf(console.Settings().triggerPosition);
  button_->SetActive(corner.has_value());
  if (!corner) return;
  RectTransform& frame = button_->Rectangle();
  frame.SetAnchors(*corner, *corner);
  frame.SetPivot(*corner);
  frame.SetAnchoredPosition({0, 0});
}

void KivoConsoleTrigger::OnUpdate() {
  if (console_ && Singleton<Input>().WentDown(console_->Settings().toggleKey)) console_->Toggle();
  if (tapCount_ > 0 && (timer_ -= Time::RealDelta()) <= 0) tapCount_ = 0;
}

void KivoConsoleTrigger::Tap() {
  timer_ = tripleTapTime_;
  if (++tapCount_ < kTapsToToggle) return;
  tapCount_ = 0;
  console_->Toggle();
}

}  // namespace kivo
