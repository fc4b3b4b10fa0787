// Pages through a product's packs, which stand in a row behind a mask.
#pragma once

#include "engine/object/component.h"
#include "engine/object/routine.h"

namespace kivo {

class ListController;

class ShopPackNavigation final : public Component {
 public:
  static void Describe(Class<ShopPackNavigation>& c);
  void OnEnable() override;

  // Ignored while the row is moving.
  void MoveLeft() { MoveBy(-1); }
  void MoveRight() { MoveBy(1); }

 private:
  void MoveBy(int step);
  void SetRowX(float x);
  void UpdateButtons();
  Routine UpdateButtonsOnceFilled();
  Routine Slide(float targetX);

  Ref<ListController> listController_;
  Ref<Object> leftButton_, rightButton_;
  int currentIndex_ = 0;
  RoutineHandle currentAnim_;
};

}  // namespace kivo
