/*
 * Applies a step's overlay effects in Enter and takes back highlights and input blocking in Exit.
 * Highlights go through the shared HighlightModule and blocking through a counter in
 * InputBlockerUIModule, so each Enter needs its Exit. The fade and the interface highlight run as
 * separate routines that wait for the same delay. ClickableArea takes no part in this and simply
 * answers whether a touch is caught.
 */
#include "screens/tutorial/steps/overlay_steps.h"

#include "engine/draw/canvas_group.h"
#include "engine/object/rect_transform.h"
#include "engine/object/time.h"
#include "screens/tutorial/highlight_module.h"
#include "screens/tutorial/input_blocker_ui_module.h"

namespace kivo {
namespace {

HighlightModule& Highlights() { return *UIManager::GetModule<HighlightModule>(); }

}  // namespace

void FadeInTutorialStep::Describe(Class<FadeInTutorialStep>& c) {
  c.Field("canvasGroup", &FadeInTutorialStep::canvasGroup_);
  c.Field("duration", &FadeInTutorialStep::duration_);
  c.Field("delay", &FadeInTutorialStep::delay_);
}

void FadeInTutorialStep::Enter(const std::string&) { StartRoutine(FadeIn()); }

Routine FadeInTutorialStep::FadeIn() {
  // Set before the delay, so the step is neither visible nor usable while it waits.
  canvasGroup_->SetAlpha(0);
  canvasGroup_->SetInteractable(false);
  co_await Seconds(delay_);
  // A duration of 0 skips the loop, and with it the division. With a duration of 0.5, the alpha at
  // t = 0.2 is 0.4.
  for (float t = 0; t < duration_; t += Time::Delta()) {
    canvasGroup_->SetAlpha(t / duration_);
    co_await NextFrame();
  }
  // The loop stops before t / duration_ reaches 1, so the final value is set here.
  canvasGroup_->SetAlpha(1);
  canvasGroup_->SetInteractable(true);
}

void HighlightUI::Data::Describe(Class<Data>& c) {
  c.Field("id", &Data::id);
  c.Field("raycast", &Data::raycast);
}

void HighlightUI::Describe(Class<HighlightUI>& c) { c.Field("objects", &HighlightUI::objects_); }

void HighlightUI::Enter(const std::string&) {
  const FadeInTutorialStep* const fade = Owner().Find<FadeInTutorialStep>();
  // Only the delay is passed on, not the duration, so the highlight comes as the fade begins
  // rather than when it ends.
  StartRoutine(HighlightAfter(fade ? fade->Delay() : 0));
}

Routine HighlightUI::HighlightAfter(float delay) {
  co_await Seconds(delay);
  // Ids are looked up after the wait, so elements filed in the meantime are found.
  for (const Data& object : objects_) Highlights().AddHighlight(object.id, object.raycast, /*darken=*/true);
}

void HighlightUI::Exit() {
  for (const Data& object : objects_) Highlights().RemoveHighlight(object.id);
}

void HighlightBoard::Describe(Class<HighlightBoard>& c) {
  c.Field("pieceIds", &HighlightBoard::pieceIds_);
  c.Field("tilePositions", &HighlightBoard::tilePositions_);
  c.Field("useSortingOrders", &HighlightBoard::useSortingOrders_);
}

void HighlightBoard::Enter(const std::string&) {
  // A step that names nothing leaves the board highlight as it finds it.
  if (pieceIds_.empty() && tilePositions_.empty()) return;
  // Highlighting only ever adds lit tiles and lifted pieces, so earlier ones are cleared first.
  Highlights().RemoveBoardHighlight();
  if (pieceIds_.empty())
    Highlights().HighlightTiles(tilePositions_);
  else
    Highlights().HighlightPieces(pieceIds_, useSortingOrders_);
}

void HighlightBoard::Exit() { Highlights().RemoveBoardHighlight(); }

// Blocks are counted: if two steps block at once, input stays blocked until both have exited.
void BlockInput::Enter(const std::string&) { UIManager::GetModule<InputBlockerUIModule>()->SetInputBlocked(true); }
void BlockInput::Exit() { UIManager::GetModule<InputBlockerUIModule>()->SetInputBlocked(false); }

void ClickableArea::Describe(Class<ClickableArea>& c) { c.Field("rectTransforms", &ClickableArea::rectTransforms_); }

// False inside a rectangle lets the touch through. Empty references are passed over, and without
// any rectangle every touch is caught.
bool ClickableArea::IsRaycastLocationValid(Vec2 screenPoint) const {
  return std::ranges::none_of(rectTransforms_,
                              [&](const auto& hole) { return hole && ContainsScreenPoint(*hole, screenPoint); });
}

}  // namespace kivo
