/*
 * Slides a row of packs sideways until the current one reaches the row's origin, and shows the two
 * arrow buttons to match. Enabling starts again at the first pack; a step then changes the index,
 * starts the slide and updates the buttons without waiting for the slide to end.
 */
#include "shop/views/shop_pack_navigation.h"

#include "engine/motion/easing.h"
#include "engine/object/rect_transform.h"
#include "engine/object/references.h"
#include "engine/object/time.h"
#include "frame/pools/list_controller.h"
#include "frame/util/dbg.h"

namespace kivo {

void ShopPackNavigation::Describe(Class<ShopPackNavigation>& c) {
  c.Base<Component>();
  c.Field("listController", &ShopPackNavigation::listController_);
  c.Field("leftButton", &ShopPackNavigation::leftButton_);
  c.Field("rightButton", &ShopPackNavigation::rightButton_);
  c.Action("MoveLeft", &ShopPackNavigation::MoveLeft);
  c.Action("MoveRight", &ShopPackNavigation::MoveRight);
}

void ShopPackNavigation::OnEnable() {
  currentIndex_ = 0;
  SetRowX(0);
  StartRoutine(UpdateButtonsOnceFilled());
}

void ShopPackNavigation::MoveBy(int step) {
  const int index = currentIndex_ + step;
  // A step during a slide is dropped, not queued. With three packs the index stays within 0 to 2.
  if (currentAnim_.IsRunning() || index < 0 || index >= listController_->Length()) return;
  currentIndex_ = index;
  // The row moves against the pack's own offset: a pack at x = 300 needs the row at -300.
  currentAnim_ = StartRoutine(Slide(-listController_->Item(index).Instance().Rectangle().AnchoredPosition().x));
  UpdateButtons();
}

void ShopPackNavigation::SetRowX(float x) {
  RectTransform& row = listController_->Owner().Rectangle();
  row.SetAnchoredPosition({x, row.AnchoredPosition().y});
}

void ShopPackNavigation::UpdateButtons() {
  leftButton_->SetActive(currentIndex_ > 0);
  rightButton_->SetActive(currentIndex_ < listController_->Length() - 1);
}

Routine ShopPackNavigation::UpdateButtonsOnceFilled() {
  // The right button depends on the list's length, which must not be read before the list is
  // filled.
  co_await NextFrame();
  UpdateButtons();
}

Routine ShopPackNavigation::Slide(float targetX) {
  constexpr float kDuration = 0.5f;
  const Vec2 start = listController_->Owner().Rectangle().AnchoredPosition();
  for (float t = 0; t < kDuration; t += Time::Delta()) {
    SetRowX(Easing::Ease(EaseType::QuadOut, start.x, targetX, t / kDuration));
    co_await NextFrame();
  }
  // The loop ends without drawing the final position, so the exact target is set here.
  SetRowX(targetX);
  Dbg::Log(fmt::format("({}, {})", targetX, start.y));
}

}  // namespace kivo
